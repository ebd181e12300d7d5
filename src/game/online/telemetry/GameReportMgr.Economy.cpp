/*
 * Turns changes of currency, items and growth, and completed purchases, into JSON records for the
 * collector sink. Currency and item reports divide the same item lists between them: items with
 * their own id go to item_change, and money_change takes the rest except gold, exp and treasure
 * boxes. A caller whose list mixes both kinds therefore needs both reports. The overloads for
 * single items wrap them in a list and pass them on, so the filters sit in the list versions and
 * their helpers. Nothing here changes what the player holds.
 */
#include "game/online/telemetry/GameReportMgr.h"
#include "game/character/classes/PlayerClass.h"
#include "game/data/Item.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/Telemetry.h"

namespace Kel {

namespace {

void Report(std::string_view _kind, Json _fields)
{
    Telemetry::Write(Telemetry::eSink::collector, _kind, std::move(_fields));
}

// Cuts an amount down before it is converted, since BigInteger can exceed an int64_t. With
// INT32_MAX as the limit, 3000000000 becomes 2147483647. There is no lower limit here.
int64_t Cap(const BigInteger& _amount, int64_t _max = INT64_MAX)
{
    return std::min(_amount, BigInteger(_max)).ToLong();
}

bool IsGoldOrExp(const ItemData& _item)
{
    return _item.type == eItemType::gold || _item.type == eItemType::exp;
}

/// One record of currency changes in the making.
class MoneyRecord {
public:
    // The name and the content are kept as views, not copies, so the text passed in must outlive
    // the record. Without a price the content reads "NULL".
    MoneyRecord(eMoneyChangeType _type, std::string_view _changeName, eItemType _priceType)
        : m_type(_type), m_changeName(_changeName),
          m_content(_priceType == eItemType::none ? "NULL" : ToName(_priceType))
    {
    }

    void Add(const ItemData& _item, eFlowType _flow)
    {
        // These items are dropped silently, so callers may pass a mixed list. Items with their own
        // id belong to the item_change report.
        if (IsGoldOrExp(_item) || ItemData::HasOwnId(_item.type) || _item.type == eItemType::treasure_box)
            return;
        Json entry;
        // The price type fills both content fields and the change name fills both detail and
        // change_name. The holding is read from Item at this moment, so whether it already
        // includes the change depends on when the caller reports.
        entry.Set("flow", ToName(_flow))
            .Set("change_kind", ToName(m_type))
            .Set("money_name", ToName(_item.type))
            .Set("detail", m_changeName)
            .Set("content_name", m_content)
            .Set("content_code", m_content)
            .Set("money_kind", KindOf(_item.type))
            .Set("amount", Cap(_item.amount))
            .Set("hold_amount", Cap(Item::Get(_item.type)))
            .Set("change_name", m_changeName);
        m_entries.Add(std::move(entry));
    }

    void Send() const
    {
        // The entries stay null until Add accepts an item, so a record whose items were all
        // dropped is not sent.
        if (!m_entries.IsNull())
            Report("money_change", Json().Set("entries", m_entries));
    }

private:
    static const char* KindOf(eItemType _type)
    {
        if (_type == eItemType::dia)
            return "cash";
        // "gold" is the kind of every currency other than dia and ancient_coin, not just of gold
        // itself, which Add drops beforehand.
        return _type == eItemType::ancient_coin ? "mileage" : "gold";
    }

    eMoneyChangeType m_type;
    std::string_view m_changeName;
    std::string_view m_content;
    Json m_entries;
};

// Relics count as normal without a lookup. Equipment is looked up in its own table and any other
// type in the class table, so the caller must pass only items with their own id. A further type
// with an id needs its own case here.
eRank RankOf(const ItemData& _item)
{
    if (_item.type == eItemType::relic)
        return eRank::normal;
    return static_cast<eRank>(_item.type == eItemType::equip ? Equip::GetBook(_item.id).rank
                                                             : PlayerClass::GetBook(_item.id).rank);
}

Json ListItems(const std::vector<ItemData>& _items, eItemType _priceType, const BigInteger& _price)
{
    // Starting as an array rather than null lets callers ask for its items, and gives a merge side
    // without entries an empty list.
    Json entries = Json::Array();
    for (const ItemData& item : _items) {
        if (!ItemData::HasOwnId(item.type))
            continue;
        Json entry;
        // Each entry carries the whole price, not a share of it: two items bought together for 500
        // give two entries with a money_amount of 500. The item amount is limited to INT32_MAX,
        // the price to INT64_MAX.
        entry.Set("amount", Cap(item.amount, INT32_MAX))
            .Set("grade", ToName(RankOf(item)))
            .Set("impute_type", 1)
            .Set("level", 1)
            .Set("item_name", ToName(item.type))
            .Set("unique_code", std::to_string(item.id))
            .Set("money_code", ToName(_priceType))
            .Set("money_name", ToName(_priceType))
            .Set("money_amount", Cap(_price));
        entries.Add(std::move(entry));
    }
    return entries;
}

// Builds one change with a single direction; a report can hold several of them in its "changes"
// list.
Json MakeItemChange(eFlowType _flow, eItemChangeType _type, std::string_view _contentName,
                    std::string_view _contentCode, Json _entries)
{
    return Json()
        .Set("flow", ToName(_flow))
        .Set("change_kind", ToName(_type))
        .Set("detail", "ChangeDetail")
        .Set("content_name", _contentName)
        .Set("content_code", _contentCode)
        .Set("entries", std::move(_entries))
        .Set("change_name", "");
}

} // namespace

void GameReportMgr::VMoneyChangeInfos(const ItemData& _item, eFlowType _flow, eMoneyChangeType _type,
                                      std::string_view _changeName)
{
    VMoneyChangeInfos(Items{_item}, _flow, _type, _changeName);
}

void GameReportMgr::VMoneyChangeInfos(const Items& _items, eFlowType _flow, eMoneyChangeType _type,
                                      std::string_view _changeName)
{
    // No price is involved here, so the content fields read "NULL". All items share one direction.
    MoneyRecord record(_type, _changeName, eItemType::none);
    for (const ItemData& item : _items)
        record.Add(item, _flow);
    record.Send();
}

void GameReportMgr::VMoneyChangeInfos(const ItemData& _price, const ItemData& _gain, eMoneyChangeType _type,
                                      std::string_view _changeName)
{
    VMoneyChangeInfos(_price, Items{_gain}, _type, _changeName);
}

void GameReportMgr::VMoneyChangeInfos(const ItemData& _price, const Items& _gains, eMoneyChangeType _type,
                                      std::string_view _changeName)
{
    // When the gains are only gold or exp, the price is not reported either: dia spent on gold
    // alone leaves no record. The test is also true for an empty list of gains, so that returns
    // here too.
    if (std::all_of(_gains.begin(), _gains.end(), IsGoldOrExp))
        return;
    MoneyRecord record(_type, _changeName, _price.type);
    // The price goes out first and the gains follow as "in" within the same record. Its type also
    // names the content of all the entries.
    record.Add(_price, eFlowType::out);
    for (const ItemData& gain : _gains)
        record.Add(gain, eFlowType::in);
    record.Send();
}

void GameReportMgr::ItemChangeInfos(const ItemData& _item, eFlowType _flow, eItemChangeType _type,
                                    std::string_view _contentName, std::string_view _contentCode, eItemType _priceType,
                                    const BigInteger& _price)
{
    ItemChangeInfos(Items{_item}, _flow, _type, _contentName, _contentCode, _priceType, _price);
}

void GameReportMgr::ItemChangeInfos(const Items& _items, eFlowType _flow, eItemChangeType _type,
                                    std::string_view _contentName, std::string_view _contentCode, eItemType _priceType,
                                    const BigInteger& _price)
{
    Json entries = ListItems(_items, _priceType, _price);
    // When no item has its own id there is nothing to report, and no record is written.
    if (entries.Items().empty())
        return;
    const Json change = MakeItemChange(_flow, _type, _contentName, _contentCode, std::move(entries));
    Report("item_change", Json().Set("changes", Json().Add(change)));
}

void GameReportMgr::ItemChangeInfos(eItemType _mergeType, const ItemData& _source, const ItemData& _result,
                                    eItemChangeType _type)
{
    ItemChangeInfos(_mergeType, Items{_source}, Items{_result}, _type);
}

void GameReportMgr::ItemChangeInfos(eItemType _mergeType, const Items& _sources, const Items& _results,
                                    eItemChangeType _type)
{
    // Any merge type other than player_class is reported as "Equip".
    const std::string_view content = _mergeType == eItemType::player_class ? "Infamy" : "Equip";
    Json changes;
    // Sources go out and results come in, as two changes of one record, which keeps both sides of
    // a merge together. Unlike the plain item report, this one is sent even if a side lists no
    // items. No price is attached: the type is none and the amount 0.
    changes.Add(MakeItemChange(eFlowType::out, _type, content, content, ListItems(_sources, eItemType::none, 0)));
    changes.Add(MakeItemChange(eFlowType::in, _type, content, content, ListItems(_results, eItemType::none, 0)));
    Report("item_change", Json().Set("changes", std::move(changes)));
}

void GameReportMgr::ResourceChangeInfos(eObjectType _object, std::string_view _uniqueCode, std::string_view _seqCode,
                                        std::string_view _name, eChangeActType _act, int _beforeLv, int _afterLv,
                                        eResultType _result, eItemType _moneyType, const BigInteger& _amount)
{
    // Only turns the currency type into its name; the version that takes a name builds the record
    // and also serves costs that are not an eItemType.
    ResourceChangeInfos(_object, _uniqueCode, _seqCode, _name, _act, _beforeLv, _afterLv, _result, ToName(_moneyType),
                        _amount);
}

void GameReportMgr::ResourceChangeInfos(eObjectType _object, std::string_view _uniqueCode, std::string_view _seqCode,
                                        std::string_view _name, eChangeActType _act, int _beforeLv, int _afterLv,
                                        eResultType _result, std::string_view _moneyName, const BigInteger& _amount)
{
    Json change;
    // The levels are sent both as numbers and as text. The money name fills both code and name,
    // and the amount is cut to INT32_MAX.
    change.Set("object_kind", ToName(_object))
        .Set("unique_code", _uniqueCode)
        .Set("sequence_code", _seqCode)
        .Set("name", _name)
        .Set("target_unique_code", "TargetUniqueCode")
        .Set("target_sequence_code", "TargetSeqCode")
        .Set("target_name", "TargetName")
        .Set("act", ToName(_act))
        .Set("level_before", _beforeLv)
        .Set("level_after", _afterLv)
        .Set("level_before_text", std::to_string(_beforeLv))
        .Set("level_after_text", std::to_string(_afterLv))
        .Set("result", ToName(_result))
        .Set("money_code", _moneyName)
        .Set("money_name", _moneyName)
        .Set("money_amount", Cap(_amount, INT32_MAX));
    Report("resource_change", std::move(change));
}

void GameReportMgr::PurchaseInfos(std::string_view _orderId, std::string_view _productId, std::string_view _catalogueId,
                                  float _priceUsd)
{
    // Taken once, so the start and end times of the purchase are equal.
    const std::string now = NetworkMgr::UtcTime().ToIso();
    Json purchase;
    // The quantity is fixed at 1 and the result at "success", so a call stands for one completed
    // purchase. The catalogue id serves as both item code and item name, and the price is taken to
    // be in US dollars.
    purchase.Set("order_id", _orderId)
        .Set("goods_code", _productId)
        .Set("item_code", _catalogueId)
        .Set("item_name", _catalogueId)
        .Set("quantity", 1)
        .Set("currency", "USD")
        .Set("price", _priceUsd)
        .Set("payment_tool", "card")
        .Set("start_time", now)
        .Set("end_time", now)
        .Set("receiving_member", NetworkMgr::GamerId())
        .Set("balance", 0)
        .Set("result", "success")
        .Set("result_message", "PayResultMessage");
    Report("purchase", std::move(purchase));
}

} // namespace Kel
