/*
 * Works on one potentiality slot at a time, the one picked by the tab, with a roll button, a reset
 * button and the list of values the slots give. The parts of the screen are bound by element name,
 * so the names in the layout must match the strings here. The refresh action is kept in a member
 * because the clicks that need it come after Show has returned.
 */
#pragma once

#include "game/character/growth/PlayerPotentialityGraphItem.h"
#include "game/missions/eMissionType.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Rolls and resets the potentiality slots.
class PopupPlayerPotentiality : public Popup {
public:
    /// _onRefresh runs after every roll and reset.
    void Show(Action _onRefresh, Action _onClose);
    void Refresh(int _idx);
    void ClickLvup();
    void ClickReset();
    void ClickInfo();

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;
    // Tabs count from 0 and slots from 1, so the first tab stands for slot 1.
    int GetSlot() const { return m_UIButtonTab->IDX + 1; }
    void ApplyReset();
    void FinishChange(eMissionType _mission, std::string_view _sound);

    Child<UIButtonTab> m_UIButtonTab{this, "Slots"};
    Children<PlayerPotentialityGraphItem> m_PlayerPotentialityGraphItems{this, "Bar"};
    Children<Image> m_ImageIcons{this, "Picture"};
    Children<Text> m_TextNames{this, "Name"};
    Children<Text> m_TextTotalLvs{this, "Total"};
    Children<Text> m_TextStats{this, "Worth"};
    Child<Text> m_TextLvupProgress{this, "Roll/Label"};
    Child<GoodsCounter> m_GoodsCounterLvupPrice{this, "Roll/Price"};
    Child<Node> m_RectTransformButtonLvup{this, "Roll"};
    Child<Node> m_usedUp{this, "UsedUp"};
    Action m_onRefresh;
};

} // namespace Kel
