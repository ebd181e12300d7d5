#include "game/online/notices/PopupNoticeDetail.h"

#include "engine/device/Platform.h"

namespace Kel {

KEL_COMPONENT(PopupNoticeDetail)

void PopupNoticeDetail::Show(const NetAnnouncement& _data)
{
    // A button that would do nothing is not shown.
    const bool canOpen = Platform::CanOpenUrl(_data.linkUrl);
    m_linkUrl = canOpen ? _data.linkUrl : "";
    m_ButtonLinkUrl->SetActive(canOpen);
    PopupInfo::Show(_data.title, _data.content);
}

void PopupNoticeDetail::ClickNext()
{
    if (!m_linkUrl.empty())
        Platform::OpenUrl(m_linkUrl);
}

} // namespace Kel
