/*
 * Holds the player's wallet, an amount for each item type, and routes grants of gear, relics and
 * classes to the systems that own them. Add and Check change the wallet through Set, which keeps
 * amounts from going below zero, logs the change, marks the wallet for saving and tells the
 * listeners. Dia and ruby each have a paid part that is stored separately but counts as part of
 * their balance. Check tests and pays a price in one call, so a caller must not deduct it again.
 */
#include "game/data/Item.h"

#include "engine/records/Format.h"
#include "game/character/classes/PlayerClass.h"
#include "game/core/Localize.h"
#include "game/data/Balance.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/online/NetworkMgr.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_SAVED(Item)

namespace {

using enum eItemType;

/// The type's number is added to both.
constexpr int TEXT_NAMES = 100;
// Type number 7 has its name at 107 and its shortage message at 207. A type numbered 100 or more
// would take its name from the shortage texts.
constexpr int TEXT_SHORTAGES = 200;

// Gives none for a type without a paid part, and for the paid parts themselves.
eItemType PaidPartOf(eItemType _type)
{
    return _type == dia ? cash_dia : _type == ruby ? cash_ruby : none;
}

/// The amounts that a grant or a cost of the type applies to, each in full.
std::vector<eItemType> Expand(eItemType _type)
{
    return _type == all_weapon_soul ? std::vector{scythe_soul, claw_soul, hammer_soul, wing_soul, gun_soul}
                                    : std::vector{_type};
}

} // namespace

std::string ItemData::ToString() const
{
    return Format("ItemData({0} / {1} / {2})", type, id, amount);
}

std::vector<Item::Data> Item::ToRecord()
{
    // Puts both paid parts into the record even when they are 0.
    EnsurePaidParts();
    std::vector<Data> records;
    // Types are written by name, so renumbering the enum leaves old records readable, while
    // renaming a type loses its amount.
    for (const auto& [type, amount] : GetState().m_Datas)
        records.push_back({std::string(ToName(type)), amount.ToString()});
    return records;
}

void Item::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas.clear();
    for (const Data& record : _records) {
        // An entry with an unknown name or an unreadable amount is dropped without an error, and a
        // negative amount becomes 0.
        const std::optional<int> type = NamesOf<eItemType>().ValueOf(record.id);
        const std::optional<BigInteger> amount = BigInteger::TryParsePlain(record.amount);
        if (type && amount)
            GetState().m_Datas[static_cast<eItemType>(*type)] = std::max<BigInteger>(*amount, 0);
    }
    EnsurePaidParts();
    // Whatever shows an amount reads it again, as when a download or a repair puts a whole wallet in place.
    std::vector<eItemType> listened;
    // The types are copied first because a listener may add or remove listeners while it runs,
    // which would change the map under the loop.
    for (const auto& [type, changed] : GetState().m_Changed)
        listened.push_back(type);
    for (const eItemType type : listened)
        GetState().m_Changed[type].Raise();
}

void Item::EnsurePaidParts()
{
    // Writing back the amount that was read leaves it unchanged and makes sure that the entry
    // exists.
    for (const eItemType paid : {cash_dia, cash_ruby})
        GetState().m_Datas[paid] = GetStored(paid);
}

std::string Item::GetName(eItemType _itemType)
{
    return Localize::Get(TEXT_NAMES + ToInt(_itemType));
}

std::string Item::GetShortageMsg(eItemType _itemType)
{
    return Localize::Get(TEXT_SHORTAGES + ToInt(_itemType));
}

BigInteger Item::GetStored(eItemType _itemType)
{
    return GetState().m_Datas.Get(_itemType);
}

BigInteger Item::Get(eItemType _itemType)
{
    // With 300 dia and 200 cash_dia, Get(dia) gives 500 and Get(cash_dia) gives 200.
    const eItemType paid = PaidPartOf(_itemType);
    return paid == none ? GetStored(_itemType) : GetStored(_itemType) + GetStored(paid);
}

void Item::Set([[maybe_unused]] std::string_view _changeType, eItemType _itemType, const BigInteger& _a)
{
    const BigInteger amount = std::max<BigInteger>(_a, 0);
    // Logged before the write, while the old amount can still be read.
    NetworkMgr::InsertLogGoods(_changeType, _itemType, GetStored(_itemType), amount);
    GetState().m_Datas[_itemType] = amount;
    IsDirty = true;
    // A paid part counts towards its main type, so its change is announced to the listeners of dia
    // or ruby.
    GetState().m_Changed[_itemType == cash_dia ? dia : _itemType == cash_ruby ? ruby : _itemType].Raise();
}

int Item::Add(std::string_view _changeType, eItemType _itemType, const BigInteger& _a)
{
    if (_itemType == dungeon_ticket)
        return AddTickets(_changeType, _a);
    // Adds to the stored part alone: with Get, a grant of dia would copy the paid part into it. A
    // grant of 10 all_weapon_soul gives 10 of each of the five souls.
    for (const eItemType type : Expand(_itemType))
        Set(_changeType, type, GetStored(type) + _a);
    return 0;
}

int Item::AddTickets(std::string_view _changeType, const BigInteger& _a)
{
    const BigInteger total = Get(dungeon_ticket) + _a;
    // With a maximum of 10, adding 5 tickets to 8 makes 13: 10 are kept, 3 are exchanged for dia,
    // and 3 is returned. A cost arrives as a negative amount and takes the same path.
    const BigInteger excess = total - Balance::GetValue(eBalanceType::dungeon_ticket_max_cnt);
    Set(_changeType, dungeon_ticket, excess > 0 ? total - excess : total);
    if (excess <= 0)
        return 0;
    Add("던전입장권 최대보유", dia, excess * Balance::GetValue(eBalanceType::dungeon_ticket_to_dia));
    // Capped because the result is an int; the dia were granted for the whole excess.
    return std::min<BigInteger>(excess, INT32_MAX).ToInt();
}

int Item::Add(std::string_view _changeType, const ItemData& _data, bool _save)
{
    int converted = 0;
    switch (_data.type) {
    case treasure_box:
        // Leaves before the save, since a box changes nothing here.
        return 0;
    case equip:
        Equip::AddCount(_data.id, _data.amount.ToLong());
        NetworkMgr::InsertLogEquip(_data.id, Format("{0}개 획득", _data.amount), _changeType, eItemType::none, 0);
        break;
    case relic:
        Relic::AddCount(_data.id, _data.amount.ToLong());
        break;
    case player_class:
        PlayerClass::AddCount(_data.id, _data.amount.ToLong());
        break;
    default:
        // Only this branch can return something other than 0, namely the number of tickets turned
        // into dia.
        converted = Add(_changeType, _data.type, _data.amount);
    }
    if (_save)
        SaveOwnerOf(_data.type);
    return converted;
}

void Item::Add(std::string_view _changeType, const std::vector<ItemData>& _items)
{
    // Each owner is saved once after all grants, however many items it received.
    std::set<eItemType> owners;
    for (const ItemData& item : Merge(_items)) {
        Add(_changeType, item, false);
        // Everything without an id of its own lives in the wallet, and none stands for it:
        // SaveOwnerOf takes its last branch for it.
        owners.insert(ItemData::HasOwnId(item.type) ? item.type : none);
    }
    for (const eItemType owner : owners)
        SaveOwnerOf(owner);
}

void Item::SaveOwnerOf(eItemType _itemType)
{
    if (_itemType == equip)
        Equip::Save(true);
    else if (_itemType == relic)
        Relic::Save(true);
    else if (_itemType == player_class)
        PlayerClass::Save(true);
    else
        Save(true);
}

bool Item::Check(std::string_view _changeType, eItemType _itemType, const BigInteger& _a, bool _toast, bool _save)
{
    // A price below nothing is a fault of its table, and paying it would hand the goods out.
    if (_a < 0)
        return false;
    // All balances are tested before anything is deducted, so a refused price leaves the wallet as
    // it was. For all_weapon_soul, each of the five souls has to cover the full price.
    for (const eItemType type : Expand(_itemType)) {
        if (Get(type) >= _a)
            continue;
        if (_toast)
            Toast::Instance().Show(GetShortageMsg(type));
        return false;
    }

    const eItemType paidPart = PaidPartOf(_itemType);
    const BigInteger paid = paidPart == none ? 0 : GetStored(paidPart);
    // The paid part is spent first. A price of 150 against 200 paid leaves 50 paid and the rest
    // untouched; against 100 paid and 80 free, it leaves 0 paid and 30 free.
    if (paidPart != none && paid >= _a) {
        Add(_changeType, paidPart, -_a);
    } else {
        if (paid > 0)
            Set(_changeType, paidPart, 0);
        // The difference is the rest of the price as a negative amount. Without a paid part it is
        // the whole price.
        Add(_changeType, _itemType, paid - _a);
    }
    // Without _save the wallet is only marked dirty, and saving is left to the caller.
    if (_save)
        Save(true);
    return true;
}

std::vector<ItemData> Item::Merge(const std::vector<ItemData>& _itemDatas)
{
    OrderedMap<eItemType, std::vector<ItemData>> groups;
    for (const ItemData& item : _itemDatas) {
        std::vector<ItemData>& group = groups[item.type];
        // Amounts of gold 100 and gold 50 become one entry of 150. Types with an id of their own
        // keep every entry, even two with the same id.
        if (group.empty() || ItemData::HasOwnId(item.type))
            group.push_back(item);
        else
            group.front().amount += item.amount;
    }
    return DicItemToListItem(groups);
}

std::vector<ItemData> Item::DicItemToListItem(const OrderedMap<eItemType, std::vector<ItemData>>& _dic)
{
    std::vector<ItemData> items;
    for (const auto& [type, group] : _dic)
        items.insert(items.end(), group.begin(), group.end());
    return items;
}

void Item::AddChangedListener(eItemType _itemType, Action _callback)
{
    // Set announces changes of cash_dia and cash_ruby under dia and ruby, so a listener for a paid
    // part has to register there to hear them.
    GetState().m_Changed[_itemType].Add(std::move(_callback));
}

void Item::RemoveChangedListener(eItemType _itemType, const Action& _callback)
{
    GetState().m_Changed[_itemType].Remove(_callback);
}

} // namespace Kel
