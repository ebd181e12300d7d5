#include "game/online/notices/PopupNoticeDetail.h"

#include "engine/device/Platform.h"

namespace Kel {

KEL_COMPONENT(PopupNoticeDetail)

void PopupNoticeDetail::Show(const NetAnnouncement& _data)
{
    const bool isWebAddress = _data.linkUrl.starts_with("http://") || _data.linkUrl.starts_with("https://");
    m_linkUrl = isWebAddress ? _data.linkUrl : "";
    m_ButtonLinkUrl->SetActive(isWebAddress);
    PopupInfo::Show(_data.title, _data.content);
}

void PopupNoticeDetail::ClickNext()
{
    if (!m_linkUrl.empty())
        Platform::OpenUrl(m_linkUrl);
}

} // namespace Kel
