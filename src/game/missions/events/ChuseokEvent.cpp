/*
 * Loads the event's settings from the first row of the downloaded chart into static members shared
 * by the whole program. GetChart returns before touching them when the chart has no rows.
 */
#include "game/missions/events/ChuseokEvent.h"

#include "engine/records/Strings.h"
#include "game/online/NetworkMgr.h"

namespace Kel {

bool ChuseokEvent::GetChart()
{
    const Json& rows = NetworkMgr::GetChartJsonData(eNetChartType::ChuseokEvent);
    if (rows.Items().empty())
        return false;
    ReadRow(rows.Items().front());
    return true;
}

void ChuseokEvent::ReadRow(const Json& _row)
{
    const auto column = [&](std::string_view _name) { return Trim(_row[_name]["S"].AsString()); };
    StartDate = DateTime::TryParse(column("start_date")).value_or(StartDate);
    ExpirationDate = DateTime::TryParse(column("expiration_date")).value_or(ExpirationDate);
    DropChance = static_cast<float>(TryParseDouble(column("drop_chance")).value_or(DropChance));
    DailyMaxCoin = TryParseLong(column("daily_max_coin")).value_or(DailyMaxCoin);

    // Unlike the dates and numbers above, the products are replaced as a whole: 3 old entries and
    // a chart with 2 leave 2. An id or limit that does not parse becomes 0.
    m_Products.clear();
    const Json products = Json::Parse(column("product"));
    for (const Json& product : products.Items())
        m_Products.push_back({TryParseInt(product["id"].AsText()).value_or(0), product["gain_item_type"].AsText(),
                              product["gain_item_amount"].AsText(), product["need_coin"].AsText(),
                              TryParseInt(product["daily_limit_cnt"].AsText()).value_or(0)});
}

} // namespace Kel
