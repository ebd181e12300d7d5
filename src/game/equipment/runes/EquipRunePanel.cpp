/*
 * Lets the player upgrade the rune chosen by tab, or reset all runes for diamonds. Refresh draws
 * the state from Rune and Item, and runs on enabling, tab clicks, language changes and after an
 * upgrade or reset. A reset goes through a permission popup, whose callback OnReset gives the
 * refund and clears the levels. While enabled, the panel also listens to the surrounding
 * ExpandablePanel to place its contents.
 */
#include "game/equipment/runes/EquipRunePanel.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Balance.h"
#include "game/data/Item.h"
#include "game/data/Stat.h"
#include "game/equipment/runes/Rune.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupPermissionUseGoods.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(EquipRunePanel)

namespace {

constexpr int TEXT_MAX_LEVEL = 5;
constexpr int TEXT_RESET = 1035;
constexpr int TEXT_CONFIRM_RESET = 3031;
constexpr int TEXT_NOTHING_TO_RESET = 1200089;
constexpr char LOG_RESET[] = "룬 초기화";

// Shared by the price label, the permission popup and the report, so that the three agree.
int GetResetPrice()
{
    return Balance::GetValue(eBalanceType::rune_reset_dia);
}

} // namespace

void EquipRunePanel::OnLoad(const Element&)
{
    OnClick("Lvup", &EquipRunePanel::ClickLvup);
    OnClick("Reset", &EquipRunePanel::ClickReset);
}

void EquipRunePanel::OnCreate()
{
    m_UIButtonTab->Set(0, {this, [this](int) { Refresh(); }});
    m_GoodsCounterReset->Set(eItemType::dia, GetResetPrice());
}

void EquipRunePanel::OnEnable()
{
    if (ExpandablePanel* menu = GetNode().GetComponentInParent<ExpandablePanel>()) {
        m_menu = menu;
        menu->ExpandPanelListener = {this, &EquipRunePanel::Reposition};
        // Applied once by hand, since the menu may have been expanded or collapsed before the
        // listener was set.
        Reposition(menu->IsExpandPanel());
    }
    Refresh();
    Localize::Changed().Add({this, &EquipRunePanel::Refresh});
}

void EquipRunePanel::OnDisable()
{
    // Another panel may have put its own listener on the menu since, and clearing that would cut
    // it off.
    if (m_menu && m_menu->ExpandPanelListener.IsOwnedBy(this))
        m_menu->ExpandPanelListener = nullptr;
    Localize::Changed().RemoveAll(this);
}

void EquipRunePanel::Reposition(bool _isExpanded)
{
    // Across, the contents keep the page's width.
    const float y = _isExpanded ? 0.5f : 1;
    // Anchor and pivot share y, so at 0.5 the middle of the contents sits on the parent's middle,
    // and at 1 top meets top.
    m_contents->SetAnchors({0, y}, {1, y});
    m_contents->SetPivot({0.5f, y});
    m_contents->SetPosition({0, 0});
}

void EquipRunePanel::Refresh()
{
    // Label 0 belongs to rune 1, the same shift as in GetSelectedId.
    for (int idx = 0; idx < m_TextLvs.size(); ++idx)
        m_TextLvs[idx]->Set(Global::GetStrLv(Rune::GetLv(idx + 1)));

    const int id = GetSelectedId();
    const Rune::Book& book = Rune::GetBook(id);
    m_TextPrice->Set(Format("x{0}", book.lvup_need_cnt));
    // While the stones fall short the price turns red and the button grey; a tap still says why.
    const bool isShort = Item::Get(eItemType::rune) < book.lvup_need_cnt;
    m_TextPrice->SetTextColor(isShort ? "shortfall" : "white");
    m_buttonLvup->As<Button>().SetStyle(isShort ? "disabled" : "primary");
    m_buttonReset->SetStyle(Rune::GetTotalLv() > 0 ? "danger" : "disabled");
    m_TextCurr->Set(Format("{0} : <color=#14FF08FF>{1}</color>", Localize::Get(book.name_id), Rune::GetDesc(id)));
    // Worked out even at the top level, where the text is hidden below.
    m_TextNext->Set(
        Format("{0}%", Stat::ToString(Rune::GetStatValue(id, Rune::GetLv(id) + 1), Stat::BASE_MULTIPLY_UNIT)));

    const bool isMax = Rune::IsMaxLv(id);
    m_arrow->SetActive(!isMax);
    m_TextNext->GetNode().SetActive(!isMax);
    m_buttonLvup->SetActive(!isMax);
    m_max->SetActive(isMax);
}

void EquipRunePanel::ClickLvup()
{
    const int id = GetSelectedId();
    // Checked before the price, because SetLv would hold the level at the maximum and the stones
    // would buy nothing.
    if (Rune::IsMaxLv(id)) {
        Toast::Instance().Show(Localize::Get(TEXT_MAX_LEVEL));
        return;
    }
    const Rune::Book& book = Rune::GetBook(id);
    if (!Item::Check(Format("{0} 강화", book.name_ko), eItemType::rune, book.lvup_need_cnt, true, true))
        return;
    Rune::AddLv(id);
    Rune::Save(true);
    Refresh();
    Util::PlayLimitSFX("SFX_UI_ability_levelup");
    GameReportMgr::VMoneyChangeInfos(ItemData(eItemType::rune, book.lvup_need_cnt), eFlowType::out,
                                     eMoneyChangeType::upgrade, Format("Rune_{0}", id));
}

void EquipRunePanel::ClickReset()
{
    // Stops before the popup, so no diamonds are asked for when all runes are at level 0.
    if (Rune::GetTotalLv() <= 0) {
        Toast::Instance().Show(Localize::Get(TEXT_NOTHING_TO_RESET));
        return;
    }
    Popup::Make<PopupPermissionUseGoods>().Show(LOG_RESET, Localize::Get(TEXT_RESET), Localize::Get(TEXT_CONFIRM_RESET),
                                                Localize::Get(TEXT_RESET), eItemType::dia, GetResetPrice(),
                                                {this, &EquipRunePanel::OnReset});
}

void EquipRunePanel::OnReset()
{
    // The refund is read from the levels, so it must be taken before Rune::Reset sets them to 0.
    const ItemData refund(eItemType::rune, Rune::GetTotalLv());
    Item::Add(LOG_RESET, refund.type, refund.amount);
    Item::Save(true);
    Rune::Reset();
    Rune::Save(true);
    Refresh();
    Util::PlayLimitSFX("SFX_UI_024");
    GameReportMgr::VMoneyChangeInfos(ItemData(eItemType::dia, GetResetPrice()), refund, eMoneyChangeType::other,
                                     "RuneReset");
}

} // namespace Kel
