/*
 * Lets the player compare the stones and pick one to fight.
 */
#pragma once

#include "game/dungeons/hub/EntryCost.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The three stones.
class PopupStoneOriginFloor : public Popup {
public:
    void Show() override;
    void ClickFloor(int _id);

private:
    void OnLoad(const Element& _element) override;

    // Matched to the types by position: element 0 belongs to type 1.
    Children<Text> m_TextNames{this, "Name"};
    Children<Text> m_TextBonuses{this, "Detail"};
    Child<EntryCost> m_Cost{this, "Cost"};
};

} // namespace Kel
