/*
 * Turns the JSON of a mail into a PostItem. Text fields are copied, except that ranking mail may
 * carry text ids, which are replaced by localized text. Item entries pass through ReadEntry one by
 * one, and those that it refuses drop out, so a mail can end up with fewer items than it had
 * entries, or with none.
 */
#include "game/online/mail/PostItem.h"

#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "game/core/Localize.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/ServerClock.h"
#include "server/protocol/Protocol.h"

namespace Kel {

namespace {

/// Far beyond anything that the game deals in, and small enough to compute.
constexpr int MAX_EXPONENT = 1000;

// The exponent is checked before parsing, since a short text can stand for a huge number: "1e5000"
// has the exponent 5000, above 1000, and gives nothing. An exponent that does not read as an int
// counts as INT32_MAX and is refused too.
std::optional<BigInteger> ReadAmount(std::string_view _text)
{
    const size_t mark = _text.find_first_of("eE");
    if (mark != std::string_view::npos && TryParseInt(_text.substr(mark + 1)).value_or(INT32_MAX) > MAX_EXPONENT)
        return std::nullopt;
    try {
        return BigInteger::Parse(_text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<ItemData> ReadEntry(const Json& _entry)
{
    const std::optional<BigInteger> amount = ReadAmount(_entry["itemCount"].AsText());
    if (!amount || *amount <= 0)
        return std::nullopt;

    const Json& item = _entry["item"];
    // An entry names either an item type or a piece of equipment. Types with ids of their own are
    // refused here, since this form of entry gives only a type and an amount.
    if (item.Has("item_id")) {
        const eItemType type = ParseEnum<eItemType>(item["item_id"].AsText()).value_or(eItemType::none);
        if (type == eItemType::none || type == eItemType::max || ItemData::HasOwnId(type))
            return std::nullopt;
        return ItemData(type, *amount);
    }

    // A missing or unreadable id becomes 0 and has to pass the same table check as any other.
    const int id = TryParseInt(item["equip_id"].AsText()).value_or(0);
    if (!Equip::GetBooks().Contains(id) || *amount > INT64_MAX)
        return std::nullopt;
    return ItemData(eItemType::equip, id, *amount);
}

/// The service writes its own mail as text ids, "@58" or "@2400417 3", for each game to read in its language. Only it
/// writes ranking mail, so the operators' words are never taken for one.
std::string ReadServiceText(ePostType _postType, const std::string& _text)
{
    if (_postType != ePostType::rank || !_text.starts_with(Protocol::TEXT_MARK))
        return _text;
    // "@2400417 3" leaves "2400417 3": the id ends at the first space, and all that follows it,
    // here "3", is one argument for the text.
    const std::string_view reference = std::string_view(_text).substr(Protocol::TEXT_MARK.size());
    const size_t space = reference.find(' ');
    const std::optional<int> id = TryParseInt(reference.substr(0, space));
    if (!id)
        return _text;
    const std::string text = Localize::Get(*id);
    return space == std::string_view::npos ? text : Format(text, std::string(reference.substr(space + 1)));
}

} // namespace

PostItem PostItem::Read(ePostType _postType, const Json& _mail)
{
    const auto date = [&](std::string_view _key) {
        return DateTime::TryParse(_mail[_key].AsText()).value_or(ServerClock::UtcTime());
    };
    // Designated initializers must keep the order in which PostItem declares its fields.
    return {.postType = _postType,
            .title = ReadServiceText(_postType, _mail["title"].AsText()),
            .author = _mail["author"].AsText(),
            .content = ReadServiceText(_postType, _mail["content"].AsText()),
            .expirationDate = date("expirationDate"),
            .reservationDate = date("reservationDate"),
            .sentDate = date("sentDate"),
            .nickname = _mail["nickname"].AsText(),
            .inDate = _mail["inDate"].AsText(),
            .items = ReadItems(_mail["items"])};
}

std::string PostItem::ToString() const
{
    constexpr const char* DATE = "%Y-%m-%d %H:%M:%S";
    std::string text = Format("{0} / {1} / {2} / {3} / {4} / {5} / {6} / {7}\nItemList : \n", title, author, content,
                              expirationDate.ToString(DATE), reservationDate.ToString(DATE), sentDate.ToString(DATE),
                              nickname, inDate);
    for (const ItemData& item : items)
        text += item.ToString() + "\n";
    return text;
}

// Order is kept but positions are not: three entries with the second refused give two items.
std::vector<ItemData> PostItem::ReadItems(const Json& _entries)
{
    std::vector<ItemData> items;
    for (const Json& entry : _entries.Items())
        if (const std::optional<ItemData> item = ReadEntry(entry))
            items.push_back(*item);
    return items;
}

} // namespace Kel
