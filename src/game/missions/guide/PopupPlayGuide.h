#pragma once

#include "engine/ui/Text.h"
#include "game/ui/buttons/UIButtonToggle.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Shortcuts to the ways of growing stronger, offered after a lost boss battle. It closes by itself.
class PopupPlayGuide : public Popup {
public:
    static inline Ref<PopupPlayGuide> Instance;

    /// Shows the popup unless it is open, or the player has had enough of it for today.
    static void CheckShow();

    void Show() override;
    /// Also saves the choice of the not-today toggle.
    void Hide() override;
    void RefreshCloseText(int _sec);
    void ClickMove(int _idx);

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;
    Sequence ProcessClose();

    Child<UIButtonToggle> m_UIButtonToggleNotToday{this, "NotToday"};
    Child<Text> m_TextCloseInfo{this, "CloseInfo"};
};

} // namespace Kel
