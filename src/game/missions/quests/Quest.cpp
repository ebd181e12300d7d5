/*
 * Keeps the progress, level and claimed flag of quests and turns mission reports into rewards. A
 * report by mission type updates the quests of that type, raises the events for a changed value or
 * a reached goal, and then recounts the daily quest that counts the others. A claim goes through
 * ApplyReward, which uses up the completions, passes points and progress on, and leaves granting
 * the items to the caller.
 */
#include "game/missions/quests/Quest.h"

#include "game/missions/Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/passes/QuestPass.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/AppsFlyerMgr.h"

namespace Kel {

KEL_TABLE(Quest)
KEL_SAVED(Quest)

namespace {

constexpr int DEFAULT_ALL_CLEAR_ID = 101;
constexpr int DAILY_QUEST_GUIDE_ORDER = 62;

} // namespace

void Quest::CheckBook(const Book& _book)
{
    _book.Check();
    const bool isAchievement = _book.Kind() == eQuestType::achievement;
    TableInfo::Expect(_book.type == ToInt(_book.Kind()), "a type from 1 to 3");
    // CountCompletions divides by add_goal for an achievement, so it cannot be 0 there. On the
    // other kinds GetGoal would raise the goal with lv, which a repeat quest increases at each
    // claim.
    TableInfo::Expect(isAchievement == (_book.add_goal > 0), "an add_goal on achievements and on nothing else");
    TableInfo::Expect(isAchievement || !Mission::IsSetType(_book.missionType), "set types on achievements only");
}

std::vector<Quest::Data> Quest::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void Quest::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<Quest>(_records);
}

Event<>& Quest::RewardStatusChanged()
{
    return GetState().m_RewardStatusChanged;
}

Event<>& Quest::ProgressChanged(int _id)
{
    return GetState().m_ProgressChanged[_id];
}

int Quest::DAILY_ALL_CLEAR_ID()
{
    const std::vector<int>& ids = GetIDs(eMissionType::daily_quest_all_clear);
    return ids.empty() ? DEFAULT_ALL_CLEAR_ID : ids.back();
}

std::string Quest::GetDesc(int _id)
{
    return Mission::GetDesc(GetBook(_id).missionType);
}

Quest::Data Quest::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

void Quest::Set(int _id, const Data& _data)
{
    GetState().m_Datas.Edit(_id) = _data;
    IsDirty = true;
}

BigInteger Quest::GetGoal(int _id)
{
    const Book& book = GetBook(_id);
    // With a goal of 10 and an add_goal of 5, level 0 asks for 10 and level 3 for 25. Starting
    // from a BigInteger keeps the product from overflowing.
    return BigInteger(Get(_id).lv) * book.add_goal + book.goal;
}

void Quest::AddProgress(eMissionType _type, int64_t _n)
{
    for (const int id : GetIDs(_type))
        SetProgress(id, _n + GetProgress(id));
    CheckDailyClearAll(_type);
}

void Quest::SetProgress(eMissionType _type, int64_t _value)
{
    for (const int id : GetIDs(_type))
        SetProgress(id, _value);
    CheckDailyClearAll(_type);
}

void Quest::SetProgress(int _id, int64_t _value)
{
    // A negative value is dropped before anything is stored or raised.
    if (_value < 0)
        return;

    Data data = Get(_id);
    const int64_t old = std::exchange(data.progress, _value);
    Set(_id, data);
    // Raised after Set, so that a listener reading the quest finds the new value.
    if (_value != old)
        ProgressChanged(_id).Raise();

    // Goes on only when this change crosses the goal. With a goal of 10, a step from 8 to 12
    // passes and one from 12 to 15 returns, so a daily quest is not reported again for further
    // progress.
    if (const BigInteger goal = GetGoal(_id); old >= goal || _value < goal)
        return;
    RewardStatusChanged().Raise();
    if (GetBook(_id).Kind() == eQuestType::daily)
        ReportDailyClear(GetBook(_id));
}

void Quest::ReportDailyClear(const Book& _book)
{
    Mission::AddProgress(eMissionType::daily_quest_clear, 1);
    if (_book.missionType == eMissionType::daily_quest_all_clear)
        Mission::AddProgress(eMissionType::daily_quest_all_clear, 1);
    Mission::Save(true);
    if (Guide::IsCleared(1, DAILY_QUEST_GUIDE_ORDER) && !AppsFlyerMgr::IsEventSended(eEVENT_TYPE::onboarding_19))
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_19, AppsFlyerMgr::GetPlayerParam());
    // player_id, player_lv, best_stage);
}

void Quest::CheckDailyClearAll(eMissionType _reported)
{
    const std::vector<int>& reached = GetIDs(_reported);
    const auto isDaily = [](int _id) { return GetBook(_id).Kind() == eQuestType::daily; };
    const int allClear = DAILY_ALL_CLEAR_ID();
    // Nothing to recount if the reported type belongs to no daily quest, or if the counting quest
    // has reached its goal.
    if (std::none_of(reached.begin(), reached.end(), isDaily) || IsCleared(allClear))
        return;

    const std::vector<int>& dailies = GetIDs(eQuestType::daily);
    // The counting quest leaves itself out of the count. This overload takes an id and does not
    // call CheckDailyClearAll, so the recount cannot repeat itself.
    SetProgress(allClear, std::count_if(dailies.begin(), dailies.end(),
                                        [&](int _id) { return _id != allClear && IsCleared(_id); }));
}

// Tells how many rewards are due without changing anything. A repeat quest with a goal of 10 and a
// stored progress of 37 gives 3; the divisor is at least 1, so a goal of 0 cannot divide by zero.
int64_t Quest::CountCompletions(int _id)
{
    const Book& book = GetBook(_id);
    // Only stored progress can be used up, whatever a live value says.
    if (book.Kind() == eQuestType::repeat)
        return std::max<int64_t>(Get(_id).progress, 0) / std::max(book.goal, 1);
    if (!IsCleared(_id))
        return 0;
    // An achievement can pass several levels at once. With a present goal of 10, an add_goal of 5
    // and a progress of 22, the result is 12 / 5 + 1 = 3, for the goals 10, 15 and 20.
    return book.Kind() == eQuestType::daily ? 1 : ((GetProgress(_id) - GetGoal(_id)) / book.add_goal + 1).ToLong();
}

bool Quest::IsReadyToReward(eQuestType _kind)
{
    const std::vector<int>& ids = GetIDs(_kind);
    return std::any_of(ids.begin(), ids.end(),
                       [](int _id) { return GetState().m_Datas.Contains(_id) && IsReadyToReward(_id); });
}

bool Quest::IsReadyToReward()
{
    return IsReadyToReward(eQuestType::daily) || IsReadyToReward(eQuestType::repeat) ||
           IsReadyToReward(eQuestType::achievement);
}

ItemData Quest::GetRewardableItem(int _id)
{
    ItemData reward = GetBook(_id).GetReward();
    reward.amount *= std::max<int64_t>(CountCompletions(_id), 1);
    return reward;
}

ItemData Quest::ApplyReward(int _id, bool _save, bool _callback)
{
    const Book& book = GetBook(_id);
    // Counted before the data changes, because both lv and progress enter into the count.
    const int64_t count = CountCompletions(_id);
    const ItemData reward(book.rewardItemType, BigInteger(count) * book.reward_item_amount);

    Data data = Get(_id);
    data.is_rewarded = book.Kind() == eQuestType::daily;
    // Raising lv moves an achievement's goal beyond the levels just paid: in the example of
    // CountCompletions it goes from 10 to 25, so a progress of 22 cannot be claimed again.
    if (book.Kind() != eQuestType::daily)
        data.lv += count;
    // Takes off whole goals only: 37 less 3 times 10 leaves 7 towards the next completion.
    if (book.Kind() == eQuestType::repeat)
        data.progress -= count * book.goal;
    Set(_id, data);

    QuestPass::AddPt(book.quest_pass_pt * count);
    const bool isAchievement = book.Kind() == eQuestType::achievement;
    Mission::AddProgress(isAchievement ? eMissionType::achievement_quest_clear : eMissionType::repeat_quest_clear,
                         count);
    if (_save) {
        Save(true);
        QuestPass::Save(true);
        Mission::Save(true);
    }
    if (_callback)
        RewardStatusChanged().Raise();

    // The log's kind is found by its distance from mission_daily, so the log's enum has to list
    // the kinds in the order of eQuestType.
    const auto logKind =
        Offset(NetworkMgr::eLogTypeMission::mission_daily, ToInt(book.Kind()) - ToInt(eQuestType::daily));
    NetworkMgr::InsertLogMission(logKind, book.missionType, book.goal, {reward});
    return reward;
}

std::vector<ItemData> Quest::ApplyReward(eQuestType _kind)
{
    std::vector<ItemData> rewards;
    // Each claim is told neither to save nor to raise the event; both follow once after the loop.
    for (const int id : GetIDs(_kind))
        if (IsReadyToReward(id))
            rewards.push_back(ApplyReward(id, false, false));

    Save(true);
    QuestPass::Save(true);
    RewardStatusChanged().Raise();
    return rewards;
}

void Quest::ResetDaily()
{
    // Keeps lv and clears the progress and the claimed flag, so the quest can cross its goal
    // again.
    for (const int id : GetIDs(eQuestType::daily))
        Set(id, {id, Get(id).lv, 0, false});
}

} // namespace Kel
