/*
 * Hands out the gifts of a server chart, with the last key taken, reservation_gift_rewarded_id, as
 * the mark between old rows and new. One method asks whether a row lies above the mark; the other
 * collects the items of such rows, moves the mark and saves.
 */
#include "game/data/User.h"

#include "game/online/NetworkMgr.h"

namespace Kel {

namespace {

const Json& GetGiftChart()
{
    return NetworkMgr::GetChartJsonData(eNetChartType::ReservationGift);
}

/// 0 for a row without a number.
int GetGiftKey(const Json& _row)
{
    return TryParseInt(_row["key"]["S"].AsText()).value_or(0);
}

/// What the wallet cannot hold is left out.
void AddGiftItems(const Json& _row, std::vector<ItemData>& _items)
{
    const std::string typeList = _row["item_type"]["S"].AsText();
    const std::string amountList = _row["item_amount"]["S"].AsText();
    const std::vector<std::string_view> types = Split(typeList, ",");
    const std::vector<std::string_view> amounts = Split(amountList, ",");
    // The lists pair by position and the longer one's rest is dropped: three types with the
    // amounts 10,20 give at most two items.
    for (size_t index = 0; index < std::min(types.size(), amounts.size()); ++index) {
        const eItemType type = ParseEnum<eItemType>(Trim(types[index])).value_or(eItemType::none);
        const std::string_view amount = Trim(amounts[index]);
        if (type != eItemType::none && type != eItemType::max && !ItemData::HasOwnId(type) && !amount.empty())
            _items.emplace_back(type, BigInteger::TryParsePlain(amount).value_or(0));
    }
}

} // namespace

bool User::IsReservationGiftRewarded()
{
    const std::vector<Json>& rows = GetGiftChart().Items();
    return std::none_of(rows.begin(), rows.end(),
                        [](const Json& _row) { return GetGiftKey(_row) > Instance().reservation_gift_rewarded_id; });
}

std::vector<ItemData> User::ApplyReservationGiftReward()
{
    std::vector<ItemData> items;
    if (GetGiftChart().IsNull())
        return items;

    int& rewardedId = Instance().reservation_gift_rewarded_id;
    for (const Json& row : GetGiftChart().Items()) {
        // The mark rises within the loop, so the rows have to ascend by key: with the mark at 3,
        // rows 3, 4 and 5 give the items of 4 and 5 and leave it at 5.
        if (GetGiftKey(row) <= rewardedId)
            continue;
        rewardedId = GetGiftKey(row);
        AddGiftItems(row, items);
    }
    Save(true);
    return items;
}

} // namespace Kel
