#pragma once

#include "engine/records/Json.h"
#include "game/core/DateTime.h"

namespace Kel {

/// What notices and events have in common. Dates are in the device's time.
struct NetAnnouncement {
    explicit NetAnnouncement(const Json& _row);

    std::string title;
    std::string content;
    DateTime postingDate;
    std::string inDate;
    std::string uuid;
    std::string linkUrl;
    bool isPublic = false;
    std::string linkButtonName;
    std::string author;
};

struct NetNoticeItem : NetAnnouncement {
    explicit NetNoticeItem(const Json& _row);
    /// A line per field, in the order of the service's notice.
    std::string ToString() const;

    /// An address, as are the images of an event.
    std::string imageKey;
};

struct NetEventItem : NetAnnouncement {
    explicit NetEventItem(const Json& _row);
    /// A line per field, in the order of the service's event.
    std::string ToString() const;

    std::string contentImageKey;
    std::string popUpImageKey;
    DateTime startDate;
    DateTime endDate;
};

} // namespace Kel
