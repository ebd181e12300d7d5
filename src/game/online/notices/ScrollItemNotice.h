#pragma once

#include "engine/ui/Text.h"
#include "game/online/notices/NetNoticeItem.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// The title and date of a notice or an event. A tap opens its text.
class ScrollItemNotice : public UIScrollItem {
public:
    void Set(const NetAnnouncement& _data);
    void Click();

private:
    void OnLoad(const Element& _element) override;

    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextDate{this, "Date"};
    std::optional<NetAnnouncement> m_NoticeData;
};

} // namespace Kel
