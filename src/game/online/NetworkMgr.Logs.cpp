/*
 * Turns game events into log rows and sends them in the background, so play does not wait for the
 * server. Most of the InsertLog methods format their columns and hand them to InsertLogQueue,
 * which has MakeLog add time and player and stores the finished call in m_TempLogs. UploadLogQueue
 * later moves one stored call per run into the network queue, while SendWaitingLogs empties the
 * list as a chain of replies, which quitting runs under a time limit. The logout row passes the
 * list by and is sent directly, because its caller waits for the answer.
 */
#include "game/online/NetworkMgr.h"
#include "engine/device/Platform.h"
#include "engine/records/Format.h"
#include "game/character/skills/Skill.h"
#include "game/data/Item.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/online/Services.h"

namespace Kel {

namespace {

// Shared by the login and logout rows, so that both land under the same log type and differ in
// their kind column.
constexpr const char* CONNECT_LOG = "접속 로그";
/// A server that has not answered by then is not waited for: a quit is not held up, and what has not gone is lost.
constexpr auto QUIT_LOGS_WAIT = std::chrono::milliseconds(1000);
// Indexed by the numeric value of eLogTypeMission, so the order here must follow that enum. A new
// kind needs its text added as well: at() throws for a value of 7 or above.
constexpr std::array MISSION_KINDS{"마계보급", "일일임무", "반복임무", "업적임무", "7Days", "레벨패스", "임무패스"};

struct Reward {
    std::string name;
    std::string amount;
};

/// One for each row to be written: the rewards merged, or a single empty one.
std::vector<Reward> ListRewards(const std::vector<ItemData>& _rewards)
{
    // Merging comes first, so the number of log rows follows the merged list and not the raw one.
    std::vector<Reward> rewards;
    for (const ItemData& item : Item::Merge(_rewards))
        rewards.push_back({NetworkMgr::GetItemNameKo(item), item.amount.ToString()});
    // An empty list grows to one Reward with empty texts, since max(0, 1) is 1; a list of three
    // stays at three. Without this, a failed dungeon run that gives nothing would leave no row at
    // all.
    rewards.resize(std::max<size_t>(rewards.size(), 1));
    return rewards;
}

Param MakeConnectColumns(const char* _kind)
{
    return {{"종류", _kind}, {"OS", Platform::OperatingSystem()}, {"기종", Platform::DeviceModel()}};
}

} // namespace

void NetworkMgr::InsertLogGoods(std::string_view _changeType, eItemType _itemType, const BigInteger& _prevAmount,
                                const BigInteger& _currAmount)
{
    // An empty change type, or an item type without a goods name, is the way to say that a change
    // is not logged. Such calls end here silently.
    if (_changeType.empty() || GetGoodsNameKo(_itemType).empty())
        return;
    // The change is signed: going from 100 to 70 is written as -30, beside the 100 before and the
    // 70 after.
    InsertLogQueue("재화 로그", {{"재화종류", GetGoodsNameKo(_itemType)},
                                 {"변동수량", (_currAmount - _prevAmount).ToString()},
                                 {"내용", std::string(_changeType)},
                                 {"이전수량", _prevAmount.ToString()},
                                 {"보유수량", _currAmount.ToString()}});
}

void NetworkMgr::InsertLogIap(std::string_view _name, std::string_view _pid, std::string_view _price,
                              std::string_view _receipt)
{
    InsertLogQueue("캐시 구매 로그", {{"상품명", std::string(_name)},
                                      {"상품코드", std::string(_pid)},
                                      {"가격", std::string(_price)},
                                      {"영수증 번호", std::string(_receipt)},
                                      {"플랫폼", "AOS"}});
}

void NetworkMgr::InsertLogEquip(int _equipId, std::string_view _changeType, std::string_view _howType,
                                eItemType _priceType, const BigInteger& _price)
{
    // Spares the book lookups and text building when the row would be dropped anyway.
    // InsertLogQueue tests the same condition again for callers that do not.
    if (!IsLogging())
        return;
    const Equip::Book& book = Equip::GetBook(_equipId);
    // Level and count are read from Equip at this moment, so whether the row shows the state
    // before or after a change depends on when the caller logs it.
    InsertLogQueue("장비 로그", {{"장비", GetEquipTypeNameKo(Equip::GetEquipType(_equipId))},
                                 {"등급", GetRankNameKo(static_cast<eRank>(book.rank))},
                                 {"성급", std::to_string(book.star)},
                                 {"강화 레벨", std::to_string(Equip::GetLv(_equipId))},
                                 {"보유 수량", std::to_string(Equip::GetCount(_equipId))},
                                 {"내용", std::string(_changeType)},
                                 {"방법", std::string(_howType)},
                                 {"재화", GetGoodsNameKo(_priceType)},
                                 {"소비수량", _price.ToString()}});
}

void NetworkMgr::InsertLogEquipGacha(int _equipId, std::string_view _changeType, std::string_view _howType,
                                     eItemType _priceType, const BigInteger& _price)
{
    // Pulls below legendary leave no row. The session is tested first, so the book is not looked
    // up when nothing can be logged.
    if (IsLogging() && Equip::GetBook(_equipId).rank >= ToInt(eRank::legendary))
        InsertLogEquip(_equipId, _changeType, _howType, _priceType, _price);
}

void NetworkMgr::InsertLogDungeon(bool _success, eBattleType _dungeonType, int _subType, int _lv,
                                  const std::vector<ItemData>& _rewards)
{
    if (!IsLogging())
        return;
    // Writes one row per merged reward, repeating the dungeon and stage in each. A run without
    // rewards still gets one row, with reward and amount empty.
    for (const Reward& reward : ListRewards(_rewards))
        InsertLogQueue("던전 로그", {{"던전명", GetDungeonNameKo(_dungeonType, _subType)},
                                     {"스테이지", std::to_string(_lv)},
                                     {"보상", reward.name},
                                     {"수량", reward.amount},
                                     {"내용", _success ? "클리어 보상" : "클리어 실패"}});
}

void NetworkMgr::InsertLogSkillLv(std::string_view _changeType, int _skillId, int _prevLv, int _currLv,
                                  const ItemData& _item)
{
    if (!IsLogging())
        return;
    const Skill::Book& skill = Skill::GetBook(_skillId);
    // Stays null unless the item spent is equipment. Equipment is named by its type and fills the
    // rank and star columns; other items go by their item name and leave those two empty.
    const Equip::Book* equip = _item.type == eItemType::equip ? &Equip::GetBook(_item.id) : nullptr;
    InsertLogQueue("스킬 로그",
                   {{"스킬명", skill.name_ko},
                    {"스킬등급", GetRankNameKo(static_cast<eRank>(skill.rank))},
                    {"이전레벨", std::to_string(_prevLv)},
                    {"내용", std::string(_changeType)},
                    {"강화 후 레벨", std::to_string(_currLv)},
                    {"재화", equip ? GetEquipTypeNameKo(Equip::GetEquipType(_item.id)) : GetItemNameKo(_item)},
                    {"수량", _item.amount.ToString()},
                    {"등급", equip ? GetRankNameKo(static_cast<eRank>(equip->rank)) : ""},
                    {"성급", equip ? std::to_string(equip->star) : ""}});
}

void NetworkMgr::InsertLogMission(eLogTypeMission _kind, std::string_view _missionName,
                                  const std::vector<ItemData>& _rewards)
{
    if (!IsLogging())
        return;
    for (const Reward& reward : ListRewards(_rewards))
        InsertLogQueue("미션 로그", {{"종류", MISSION_KINDS.at(ToInt(_kind))},
                                     {"미션명", std::string(_missionName)},
                                     {"보상", reward.name},
                                     {"수량", reward.amount}});
}

void NetworkMgr::InsertLogMission(eLogTypeMission _kind, eMissionType _missionType, const BigInteger& _goal,
                                  const std::vector<ItemData>& _rewards)
{
    // The goal becomes part of the mission name, so a mission called Hunt with a goal of 10 is
    // logged as "Hunt 10". The rest is left to the overload that takes a name.
    if (IsLogging())
        InsertLogMission(_kind, Format("{0} {1}", Mission::GetBook(_missionType).name_ko, _goal), _rewards);
}

void NetworkMgr::InsertLogConnect()
{
    InsertLogQueue(CONNECT_LOG, MakeConnectColumns("로그인"));
}

void NetworkMgr::InsertLogConnectOut(Action _onFinish)
{
    // The callback runs whatever the result, and at once when there is no manager, so a failed log
    // cannot stop the logout that waits for it. Rows still in m_TempLogs are not sent from here.
    if (Existing())
        Existing()->Send(MakeLog(CONNECT_LOG, MakeConnectColumns("로그아웃")),
                         [_onFinish](const BackendResult&) { _onFinish(); });
    else
        _onFinish();
}

bool NetworkMgr::IsLogging()
{
    // The manager is tested first because the log methods can be called while none exists.
    return Existing() && Existing()->CanSendInBackground();
}

Call NetworkMgr::MakeLog(std::string_view _logType, const Param& _columns)
{
    // Time, member number and nickname are taken when the row is built, so a row that waits in the
    // queue keeps the time of its event and not that of its sending.
    Param row{
        {"날짜", UtcTime().ToString("%Y-%m-%d %H:%M:%S")}, {"회원번호", GamerId()}, {"닉네임", GetUserNickname()}};
    row.insert(row.end(), _columns.begin(), _columns.end());
    return Calls::InsertLog(_logType, row);
}

void NetworkMgr::InsertLogQueue(std::string_view _logType, const Param& _columns)
{
    // A dropped row is reported once m_hasStarted is set; before that it goes without a warning.
    if (IsLogging())
        Existing()->m_TempLogs.push_back(MakeLog(_logType, _columns));
    else if (m_hasStarted)
        Log::Warning(Format("A game-log row \"{0}\" is dropped, with no session to send it", _logType));
}

void NetworkMgr::SendWaitingLogs(Action _then)
{
    if (m_TempLogs.empty()) {
        _then();
        return;
    }
    // The call is moved out before pop_front destroys its place. It has left the list before it is
    // sent, so a row that fails is not tried again.
    Call row = std::move(m_TempLogs.front());
    m_TempLogs.pop_front();
    // The next row goes out from the reply to this one, whether it succeeded or not, which keeps
    // the rows in order. With two rows waiting there are two sends, and the third entry finds the
    // list empty and runs _then.
    Send(std::move(row), [this, _then](const BackendResult&) { SendWaitingLogs(_then); });
}

void NetworkMgr::SendWaitingLogsAsQuitting()
{
    if (m_TempLogs.empty() || !CanSendInBackground())
        return;
    // Shared with the callback because the wait below can give up first; a reply that comes later
    // then still has a valid flag to write to.
    const auto isSent = std::make_shared<bool>(false);
    SendWaitingLogs({this, [isSent] { *isSent = true; }});
    Services::GetBackend().PollUntil([isSent] { return *isSent; }, QUIT_LOGS_WAIT);
}

void NetworkMgr::UploadLogQueue()
{
    if (m_TempLogs.empty() || !CanSendInBackground())
        return;
    // Takes one row per call, so a long list is spread over many calls instead of flooding the
    // network queue. No callback is given, so the result is not looked at here.
    Enqueue(std::move(m_TempLogs.front()), nullptr);
    m_TempLogs.pop_front();
}

} // namespace Kel
