#pragma once

#include "engine/ui/Button.h"
#include "game/dungeons/hub/EntryCost.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The stages of one area, and its reward.
class PopupMonsterLairFloorDetail : public Popup {
public:
    void Show(int _area, Action _onReceive, Action _onStart);
    void ClickReceive();
    void Click(int _id);
    /// The first stage that is not cleared.
    void ClickNext() override;

private:
    void OnLoad(const Element& _element) override;
    void RefreshReceiveButton();

    Child<Text> m_TextTitle{this, "Title"};
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Stages"};
    Child<EntryCost> m_Cost{this, "Cost"};
    /// Not cleared, to be claimed, claimed.
    Children<Node> m_buttonStatus{this, "Status"};
    int m_area = 0;
    Action m_onReceive;
    Action m_onStart;
};

} // namespace Kel
