#pragma once

#include "engine/ui/Text.h"
#include "game/character/promotion/RankIcon.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The player's rank and the whole ladder, from which the next rank is challenged.
class CharacterPromotionPanel : public OBJ {
public:
    Child<Node> RectTransformButtonOptBonus{this, "Bonus"};

    void Refresh();
    /// That of the next rank; null when all are cleared.
    Node* GetRectTransformButtonChallenge() const;
    /// Scrolls the player's rank to the top, unless it is the last.
    void ResetContentsPos();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The rows are read again whenever the account's level moves.
    void PlayerLvup(int _lv);
    void RefreshBattleLock();

    Child<RankIcon> m_RankIcon{this, "CurrentBadge"};
    Child<Text> m_TextName{this, "CurrentName"};
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Ranks"};
    Child<Node> m_GameObjectBattleLock{this, "BattleLock"};
};

} // namespace Kel
