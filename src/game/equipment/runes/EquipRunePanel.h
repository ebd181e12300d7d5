#pragma once

#include "engine/ui/Button.h"
#include "game/core/OBJ.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/panels/ExpandablePanel.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The rune tab of the equipment menu: a tab for each rune, its next level, and the reset of them all.
class EquipRunePanel : public OBJ {
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// In the middle of the expanded menu, at the top of the collapsed one.
    void Reposition(bool _isExpanded);
    int GetSelectedId() const { return m_UIButtonTab->IDX + 1; }
    void Refresh();
    void ClickLvup();
    void ClickReset();
    /// The reset has been paid for.
    void OnReset();

    /// The menu whose size the contents follow while they are shown.
    Ref<ExpandablePanel> m_menu;
    Child<Node> m_contents{this, "Contents"};
    Child<UIButtonTab> m_UIButtonTab{this, "Circle"};
    Children<Text> m_TextLvs{this, "RuneLevel"};
    Child<Text> m_TextCurr{this, "Current"};
    Child<Node> m_arrow{this, "Arrow"};
    Child<Text> m_TextNext{this, "Upcoming"};
    Child<Text> m_TextPrice{this, "LvupPrice"};
    Child<GoodsCounter> m_GoodsCounterReset{this, "ResetPrice"};
    Child<Button> m_buttonReset{this, "Reset"};
    Child<Node> m_buttonLvup{this, "Lvup"};
    Child<Node> m_max{this, "Max"};
};

} // namespace Kel
