/*
 * Fills one mailbox row from a mail and passes a click on with the row's id. Set stores the
 * expiration date, so RefreshExpirationDate can run again later and update the countdown without
 * the mail.
 */
#include "game/online/mail/ScrollItemMailbox.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/online/ServerClock.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemMailbox)

namespace {

constexpr int TEXT_DEFAULT_SENDER = 1200055;

} // namespace

void ScrollItemMailbox::OnLoad(const Element&)
{
    OnClick("Receive", &ScrollItemMailbox::ClickReceive);
}

void ScrollItemMailbox::Set(int _id, const PostItem& _postItem, Callback<void(int)> _clickReceive)
{
    ID = _id;
    m_onClickReceive = std::move(_clickReceive);
    m_ItemCard->SetActive(!_postItem.items.empty());
    // front() needs at least one item, so a mail without items only hides the card.
    if (!_postItem.items.empty())
        m_ItemCard->Set(_postItem.items.front());

    m_TextTitle->Set(_postItem.title);
    m_TextMsg->Set(_postItem.content);
    m_TextSender->Set(_postItem.author.empty() ? Localize::Get(TEXT_DEFAULT_SENDER) : _postItem.author);
    m_ExpirationDate = _postItem.expirationDate;
    RefreshExpirationDate();
}

void ScrollItemMailbox::RefreshExpirationDate()
{
    const int64_t remaining = Util::GetRemainSec(ServerClock::UtcTime(), m_ExpirationDate);
    // With 1 second or more left the index is 0, otherwise 1, and the time text is then left as it
    // was.
    ShowOnly(m_buttonStatus, remaining >= 1 ? 0 : 1);
    if (remaining >= 1)
        m_TextTime->Set(Global::SecToStr(remaining));
}

} // namespace Kel
