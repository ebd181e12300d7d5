/*
 * Opens the dialog, then fits the panel and the scrolled content to the message, whose height can
 * only be measured once its text is set.
 */
#include "game/ui/popups/PopupMessage.h"

namespace Kel {

namespace {

constexpr float MESSAGE_PADDING = 10;
/// The title, the button and the margins.
constexpr float FRAME_HEIGHT = 379;

} // namespace

void PopupMessage::ShowMessage(bool _ani, std::string_view _title, std::string_view _msg, Action _onClose)
{
    Popup::Show(_ani, std::move(_onClose));
    m_TextTitle->Set(_title);
    m_TextMsg->Set(_msg);
    RefreshContents();
}

void PopupMessage::RefreshContents()
{
    const float height = m_TextMsg->PreferredHeight() + MESSAGE_PADDING;
    // A text 400 high gives 410 + 379 = 789. One 700 high gives 1089, which is held at 945.
    m_panel->SetHeight(std::clamp(height + FRAME_HEIGHT, MIN_PANEL_HEIGHT, MAX_PANEL_HEIGHT));
    m_ScrollRect->GetContent().SetHeight(height);

    const float spare = m_ScrollRect->GetNode().GetHeight() - height;
    m_ScrollRect->SetEnabled(spare < 0);
    // With 60 to spare the content sits at -30, half the gap; without spare height it starts at 0.
    m_ScrollRect->SetContentPosition(-std::max(0.0f, spare) / 2);
}

void PopupMessage::ClickBack()
{
    if (m_isHideClick)
        Hide();
    else
        m_onClose();
}

} // namespace Kel
