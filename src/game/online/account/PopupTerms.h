#pragma once

#include "engine/ui/Toggle.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The consent of the first start. It can only be left by accepting.
class PopupTerms : public Popup {
public:
    void Show(Action _onClose) override;
    void ClickNext() override;
    void ClickBack() override {}

private:
    void OnLoad(const Element& _element) override;

    Child<Toggle> m_TogglePush{this, "Push"};
};

} // namespace Kel
