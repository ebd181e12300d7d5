/*
 * Shows one announcement as a row and keeps a copy for the detail popup. Set must come before
 * Click, since value() throws on an empty optional.
 */
#include "game/online/notices/ScrollItemNotice.h"

#include "engine/records/Format.h"
#include "game/online/notices/PopupNoticeDetail.h"

namespace Kel {

KEL_COMPONENT(ScrollItemNotice)

void ScrollItemNotice::OnLoad(const Element&)
{
    OnClick(".", &ScrollItemNotice::Click);
}

void ScrollItemNotice::Set(const NetAnnouncement& _data)
{
    m_NoticeData = _data;
    m_TextName->Set(_data.title);
    const DateTime date = _data.postingDate;
    // Month 3 and day 5 print as 03 and 05.
    m_TextDate->Set(Format("({0}.{1:D2}.{2:D2})", date.Year(), date.Month(), date.Day()));
}

void ScrollItemNotice::Click()
{
    Popup::Make<PopupNoticeDetail>().Show(m_NoticeData.value());
}

} // namespace Kel
