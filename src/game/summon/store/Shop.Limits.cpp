/*
 * Decides whether a product can be bought now, and renews its purchase count when its period is
 * over. The catalogue row gives the rule, the saved record the counts and stamps, and the server's
 * chart the dates of event products. IsEnableBuy asks IsOpen, which looks at the chart or at the
 * offer's own start stamp. Asking can also write: CheckOpenEvent clears a count from before the
 * current window, so it has to run before the remaining count is read.
 */
#include "game/summon/store/Shop.h"

#include "game/equipment/treasures/Treasure.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"

namespace Kel {

namespace {

struct EventWindow {
    DateTime start;
    DateTime end;
};

/// From the first row of the server's chart that names the product. A row without two dates is no window.
std::optional<EventWindow> FindEventWindow(int _id)
{
    for (const Json& row : NetworkMgr::GetChartJsonData(eNetChartType::ShopEvent).Items()) {
        if (TryParseInt(row["shop_id"]["S"].AsText()) != _id)
            continue;
        const std::optional<DateTime> start = DateTime::TryParse(Trim(row["start_date"]["S"].AsText()));
        const std::optional<DateTime> end = DateTime::TryParse(Trim(row["expiration_date"]["S"].AsText()));
        if (!start || !end)
            break;
        return EventWindow{*start, *end};
    }
    return std::nullopt;
}

// A daily limit counts as over whatever the stamp says, so each run of ResetDaily hands it back. A
// weekly one is over if the purchase lies before the first day of this week: with DayOfWeek 3,
// before today minus three days.
bool IsPeriodOver(eShopBuyLimitType _limit, DateTime _bought)
{
    const DateTime today = ServerClock::Today();
    switch (_limit) {
    case eShopBuyLimitType::daily:
        return true;
    case eShopBuyLimitType::weekly:
        return _bought < today.AddDays(-today.DayOfWeek());
    case eShopBuyLimitType::monthly:
        return _bought.Year() != today.Year() || _bought.Month() != today.Month();
    default:
        return false;
    }
}

} // namespace

Shop::Data Shop::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

void Shop::Set(int _id, const Data& _data)
{
    GetState().m_Datas.Edit(_id) = _data;
}

int Shop::GetBuyLimitCnt(int _id)
{
    const Book& book = GetBook(_id);
    if (book.shopType != eShopType::exchange)
        return book.buy_limit_cnt;
    const bool takesSouls = book.priceItemType == eItemType::all_weapon_soul;
    return book.buy_limit_cnt + Treasure::GetOptValue(takesSouls ? eTreasureType::add_exchange_cnt_soul_to_opal
                                                                 : eTreasureType::add_exchange_cnt_ticket_to_opal);
}

bool Shop::IsOpen(int _id)
{
    const Book& book = GetBook(_id);
    if (book.saleType != eShopSaleType::conditional)
        return CheckOpenEvent(_id);
    // With display_sec 3600 the rest is 0 after 3600 seconds, which is still open, and -1 a second
    // later.
    return Get(_id).start_display_ticks > 0 && GetRemainDisplaySec(_id) >= 0;
}

bool Shop::IsEnableBuy(int _id)
{
    // The catalogue's own count tells whether there is a limit at all, because the treasure bonus
    // would turn the 0 of an unlimited exchange into a real limit. IsOpen comes first since it may
    // renew the count.
    return IsOpen(_id) && (GetBook(_id).buy_limit_cnt <= 0 || GetRemainBuyCnt(_id) > 0);
}

bool Shop::CheckOpenEvent(int _id)
{
    if (GetBook(_id).saleType != eShopSaleType::event_period)
        return true;
    const std::optional<EventWindow> window = FindEventWindow(_id);
    const DateTime now = ServerClock::UtcTime();
    if (!window || now < window->start || now > window->end)
        return false;

    if (Get(_id).buy_cnt > 0 && Get(_id).buy_ticks < window->start.Ticks)
        GetState().m_Datas.Edit(_id).buy_cnt = 0;
    return true;
}

int64_t Shop::GetRemainEventSec(int _id)
{
    if (GetBook(_id).saleType != eShopSaleType::event_period)
        return 0;
    const std::optional<EventWindow> window = FindEventWindow(_id);
    return window ? ServerClock::GetSecondsUntil(window->end) : 0;
}

int64_t Shop::GetRemainDisplaySec(int _id)
{
    const Book& book = GetBook(_id);
    // IsEnableBuy comes back to this method only for conditional offers, so the two do not call
    // each other without end.
    if (book.saleType == eShopSaleType::event_period)
        return IsEnableBuy(_id) ? GetRemainEventSec(_id) : 0;
    const int64_t start = Get(_id).start_display_ticks;
    if (book.saleType != eShopSaleType::conditional || book.display_sec <= 0 || start <= 0)
        return 0;
    return book.display_sec - ServerClock::GetSecondsSince(start);
}

bool Shop::MendStamps(const StampMend& _mend)
{
    bool isMended = false;
    for (const Data& record : ToRecord()) {
        Data data = record;
        // A sum and not ||, so that the second stamp is mended even when the first one was. Set is
        // possible inside the loop because ToRecord returned a copy.
        if (_mend.Mend(data.start_display_ticks) + _mend.MendDay(data.buy_ticks) > 0) {
            Set(record.id, data);
            isMended = true;
        }
    }
    return isMended;
}

void Shop::ResetDaily()
{
    for (const Data& record : ToRecord())
        CheckLimitDay(record.id);
}

void Shop::CheckLimitDay(int _id)
{
    const eShopBuyLimitType limit = GetBook(_id).buyLimitType;
    if (limit == eShopBuyLimitType::event_period)
        CheckOpenEvent(_id);
    else if (IsPeriodOver(limit, {Get(_id).buy_ticks}))
        GetState().m_Datas.Edit(_id).buy_cnt = 0;
}

} // namespace Kel
