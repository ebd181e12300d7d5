/*
 * Fills one row of the costume list and carries out its three buttons. Set stores the id that the
 * other methods work from, and Refresh derives the buttons from what Costume records. A purchase
 * runs through the free functions here and comes back to the row through a callback to Refresh.
 * Equipping and wearing go through SaveChoice instead, which saves and then tells the owner of the
 * list.
 */
#include "game/character/appearance/ScrollItemCostume.h"

#include "game/battle/fighters/PlayerObj.h"
#include "game/character/CharacterScreens.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/summon/store/Iap.h"
#include "game/ui/popups/PopupPermissionUseGoods.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCostume)

namespace {

constexpr int TEXT_BUY = 3027;
constexpr int TEXT_PURCHASED = 6018;
constexpr int TEXT_BUY_TITLE = 1510002;
constexpr int TEXT_BUY_QUESTION = 1510003;

// What follows a payment belongs to no screen: the row may be gone by then.

std::string GetLogText(int _id)
{
    return Format("코스튬 {0} 구매", Costume::GetBook(_id).name_ko);
}

// Shared by both ways of paying. The costume is opened and saved before the row's callback runs,
// so Refresh already finds it owned.
void ApplyBuy(int _id)
{
    Costume::SetOpen(_id, true);
    Costume::Save(true);
    Util::PlayLimitSFX(SFX_PURCHASE);
}

void BuyForMoney(int _id, Action _onBought)
{
    const Iap::Book& product = Iap::GetBook(Costume::GetBook(_id).iap_table_id);
    // The capture copies the whole product although the name is a reference, so the callback does
    // not depend on the table entry when the payment completes.
    Iap::Purchase(product.google_pid, [_id, product, _onBought](std::string_view _price, std::string_view _receipt) {
        ApplyBuy(_id);
        _onBought();
        Popup::Make<PopupReward>().Show(GetLogText(_id), Localize::Get(TEXT_PURCHASED),
                                        ItemData(eItemType::ancient_coin, product.gain_ancient_coin));
        NetworkMgr::InsertLogIap(GetLogText(_id), product.google_pid, _price, _receipt);
    });
}

void BuyForGoods(int _id, Action _onBought)
{
    const ItemData price(Costume::GetBook(_id).priceType, Costume::GetBook(_id).price_amount);
    const auto onPaid = [_id, price, _onBought] {
        ApplyBuy(_id);
        _onBought();
        GameReportMgr::VMoneyChangeInfos(price, eFlowType::out, eMoneyChangeType::buy, Format("Costume_{0}", _id));
        // Counts one purchase, not the coins spent: a costume for 300 coins adds 1 to the
        // progress. AddOpenCondition does not save, hence the save of PhotoFrame besides that of
        // Costume.
        if (price.type == eItemType::ancient_coin) {
            PhotoFrame::AddOpenCondition(ePhotoFrameOpenType::ancient_coin_used);
            PhotoFrame::Save(true);
        }
    };
    Popup::Make<PopupPermissionUseGoods>().Show(GetLogText(_id), Localize::Get(TEXT_BUY_TITLE),
                                                Localize::Get(TEXT_BUY_QUESTION), Localize::Get(TEXT_BUY), price.type,
                                                price.amount, onPaid);
}

} // namespace

void ScrollItemCostume::OnLoad(const Element&)
{
    OnClick("Buy", &ScrollItemCostume::ClickBuy);
    OnClick("Equip", &ScrollItemCostume::ClickEquip);
    OnClick("Wear", &ScrollItemCostume::ClickSkin);
}

void ScrollItemCostume::Set(int _id, Action _onChange)
{
    // Stored first, since RefreshPrice and Refresh read it. The price is filled in here alone;
    // Refresh runs again after a purchase and leaves it as it is.
    ID = _id;
    m_onChange = std::move(_onChange);
    m_ImageIcon->Set(Costume::GetPortraitID(ID));
    m_TextName->SetTextId(Costume::GetBook(ID).name_id);
    m_TextOwnDesc->SetText(Costume::GetOwnDesc(ID));
    m_TextOwnDesc->Refresh();
    m_TextMountDesc->SetText(Costume::GetMountDesc(ID));
    m_TextMountDesc->Refresh();
    RefreshPrice();
    Refresh();
}

void ScrollItemCostume::RefreshPrice()
{
    const Costume::Book& book = Costume::GetBook(ID);
    const bool isInapp = Costume::IsPriceTypeInapp(ID);
    m_TextPrice->GetNode().SetActive(isInapp);
    m_GoodsCounterPrice->SetActive(!isInapp);
    if (isInapp)
        m_TextPrice->Set(Iap::GetPrice(book.iap_table_id));
    else
        m_GoodsCounterPrice->Set(book.priceType, book.price_amount);
}

void ScrollItemCostume::Refresh()
{
    const eEquipType weaponType = Costume::GetBook(ID).type;
    const bool isOwned = Costume::IsOpen(ID);
    // Being in use counts just for an owned costume; one that is not open shows for_sale whatever
    // the used id says.
    const eStatus ownedStatus = Costume::GetUsedID(weaponType) == ID ? eStatus::used : eStatus::owned;
    // The status number picks the node under "Status", so the enum's order must match the nodes: 0
    // for sale, 1 owned, 2 used.
    ShowOnly(m_buttonStatus, ToInt(isOwned ? ownedStatus : eStatus::for_sale));

    // Worn is separate from used: the skin sets the look, so a costume can be worn while another
    // of its weapon type is the one in use.
    const bool isWorn = Costume::GetSkinID(weaponType) == ID;
    m_skinButton->SetActive(isOwned);
    m_skinButton->SetLock(isWorn);
    m_GameObjectChecker->SetActive(isWorn);
}

void ScrollItemCostume::ClickBuy()
{
    // Refreshes this row alone. Buying neither equips nor wears the costume, so m_onChange is not
    // called.
    const Action refresh(this, &ScrollItemCostume::Refresh);
    if (Costume::IsPriceTypeInapp(ID))
        BuyForMoney(ID, refresh);
    else
        BuyForGoods(ID, refresh);
}

void ScrollItemCostume::ClickEquip()
{
    Costume::SetUsedID(Costume::GetBook(ID).type, ID);
    SaveChoice();
}

void ScrollItemCostume::ClickSkin()
{
    const eEquipType weaponType = Costume::GetBook(ID).type;
    Costume::SetSkinID(weaponType, ID);
    SaveChoice();
    // The hero in the battle changes at once only if there is one and it holds this costume's
    // weapon type; otherwise the choice is just saved.
    if (PlayerObj::Instance && User::GetWeaponType(true) == weaponType)
        PlayerObj::Instance->CostumeChange(weaponType, true);
}

// Neither click refreshes its own row; the buttons follow the new choice when m_onChange leads to
// Refresh. Set must have supplied that callback before a click arrives.
void ScrollItemCostume::SaveChoice()
{
    Costume::Save(true);
    m_onChange();
    Util::PlayLimitSFX(SFX_EQUIP);
}

} // namespace Kel
