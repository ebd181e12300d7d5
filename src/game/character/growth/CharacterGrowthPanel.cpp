/*
 * Shows the stat points held above a list of growth stats, and offers a paid reset of those stats.
 * The display follows changes of the stat points and of the language while the panel is enabled. A
 * reset goes from ClickReset through a popup that asks for the price to ResetGrowth, which clears
 * the levels, restores the points and saves both.
 */
#include "game/character/growth/CharacterGrowthPanel.h"

#include "game/character/CharacterBattles.h"
#include "game/character/CharacterScreens.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/growth/PopupPlayerPotentiality.h"
#include "game/character/growth/ScrollItemCharacterGrowth.h"
#include "game/core/Localize.h"
#include "game/data/Balance.h"
#include "game/data/Item.h"
#include "game/data/PlayerExpTable.h"
#include "game/data/User.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/PopupPermissionUseGoods.h"

namespace Kel {

KEL_COMPONENT(CharacterGrowthPanel)

namespace {

using Row = ScrollItemCharacterGrowth;

constexpr int TEXT_NOTHING_TO_RESET = 1021;
constexpr int TEXT_RESET_QUESTION = 1022;
constexpr int TEXT_RESET = 1035;
constexpr std::string_view RESET_CHANGE_TYPE = "마력 초기화";

/// Runs when the price has been paid.
void ResetGrowth(int _price)
{
    // The refund is worked out from the player's level alone, not from the growth levels about to
    // be cleared.
    const int64_t points = PlayerExpTable::GetTotalStatPoint(User::GetLv());
    PlayerGrowth::Reset();
    PlayerGrowth::Save(true);
    // The balance is set rather than added to, because the total already includes unspent points:
    // with 30 earned and 10 still held, adding would give 40. The levels are cleared first, so a
    // refresh set off by this change finds them at 0.
    Item::Set(RESET_CHANGE_TYPE, eItemType::stat_point, points);
    Item::Save(true);
    GameReportMgr::VMoneyChangeInfos(ItemData(eItemType::dia, _price), ItemData(eItemType::stat_point, points),
                                     eMoneyChangeType::other, "DemonPowerReset");
}

} // namespace

void CharacterGrowthPanel::OnLoad(const Element&)
{
    OnClick("Potential", &CharacterGrowthPanel::ClickPotentiality);
    OnClick("Reset", &CharacterGrowthPanel::ClickReset);
}

void CharacterGrowthPanel::OnCreate()
{
    // Rows count from 0 and growth ids from 1.
    m_UIVScrollFixed->Set<Row>(PlayerGrowth::MAX_BOOK_CNT(), [](Row& _row) { _row.Set(_row.IDX + 1); });
}

void CharacterGrowthPanel::OnEnable()
{
    Item::AddChangedListener(eItemType::stat_point, {this, &CharacterGrowthPanel::Refresh});
    Localize::Changed().Add({this, &CharacterGrowthPanel::Refresh});
    Refresh();
    RefreshLockers(GetNode());
}

void CharacterGrowthPanel::OnDisable()
{
    Item::RemoveChangedListener(eItemType::stat_point, {this, &CharacterGrowthPanel::Refresh});
    Localize::Changed().RemoveAll(this);
}

void CharacterGrowthPanel::Refresh()
{
    m_TextPoint->Set(Format("{0} : {1}", Item::GetName(eItemType::stat_point),
                            InColor(Item::Get(eItemType::stat_point).ToString(), "amount")));
    RefreshItems();
}

void CharacterGrowthPanel::RefreshItems()
{
    for (Row* row : m_UIVScrollFixed->GetItems<Row>())
        row->Refresh();
}

void CharacterGrowthPanel::ClickPotentiality()
{
    // Potentiality changes what a level is worth but not the points held, so the popup calls back
    // to the rows alone.
    if (RequireStageBattle())
        Popup::Make<PopupPlayerPotentiality>().Show({this, &CharacterGrowthPanel::RefreshItems}, nullptr);
}

void CharacterGrowthPanel::ClickReset()
{
    // Without this check a player with no growth levels could pay for a reset that has nothing to
    // take back.
    if (PlayerGrowth::GetTotalLv() <= 0) {
        ToastText(TEXT_NOTHING_TO_RESET);
        return;
    }
    const int price = Balance::GetValue(eBalanceType::stat_point_reset_dia);
    const std::string reset = Localize::Get(TEXT_RESET);
    // The price is captured by value, since the lambda may run after this method has returned. The
    // amount reported is thus the amount asked.
    Popup::Make<PopupPermissionUseGoods>().Show(RESET_CHANGE_TYPE, reset, Localize::Get(TEXT_RESET_QUESTION), reset,
                                                eItemType::dia, price, [price] { ResetGrowth(price); });
}

Node* CharacterGrowthPanel::GetRectTransformFirstItemButtonLvup() const
{
    return m_UIVScrollFixed->GetItems<Row>().at(0)->RectTransformButtonLvup;
}

} // namespace Kel
