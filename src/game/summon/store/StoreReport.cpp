#include "game/summon/store/StoreReport.h"

#include "engine/records/Format.h"

namespace Kel {

std::string StoreReport::Label(int _id)
{
    return Format("Shop_{0}", _id);
}

void StoreReport::Given(int, const std::vector<ItemData>&)
{
    // pending: GameReportMgr::VMoneyChangeInfos and ItemChangeInfos, flow in, buy
}

void StoreReport::Traded(int, const std::vector<ItemData>&)
{
    // pending: GameReportMgr::VMoneyChangeInfos(price, items, buy, label) and ItemChangeInfos
}

void StoreReport::Bought(int, const std::vector<ItemData>&, std::string_view, std::string_view)
{
    // pending: GameReportMgr::VMoneyChangeInfos and ItemChangeInfos, flow in, cash; NetworkMgr::InsertLogIap
}

void StoreReport::Payment(const Iap::Book&, std::string_view)
{
    // pending: AppsFlyerMgr's af_purchase_first and af_purchase, and the log collector's purchase record
}

} // namespace Kel
