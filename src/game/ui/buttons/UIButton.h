#pragma once

#include "engine/ui/Button.h"

namespace Kel {

/// The game's button. It clicks audibly ("sound" names another effect, and silent="true" leaves the sound to what the
/// click does), and with action="back" or action="next" it calls ClickBack or ClickNext of the window that it is in.
class UIButton : public Button {
public:
    void SetActive(bool _isActive) { GetNode().SetActive(_isActive); }
    /// A locked button lets touches through.
    void SetLock(bool _isLocked) { GetNode().SetTouchable(!_isLocked); }

    void OnTap() override;

protected:
    void OnLoad(const Element& _element) override;

private:
    std::string m_clickSound;
};

} // namespace Kel
