#pragma once

#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Announces an offer, and closes by itself after a few seconds.
class PopupShopCRM : public Popup {
public:
    void Show(std::string_view _title, std::string_view _msg);
    void ClickNext() override;

    /// Opens the store at its special packages.
    static void OpenOffers();

private:
    void OnShow() override;
    void RefreshCloseText(int _sec);
    Sequence ProcessClose();

    Child<Text> m_TextTitle{this, "Offer"};
    Child<Text> m_TextMsg{this, "Message"};
    Child<Text> m_TextCloseInfo{this, "Countdown"};
};

} // namespace Kel
