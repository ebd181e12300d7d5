/*
 * Compares a trial's damage with its goal, shows the outcome and pays the reward the first time.
 * The payment runs as a sequence, and m_isProcessing closes the ways out through ClickBack and
 * StartTrial while it does. StartTrial serves both retry and next.
 */
#include "game/character/training/PopupTrainingResult.h"

#include "game/character/CharacterBattles.h"
#include "game/character/training/PlayerTraining.h"
#include "game/core/Localize.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(PopupTrainingResult)

namespace {

constexpr int TEXT_FAILED = 1067;
constexpr int TEXT_PASSED = 1068;
constexpr int TEXT_DAMAGE_IN_TIME = 1069;
constexpr float REWARD_DELAY = 0.1f;

} // namespace

void PopupTrainingResult::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Retry", &PopupTrainingResult::ClickRetry);
}

void PopupTrainingResult::Show(int _lv, const BigInteger& _record)
{
    Popup::Show(true, nullptr);
    m_trainingLv = _lv;
    const PlayerTraining::Book& book = PlayerTraining::GetBook(_lv);
    // Damage that just equals the goal passes.
    const bool isSuccess = _record >= book.intGoal;

    ShowOnly(m_GameObjectTitles, isSuccess);
    m_buttonRetry->SetActive(!isSuccess);
    // The last level has no next one, and ClickNext adds 1 without a check of its own.
    m_buttonNext->SetActive(isSuccess && _lv < PlayerTraining::MAX_BOOK_CNT());
    m_TextResult->Set(Localize::Get(isSuccess ? TEXT_PASSED : TEXT_FAILED, _lv));
    m_TextDesc->Set(Localize::Get(TEXT_DAMAGE_IN_TIME, Format("{0:0.##}", book.battle_time)));
    m_TextDmg->Set(Format("{0:#,#0}", _record));
    m_GoodsCounter->Set(book.rewardType, Format("x{0:#,#0}", isSuccess ? book.reward_amount : 0));

    if (isSuccess && !PlayerTraining::IsRewarded(_lv)) {
        // The mark is set and saved before the sequence starts, so winning the same trial again
        // shows the amount but pays nothing.
        PlayerTraining::SetRewarded(_lv);
        PlayerTraining::Save(true);
        StartSequence(ProcessReward());
    }
}

Sequence PopupTrainingResult::ProcessReward()
{
    m_isProcessing = true;
    // Waits for the popup to be ready and a moment longer before the reward popup is made on top.
    co_await Wait::Until([this] { return IsReady(); });
    co_await Wait::Seconds(REWARD_DELAY);

    // Reads the level only after the waits; the blocked buttons keep a new trial from starting in
    // between.
    const ItemData reward = PlayerTraining::GetRewardItem(m_trainingLv);
    Popup::Make<PopupReward>().Show(Format("훈련장 미션 {0} 보상", m_trainingLv), reward);
    m_isProcessing = false;
    GameReportMgr::VMoneyChangeInfos(reward, eFlowType::in, eMoneyChangeType::mission_reward, "Training_Reward");
}

void PopupTrainingResult::ClickBack()
{
    if (!m_isProcessing)
        Popup::ClickBack();
}

void PopupTrainingResult::StartTrial(int _lv)
{
    if (m_isProcessing)
        return;
    Hide();
    StartBattleFromMenu(eBattleType::training, _lv);
}

} // namespace Kel
