/*
 * Shows an offer's title and message above a visible countdown, and hides when that ends or when a
 * tap leads to the store.
 */
#include "game/summon/store/PopupShopCRM.h"

#include "game/core/Localize.h"
#include "game/shell/menus/MenuBottom.h"

namespace Kel {

KEL_COMPONENT(PopupShopCRM)

namespace {

constexpr int TEXT_CLOSES_IN = 1510023;
constexpr int CLOSE_SEC = 5;
constexpr int PACKAGE_TAB = 2;
constexpr int SPECIAL_SUB_TAB = 2;

} // namespace

void PopupShopCRM::Show(std::string_view _title, std::string_view _msg)
{
    Popup::Show(true, nullptr);
    m_TextTitle->Set(_title);
    m_TextMsg->Set(_msg);
    RefreshCloseText(CLOSE_SEC);
}

void PopupShopCRM::OnShow()
{
    StartSequence(ProcessClose());
}

void PopupShopCRM::RefreshCloseText(int _sec)
{
    m_TextCloseInfo->Set(Localize::Get(TEXT_CLOSES_IN, _sec));
}

Sequence PopupShopCRM::ProcessClose()
{
    // Both ends are included: 5, 4, 3, 2, 1 and 0 each stay for a second, so the popup hides after
    // six.
    for (int sec = CLOSE_SEC; sec >= 0; --sec) {
        RefreshCloseText(sec);
        co_await Wait::RealSeconds(1);
    }
    Hide();
}

void PopupShopCRM::ClickNext()
{
    OpenOffers();
    Hide();
}

void PopupShopCRM::OpenOffers()
{
    // Needs no popup, which lets CrmIconButton open the same page.
    MenuBottom::Instance->OpenMenu(MenuBottom::eMenuType::shop, PACKAGE_TAB, SPECIAL_SUB_TAB, false);
}

} // namespace Kel
