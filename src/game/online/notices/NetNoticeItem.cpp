/*
 * Builds notices and events from rows of JSON and prints them as text. The shared fields are read
 * by the NetAnnouncement constructor, which runs before the derived types read their image
 * addresses and event dates.
 */
#include "game/online/notices/NetNoticeItem.h"

#include "engine/records/Format.h"
#include "game/core/Settings.h"
#include "game/online/ServerClock.h"

namespace Kel {

namespace {

// A date that parses is converted to local time once, here, so later code formats it as it stands.
DateTime ReadDate(const Json& _member)
{
    const std::optional<DateTime> date = DateTime::TryParse(_member.AsText());
    return date ? date->ToLocalTime() : ServerClock::UtcTime();
}

// Null means no image and gives no address, rather than the bare host. Other text is joined
// directly to imageHost, with no separator added.
std::string ReadImageAddress(const Json& _member)
{
    return _member.IsNull() ? "" : Settings::Get().imageHost + _member.AsText();
}

std::string ShowDate(DateTime _date)
{
    return _date.ToString("%Y-%m-%d %H:%M:%S");
}

const char* ShowFlag(bool _flag)
{
    return _flag ? "true" : "false";
}

} // namespace

// Only the exact text "y" makes an announcement public; "Y" or "true" does not.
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

std::string NetNoticeItem::ToString() const
{
    return Format("title : {0}\ncontents : {1}\npostingDate : {2}\nimageKey : {3}\ninDate : {4}\nuuid : {5}\nlinkUrl : "
                  "{6}\nisPublic : {7}\nlinkButtonName : {8}\nauthor : {9}",
                  title, content, ShowDate(postingDate), imageKey, inDate, uuid, linkUrl, ShowFlag(isPublic),
                  linkButtonName, author);
}

// Placeholders are matched by number, so {5} takes the sixth argument, startDate. Moving an
// argument means renumbering the text.
std::string NetEventItem::ToString() const
{
    return Format(
        "uuid : {0}\ncontent : {1}\ncontentImageKey : {2}\npopUpImageKey : {3}\npostingDate : {4}\nstartDate : "
        "{5}\nendDate : {6}\ninDate : {7}\nlinkUrl : {8}\nauthor : {9}\nisPublic : {10}\nlinkButtonName : "
        "{11}\ntitle : {12}",
        uuid, content, contentImageKey, popUpImageKey, ShowDate(postingDate), ShowDate(startDate), ShowDate(endDate),
        inDate, linkUrl, author, ShowFlag(isPublic), linkButtonName, title);
}

} // namespace Kel
