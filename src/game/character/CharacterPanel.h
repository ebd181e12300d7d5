/*
 * Holds the tab pages and the block above them, and hands out their buttons so that the guide can
 * point at them without knowing the layout. Most requests are passed straight to the child page
 * that owns the button or the scroll position.
 */
#pragma once

#include "game/character/growth/CharacterExpPanel.h"
#include "game/character/growth/CharacterGrowthPanel.h"
#include "game/character/growth/CharacterReinforcePanel.h"
#include "game/character/promotion/CharacterPromotionPanel.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/panels/ExpandablePanel.h"

namespace Kel {

/// The bottom menu's first tab: three pages, and two tab buttons that open popups.
class CharacterPanel : public ExpandablePanel {
public:
    // The values are the tab indices that ClickTab casts from, and their order matters: the
    // account block shows for every value up to growth, so a page inserted before growth would
    // show it too.
    enum class eTabType : uint8_t { reinforce, growth, promotion, training, player_class };

    // Set in OnCreate, so it can't be used before then.
    static inline Ref<CharacterPanel> Instance;

    /// Does nothing for a content that is closed.
    void ClickTab(int _idx);
    void ClickTraining();
    void ClickClass();
    void ClickPromotionOpt();

    // What the guide points at.
    Node* GetRectTransformReinforceButton(int _idx) const
    {
        return m_CharacterReinforcePanel->GetRectTransformButtonLvup(_idx);
    }
    Node* GetRectTransformUserLvupButton() const { return m_CharacterExpPanel->RectTransformButtonLvup; }
    Node* GetRectTransformGrowthLvupButton() const
    {
        return m_CharacterGrowthPanel->GetRectTransformFirstItemButtonLvup();
    }
    Node* GetRectTransformPromotionButton() const
    {
        return m_CharacterPromotionPanel->GetRectTransformButtonChallenge();
    }
    Node* GetRectTransformPromotionOptButton() const { return m_CharacterPromotionPanel->RectTransformButtonOptBonus; }
    // Looked up on this panel by path, not through the growth page's class.
    Child<Node> RectTransformButtonPlayerPotential{this, "GrowthPage/Potential"};
    void ResetPosReinforceContents() { m_CharacterReinforcePanel->ResetContentsPos(); }
    void ResetPosPromotionContents() { m_CharacterPromotionPanel->ResetContentsPos(); }

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;

    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    // Belongs to no single page: reinforce and growth share it, and the tab callback switches it.
    Child<CharacterExpPanel> m_CharacterExpPanel{this, "Account"};
    Child<CharacterReinforcePanel> m_CharacterReinforcePanel{this, "ReinforcePage"};
    Child<CharacterGrowthPanel> m_CharacterGrowthPanel{this, "GrowthPage"};
    Child<CharacterPromotionPanel> m_CharacterPromotionPanel{this, "PromotionPage"};
};

} // namespace Kel
