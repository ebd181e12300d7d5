/*
 * Sends each way of getting a product to the reports under one label, so that its wallet and item
 * changes can be matched. Given, Traded and Bought differ in the cause they name and in what was
 * paid; Payment covers the money itself and works from the iap row, not the shop product.
 */
#include "game/summon/store/StoreReport.h"

#include "engine/records/Format.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/summon/store/Shop.h"

namespace Kel {

std::string StoreReport::Label(int _id)
{
    return Format("Shop_{0}", _id);
}

void StoreReport::Given(int _id, const std::vector<ItemData>& _items)
{
    GameReportMgr::VMoneyChangeInfos(_items, eFlowType::in, eMoneyChangeType::buy, Label(_id));
    GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::buy, Label(_id), Label(_id));
}

void StoreReport::Traded(int _id, const std::vector<ItemData>& _items)
{
    // The price goes in together with the gain, so this one call covers both sides of the trade.
    GameReportMgr::VMoneyChangeInfos(Shop::GetPrice(_id), _items, eMoneyChangeType::buy, Label(_id));
    GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::buy, Label(_id), Label(_id));
}

void StoreReport::Bought(int _id, const std::vector<ItemData>& _items, std::string_view _price,
                         std::string_view _orderId)
{
    const Shop::Book& book = Shop::GetBook(_id);
    GameReportMgr::VMoneyChangeInfos(_items, eFlowType::in, eMoneyChangeType::cash, Label(_id));
    GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::cash, Label(_id), Label(_id));
    // Logs the price text handed in by the caller, whereas Payment reports the price of the iap
    // table.
    NetworkMgr::InsertLogIap(book.name_ko, Iap::GetProductID(book.iap_table_id), _price, _orderId);
}

void StoreReport::Payment(const Iap::Book& _product, std::string_view _orderId)
{
    AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam();
    params["af_currency"] = "USD";
    params["af_revenue"] = _product.price;
    params["af_quantity"] = "1";
    params["af_content_type"] = _product.product_type;
    params["af_content_id"] = _product.google_pid;
    // Sent before the total is added to the parameters, so the first-purchase event goes without
    // it. The total in the second event does not yet include this payment.
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::af_purchase_first, params);
    params["total_payment_usd"] = Format("{0}", User::TotalPaymentAmount());
    AppsFlyerMgr::SendEvent(eEVENT_TYPE::af_purchase, params);

    // A price that cannot be read as a number is reported as 0.
    GameReportMgr::PurchaseInfos(_orderId, _product.google_pid, _product.id,
                                 static_cast<float>(TryParseDouble(_product.price).value_or(0)));
}

} // namespace Kel
