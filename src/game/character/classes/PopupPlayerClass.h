/*
 * Declares the popup that lists the classes, whose Refresh redraws the header and the rows and is
 * also handed to the popups opened from it.
 */
#pragma once

#include "game/character/classes/PlayerClassCard.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/panels/UIHScrollableText.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The collection of classes, under the one that is mounted.
class PopupPlayerClass : public Popup {
public:
    void Show() override;
    void Refresh();
    void ClickPlayerClass(int _id);
    void ClickMergeAll();
    void ClickSummon();

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;
    // Redraws the header alone; Refresh calls it before filling the list.
    void RefreshMount();

    Child<PlayerClassCard> m_PlayerClassCard{this, "MountedCard"};
    Child<Text> m_TextName{this, "MountedName"};
    Child<UIHScrollableText> m_TextMount{this, "MountStat/Line"};
    Child<UIHScrollableText> m_TextOwn{this, "OwnStat/Line"};
    Child<UIVScroll> m_UIVScroll{this, "Classes"};
    Child<Node> m_buttonMergeAll{this, "MergeAll"};
    Child<Node> m_buttonSummon{this, "Summon"};
};

} // namespace Kel
