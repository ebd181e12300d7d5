#pragma once

#include "game/dungeons/Dungeon.h"
#include "game/dungeons/hub/AdventureAttackPanel.h"
#include "game/dungeons/hub/AdventureChallengePanel.h"
#include "game/dungeons/mines/AdventureMinePanel.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// The bottom menu's door to every mode, which is covered during any battle but a stage's: Panel/AdventurePanel.
class AdventurePanel : public OBJ {
public:
    /// Null until it has been shown once.
    static AdventurePanel* Instance() { return m_instance; }

    /// Ambush, mines, dungeons and towers, from 0.
    void ClickTab(int _idx) { m_UIButtonTab->Set(_idx); }

    // For the guide; null for what is not open.
    Node* GetRectTransformAttackEnterButton() const;
    Node* GetRectTransformGoldSetButton() const;
    Node* GetRectTransformChallengeSettingButton(eDungeonType _type) const;
    Node* GetRectTransformChallengeEnterButton(eDungeonType _type) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshBattleLock();

    static inline Ref<AdventurePanel> m_instance;

    Child<UIButtonTab> m_UIButtonTab{this, "AdventureTabs"};
    Child<AdventureAttackPanel> m_AdventureAttackPanel{this, "Ambush"};
    Child<AdventureMinePanel> m_AdventureMinePanel{this, "Mines"};
    Child<AdventureChallengePanel> m_AdventureChallengePanel{this, "Dungeons"};
    Child<Node> m_battleLockObj{this, "BattleLock"};
};

} // namespace Kel
