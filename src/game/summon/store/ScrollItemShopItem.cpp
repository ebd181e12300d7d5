/*
 * Fills the rows of the store's product lists, with a row type each for packages, goods and
 * ancient coins. Set stores the product id and the buy callback, then calls the virtual Refresh;
 * the derived versions run the base one first and add their own parts. Rows are used again for
 * other products, so a part that may be hidden is switched both ways on each Refresh. A tap passes
 * the row's id to the callback, which leaves the sale to the owner of the list.
 */
#include "game/summon/store/ScrollItemShopItem.h"

#include "game/core/GlobalTimer.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/summon/store/Iap.h"
#include "game/summon/store/Shop.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

namespace {

constexpr int TEXT_DAILY_LIMIT = 1200157;
constexpr int TEXT_WEEKLY_LIMIT = 1200158;
constexpr int TEXT_MONTHLY_LIMIT = 1200159;
constexpr int TEXT_ONCE_ONLY = 1200162;
constexpr int TEXT_EVENT_LIMIT = 1200163;

std::string DescribeLimit(const Shop::Book& _book)
{
    switch (_book.buyLimitType) {
    case eShopBuyLimitType::daily:
        return Localize::Get(TEXT_DAILY_LIMIT, _book.buy_limit_cnt);
    case eShopBuyLimitType::weekly:
        return Localize::Get(TEXT_WEEKLY_LIMIT, _book.buy_limit_cnt);
    case eShopBuyLimitType::monthly:
        return Localize::Get(TEXT_MONTHLY_LIMIT, _book.buy_limit_cnt);
    case eShopBuyLimitType::event_period:
        return Localize::Get(TEXT_EVENT_LIMIT, _book.buy_limit_cnt);
    case eShopBuyLimitType::account:
        // An account limit is worded for free products only; a priced one gets an empty text.
        return _book.priceType == eShopPriceType::FREE ? Localize::Get(TEXT_ONCE_ONLY) : std::string();
    default:
        return {};
    }
}

/// One reward of a product: the piece <gain-item>.
class ShopGainItem : public OBJ {
public:
    void Set(const ItemData& _item)
    {
        m_ImageIcon->SetSprite(SpriteTable::GetItem(_item.type));
        m_TextCount->Set(Format("{0:#,#}", _item.amount));
    }

    void SetRemoveAds()
    {
        m_ImageIcon->SetSprite(Shop::GetIconPath("img_ads_e_01"));
        // The slot may have shown a reward before, so its old amount has to be cleared.
        m_TextCount->Set("");
    }

private:
    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Text> m_TextCount{this, "Count"};
};

class ScrollItemShopPackage : public ScrollItemShopItem {
    // The timer runs only while the row is enabled. Adding and removing name the same object and
    // method, so change them together.
    void OnEnable() override { GlobalTimer::Instance().AddListener({this, &ScrollItemShopPackage::UpdateTimer}); }
    void OnDisable() override { GlobalTimer::RemoveListener({this, &ScrollItemShopPackage::UpdateTimer}); }

    void Refresh() override
    {
        ScrollItemShopItem::Refresh();
        const Shop::Book& book = Shop::GetBook(ID);
        const std::vector<ItemData> rewards = Shop::GetRewardItem(ID);
        for (int i = 0; i < m_ShopGainItems.size(); ++i) {
            // With 2 rewards and 4 slots, the last two slots are hidden, except for REMOVE_ADS_ID,
            // where they stay visible with the ads picture. The layout needs as many slots as the
            // longest reward list.
            const bool isReward = i < std::ssize(rewards);
            m_ShopGainItems[i]->SetActive(isReward || ID == Shop::REMOVE_ADS_ID);
            if (isReward)
                m_ShopGainItems[i]->Set(rewards[i]);
            else
                m_ShopGainItems[i]->SetRemoveAds();
        }

        m_TextLimit->Set(DescribeLimit(book));
        // The figure before the slash is what is left, not what is used. A limit of 0 shows no
        // figures.
        m_TextUsedCount->Set(
            book.buy_limit_cnt > 0 ? Format("{0}/{1}", Shop::GetRemainBuyCnt(ID), Shop::GetBuyLimitCnt(ID)) : "");
        m_Timer->SetActive(book.saleType == eShopSaleType::conditional);
        // Written at once, so that a reused row does not wait for the next tick to show its own
        // time.
        UpdateTimer();
    }

    void UpdateTimer()
    {
        // The listener also ticks for rows whose timer is hidden, so the sale type is tested here
        // again.
        if (Shop::GetBook(ID).saleType == eShopSaleType::conditional && Shop::IsEnableBuy(ID))
            m_Timer->SetText(Util::SecToStr(Shop::GetRemainDisplaySec(ID)));
    }

    Children<ShopGainItem> m_ShopGainItems{this, "Gain"};
    Child<Text> m_TextLimit{this, "Limit"};
    Child<Text> m_TextUsedCount{this, "Left"};
    Child<ImageCounter> m_Timer{this, "Timer"};
};

class ScrollItemShopGoods : public ScrollItemShopItem {
    void Refresh() override
    {
        ScrollItemShopItem::Refresh();
        for (ShopGainItem* gain : m_ShopGainItems)
            gain->Set(Shop::GetRewardItem(ID).at(0));
        // Shown while nothing has been bought yet. CompletePurchase decides on the same count but
        // allows 1, because it asks after the purchase has been counted.
        for (Node* group : m_groupFirsts)
            group->SetActive(Shop::GetTotalUsedCnt(ID) <= 0);
    }

    /// The reward, and its double on a first purchase.
    Children<ShopGainItem> m_ShopGainItems{this, "Gain"};
    Children<Node> m_groupFirsts{this, "First"};
};

class ScrollItemShopAncientCoin : public ScrollItemShopItem {
    void Refresh() override
    {
        ScrollItemShopItem::Refresh();
        // The first reward is taken unchecked for presence, so an ancient coin product must have
        // at least one.
        const ItemData gain = Shop::GetRewardItem(ID).at(0);
        m_Gain->Set(gain.type, gain.amount);
    }

    Child<GoodsCounter> m_Gain{this, "Gain"};
};

} // namespace

KEL_COMPONENT(ShopGainItem)
KEL_COMPONENT(ScrollItemShopPackage)
KEL_COMPONENT(ScrollItemShopGoods)
KEL_COMPONENT(ScrollItemShopAncientCoin)

void ScrollItemShopItem::OnLoad(const Element&)
{
    // ID and m_onBuy are read at the tap, so this one registration serves each product the row is
    // set to later.
    OnClick("Buy", {this, [this] { m_onBuy(ID); }});
}

void ScrollItemShopItem::Set(int _id, Callback<void(int)> _onBuy)
{
    // Both are stored before Refresh, which uses ID for its lookups.
    ID = _id;
    m_onBuy = std::move(_onBuy);
    Refresh();
}

void ScrollItemShopItem::Refresh()
{
    const Shop::Book& book = Shop::GetBook(ID);
    m_TextTitle->Set(Shop::GetName(ID));
    m_ImageIcon->SetSprite(Shop::GetIconPath(book.icon_name));
    m_Button->Set(ID);
    // badge_id is both switch and text id: at 0 the tag is hidden and no text is looked up.
    m_groupTag->SetActive(book.badge_id > 0);
    if (book.badge_id > 0)
        m_TextTag->SetTextId(book.badge_id);

    // Optional parts are tested because not every layout has them. One that exists is shown or
    // hidden each time, so a reused row drops the coins of an earlier in-app product.
    if (m_GainAncientCoin) {
        m_GainAncientCoin->SetActive(book.priceType == eShopPriceType::INAPP);
        m_GainAncientCoin->SetText(Format("+{0}", Iap::GetBook(book.iap_table_id).gain_ancient_coin));
    }
    // Only the group is tested, so a layout with Worth must have WorthText too.
    if (m_groupEfficiency) {
        m_groupEfficiency->SetActive(book.efficiency > 0);
        m_TextEfficiency->Set(Format("{0}%", book.efficiency));
    }
}

} // namespace Kel
