/*
 * Fills one chat line and opens the sender's card on a tap. Set must store the nickname before
 * Refresh, which reads it for the badge.
 */
#include "game/online/chat/ScrollItemChat.h"

#include "game/online/chat/PopupChatUser.h"

namespace Kel {

KEL_COMPONENT(ScrollItemChat)

void ScrollItemChat::OnLoad(const Element&)
{
    OnClick("Sender", &ScrollItemChat::ClickPortrait);
}

void ScrollItemChat::Set(const std::string& _nickname, std::string_view _msg)
{
    NickName = _nickname;
    m_TextMsg->SetPlain(_msg);
    Refresh();
}

void ScrollItemChat::ClickPortrait()
{
    Popup::Make<PopupChatUser>().Show(NickName);
}

} // namespace Kel
