/*
 * Lets the player pick a preset, lock bonuses in it and reroll the rest with a button that can be
 * held. Each step of a hold pays, rerolls and redraws the rows, while the work needed once per
 * press waits for ClickChangeFinish: totals, saving and closing the purchase. During a hold the
 * cached totals therefore lag behind the bonuses on screen.
 */
#include "game/character/promotion/PopupPlayerPromotionOpt.h"

#include "game/character/CharacterScreens.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/promotion/PlayerPromotionOpt.h"
#include "game/character/promotion/ScrollItemPlayerPromotionOpt.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/missions/Mission.h"
#include "game/ui/popups/PopupInfo.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerPromotionOpt)

namespace {

using Row = ScrollItemPlayerPromotionOpt;

constexpr int TEXT_NOTICE = 306;
constexpr int TEXT_TITLE = 1037;
constexpr int TEXT_REROLL = 1040;
constexpr int TEXT_INFO = 1079;
constexpr int TEXT_MYTHIC_ROLL = 1200132;

} // namespace

void PopupPlayerPromotionOpt::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Info", &PopupPlayerPromotionOpt::ClickInfo);
    OnClick("Reroll", &PopupPlayerPromotionOpt::ClickChange);
    m_UIButtonRepeatChange->OnRepeatFinishCallback.Add({this, &PopupPlayerPromotionOpt::ClickChangeFinish});
}

void PopupPlayerPromotionOpt::Show()
{
    Popup::Show(true, nullptr);
    // Slots count from 1 and tabs from 0, so slot 3 selects tab 2.
    m_UIButtonTab->Set(PlayerPromotionOpt::GetUsedSlot() - 1, {this, &PopupPlayerPromotionOpt::ClickPreset});
}

void PopupPlayerPromotionOpt::ClickPreset(int _idx)
{
    // Looking at a preset also puts it to use, and the totals switch to it at once.
    PlayerPromotionOpt::SetUsedSlot(_idx + 1);
    m_UIVScroll->Set<Row>(PlayerPromotion::MAX_BOOK_CNT(),
                          {this, [this](Row& _row) {
                               // A lock changed in a row alters what a reroll covers, so the row
                               // calls back to have count and price worked out again.
                               _row.Set(GetSlot(), _row.IDX + 1, {this, &PopupPlayerPromotionOpt::RefreshChangePrice});
                           }});
    RefreshChangePrice();
}

void PopupPlayerPromotionOpt::RefreshChangePrice()
{
    // ClickChange and Reroll work from this stored list, so it has to be renewed whenever the slot
    // or a lock changes.
    m_ResetableList = PlayerPromotionOpt::GetResetableList(GetSlot());
    m_UIButtonRepeatChange->SetActive(!m_ResetableList.empty());
    m_TextChangeCount->Set(Format("{0} x{1}", Localize::Get(TEXT_REROLL), m_ResetableList.size()));
    m_GoodsCounterPrice->Set(eItemType::chip, PlayerPromotionOpt::GetResetChip(GetSlot(), std::ssize(m_ResetableList)));
}

void PopupPlayerPromotionOpt::ClickChange()
{
    const int cnt = std::ssize(m_ResetableList);
    // The count is tested first, so nothing is spent when every bonus is locked. The button turned
    // off here is turned on again by ClickChangeFinish.
    if (cnt == 0 || !m_purchase.Spend(PlayerPromotionOpt::GetResetChip(GetSlot(), cnt))) {
        m_UIButtonRepeatChange->SetEnable(false);
        return;
    }

    const eRank best = Reroll();
    // Comes after Reroll, so the record handed over already holds the new bonuses.
    m_purchase.Keep(PlayerPromotionOpt::GetSaveBook());
    // Progress counts bonuses, not presses: a reroll of four adds 4.
    Mission::AddProgress(eMissionType::player_promotion_opt_activate, cnt);
    for (Row* row : m_UIVScroll->GetItems<Row>())
        row->Refresh(true);
    Util::PlayLimitSFX(SFX_PURCHASE);

    // A held button must not roll the best grade away again.
    if (best >= eRank::mythic) {
        m_UIButtonRepeatChange->SetEnable(false);
        Popup::Make<PopupOK>().Show(Localize::Get(TEXT_NOTICE), Localize::Get(TEXT_MYTHIC_ROLL));
    }
}

eRank PopupPlayerPromotionOpt::Reroll()
{
    // An empty list answers none. The comparison below relies on better grades having higher enum
    // values.
    eRank best = eRank::none;
    for (const int id : m_ResetableList) {
        eRank rank = eRank::none;
        eStatType statType = eStatType::none;
        int value = 0;
        PlayerPromotionOpt::GetRandom(rank, statType, value);
        // The old bonus is overwritten even if it was better; only a lock protects it, by keeping
        // its rank off the list.
        PlayerPromotionOpt::SetOpt(GetSlot(), id, statType, value);
        best = std::max(best, rank);
    }
    return best;
}

void PopupPlayerPromotionOpt::ClickChangeFinish()
{
    // Stands before the early return, so the button also recovers from a press that could not pay.
    m_UIButtonRepeatChange->SetEnable(true);
    // Nothing spent means nothing rerolled, so there is nothing to add up or save.
    if (!m_purchase.HasSpent())
        return;
    // SetOpt leaves the totals alone; this one rebuild covers all rerolls of the press.
    PlayerPromotionOpt::ResetStatValue();
    PlayerPromotionOpt::Save(true);
    m_purchase.Finish("승격 보너스 활성화", "Promotion_Bonus");
}

void PopupPlayerPromotionOpt::ClickInfo()
{
    Popup::Make<PopupInfo>().Show(Localize::Get(TEXT_TITLE), Localize::Get(TEXT_INFO));
}

} // namespace Kel
