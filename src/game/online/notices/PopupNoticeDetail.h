#pragma once

#include "game/online/notices/NetNoticeItem.h"
#include "game/ui/popups/PopupInfo.h"

namespace Kel {

/// The text of a notice, with a button for its link if the desktop can open it.
class PopupNoticeDetail : public PopupInfo {
public:
    void Show(const NetAnnouncement& _data);
    /// Opens the link in the browser, or a mail address in the mail program.
    void ClickNext() override;

private:
    Child<Node> m_ButtonLinkUrl{this, "Link"};
    std::string m_linkUrl;
};

} // namespace Kel
