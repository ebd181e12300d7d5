#include "game/online/notices/NetNoticeItem.h"

#include "game/core/Settings.h"
#include "game/online/ServerClock.h"

namespace Kel {

namespace {

DateTime ReadDate(const Json& _member)
{
    const std::optional<DateTime> date = DateTime::TryParse(_member.AsText());
    return date ? date->ToLocalTime() : ServerClock::UtcTime();
}

std::string ReadImageAddress(const Json& _member)
{
    return _member.IsNull() ? "" : Settings::Get().imageHost + _member.AsText();
}

} // namespace

NetAnnouncement::NetAnnouncement(const Json& _row)
    : title(_row["title"].AsText()), content(_row["content"].AsText()), postingDate(ReadDate(_row["postingDate"])),
      inDate(_row["inDate"].AsText()), uuid(_row["uuid"].AsText()), linkUrl(_row["linkUrl"].AsText()),
      isPublic(_row["isPublic"].AsText() == "y"), linkButtonName(_row["linkButtonName"].AsText()),
      author(_row["author"].AsText())
{
}

NetNoticeItem::NetNoticeItem(const Json& _row) : NetAnnouncement(_row), imageKey(ReadImageAddress(_row["imageKey"])) {}

NetEventItem::NetEventItem(const Json& _row)
    : NetAnnouncement(_row), contentImageKey(ReadImageAddress(_row["contentImageKey"])),
      popUpImageKey(ReadImageAddress(_row["popUpImageKey"])), startDate(ReadDate(_row["startDate"])),
      endDate(ReadDate(_row["endDate"]))
{
}

} // namespace Kel
