#pragma once

#include "game/ui/animation/AnimParticle.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

class CrmIconButton;
class PortraitCard;
class RankIcon;
class ScrollBuffIcon;

/// The player's card, the wallet and the shortcuts around the battle. Its one-second tick is also the clock of the
/// scrolls: one counts down only while its icon is shown.
class MenuTop : public OBJ {
public:
    static inline Ref<MenuTop> Instance;

    MenuTop();

    // Where rewards fly to, and what the guide points at.
    Child<Node> RectTransformPortraitFrame{this, "Portrait"};
    Child<Node> RectTransformGoldIcon{this, "Gold/Icon"};
    Child<AnimParticle> AnimParticleExpGet{this, "ExpGet"};
    Child<AnimParticle> AnimParticleGoldGet{this, "GoldGet"};
    Child<Node> RectTransformButtonScrollBuff{this, "Scrolls"};
    /// The column of buttons down the left edge, which the feed of gains below must stay clear of.
    Child<Node> RectTransformLeftButtons{this, "LeftButtons"};

    void ClickOption();
    // These do nothing while their content is closed.
    void ClickQuest();
    void ClickBattlePass();

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;

    void RefreshAll();
    void RefreshPortrait();
    void RefreshLv(int _lv);
    void RefreshRankIcon();
    void RefreshExp();
    void RefreshNewMarks();
    void RefreshBuff();
    void ResetScrollBuffIcon();
    void RefreshScrollBuffIcon(float _delta);
    void ResetCrmIcon();
    void RefreshCrmIcon();

    void ClickDay7Mission();
    void RefreshDay7Button();
    void ClickGift();
    void ClickCheat();

    Child<PortraitCard> m_PortraitCard;
    Child<RankIcon> m_RankIcon;
    Children<ScrollBuffIcon> m_ScrollBuffIcons;
    Children<CrmIconButton> m_CrmIconButtons;
    Child<Text> m_TextLv{this, "Level"};
    Child<Text> m_TextNick{this, "Nickname"};
    Child<UIGauge> m_UIGaugeExp{this, "Exp"};
    Child<Node> m_GameObjectLetterNew{this, "Mail/Dot"};
    Child<Node> m_GameObjectQuestNew{this, "Quests/Dot"};
    Child<Node> m_GameObjectBattlePassNew{this, "Pass/Dot"};
    Child<Node> m_GameObjectContentsMapNew{this, "Unlocks/Dot"};
    Child<Node> m_GameObjectDay7MissionNew{this, "Day7/Dot"};
    Child<Node> m_button7Days{this, "Day7"};
    Child<Node> m_ButtonGift{this, "Gift"};
    Child<Node> m_ButtonCheat{this, "Cheat"};
};

} // namespace Kel
