/*
 * Keeps the player's scores on the server's rankings and reads the top list, the player's own rank
 * and the ranks of others. A score request needs two things: the ranking's id, kept in
 * m_RankingUUIDs by table name, and the inDate of the player's row in that table.
 * CheckRankingTable obtains both, so updating a score and reading the top list go through it
 * before they send anything. Results are stored in Ranking or passed to the callback.
 */
#include "game/online/NetworkMgr.h"

#include "engine/records/Strings.h"
#include "game/data/User.h"
#include "game/online/ranking/Ranking.h"

namespace Kel {

namespace {

using Tolerated = NetworkMgr::Tolerated;

constexpr Tolerated NO_RANKING_ID{"400", "ValidationException", "rankUuid is null or empty"};
constexpr Tolerated NO_RANKING{"404", "NotFoundException", "rank not found"};
constexpr Tolerated NO_RANK{"404", "NotFoundException", "userRank not found"};

constexpr Tolerated TABLE_LIST_FAILURES[] = {NO_RANKING};
constexpr Tolerated TOP_LIST_FAILURES[] = {NO_RANKING_ID, NO_RANKING};
// Having no rank, or there being no ranking at all, is an ordinary answer: GetRankingDataMy still
// reports success for it.
constexpr Tolerated USER_RANK_FAILURES[] = {
    NO_RANKING_ID, NO_RANKING, NO_RANK, {"404", "NotFoundException", "gamer not found"}};
constexpr Tolerated SCORE_FAILURES[] = {
    NO_RANKING_ID,
    {"400", "BadParameterException", "bad table"},
    {"400", "BadParameterException", "bad inDate must be"},
    {"400", "BadParameterException", "bad rankData column"},
    {"400", "BadParameterException", "dataType"},
    {"404", "NotFoundException", "data not found"},
    {"404", "NotFoundException", "column not found"},
    {"428", "Precondition Required", "Precondition Required ranking is being counted"},
};

std::vector<Ranking::RewardItem> ReadTiers(const Json& _reply)
{
    std::vector<Ranking::RewardItem> tiers;
    // A field that is missing or not a number becomes 0 and the tier is kept, so the number of
    // tiers matches the rows in the reply.
    for (const Json& row : _reply["rows"].Items())
        tiers.push_back({TryParseInt(row["startRank"].AsText()).value_or(0),
                         TryParseInt(row["endRank"].AsText()).value_or(0),
                         TryParseLong(row["rewardItemCount"].AsText()).value_or(0)});
    return tiers;
}

} // namespace

void NetworkMgr::GetRankTableList(Action _onSuccess, Action _onError)
{
    // Needs an initialized service but no login, unlike the calls below that touch the player's
    // own row.
    if (!IsInitialized())
        return _onError();

    const auto storeTiers = [=](const Json& _reply) {
        Ranking::SetRewardItems(eRankingType::ghost_tomb, ReadTiers(_reply));
        _onSuccess();
    };
    Send(Calls::ListRankings(), [=, this](const BackendResult& _result) {
        // A service without rankings is no reason to keep the player from the game.
        if (IsTolerated(_result, TABLE_LIST_FAILURES))
            return _onSuccess();
        if (!_result.IsSuccess()) {
            _onError();
            return ReportError(_result);
        }

        const Json reply = Json::Parse(_result.json);
        // Ids are collected for all listed tables, but reward tiers are then requested for
        // ghost_tomb alone. _onSuccess waits for those tiers.
        for (const Json& row : reply["rows"].Items())
            m_RankingUUIDs[row["table"].AsText()] = row["uuid"].AsText();
        const std::string& ghostTomb = m_RankingUUIDs[Ranking::RankingTypeToTableName(eRankingType::ghost_tomb)];
        Request(Calls::RankRewards(ghostTomb), {storeTiers, _onError});
    });
}

void NetworkMgr::CheckRankingTable(const std::string& _tableName, Action _onSuccess, Action _onError)
{
    if (!IsLoggedIn())
        return _onError();

    const auto checkId = [=, this](auto&&...) {
        // An unknown table gives an empty id, which makes the list be fetched. If the service has
        // no rankings, that fetch still succeeds and the id stays empty, so callers can go on
        // without one; this is why NO_RANKING_ID is among the failures they tolerate.
        m_RankingUUIDs[_tableName].empty() ? GetRankTableList(_onSuccess, _onError) : _onSuccess();
    };
    if (!GetTableInDate(_tableName).empty())
        return checkId();

    // A player without a row gets one with score 0, because a score update has to name an existing
    // row. InsertGameData records the new inDate before checkId runs.
    const auto insert = [=, this] {
        const Param zeroRow{{"score", 0.0},
                            {"playerinfo", ToJson(User::GetRankingExtraData(User::GetWeaponType(true))).ToString()}};
        InsertGameData(_tableName, zeroRow, checkId, _onError);
    };
    // Each of the three ways, row already known, row found and row inserted, ends in checkId, so
    // _onSuccess is not reached before the row's inDate has been looked up.
    GetGameData(_tableName, checkId, insert, _onError);
}

void NetworkMgr::UpdateRankingData(const std::string& _tableName, const Param& _param, Action _onSuccess,
                                   Action _onError)
{
    // Id and inDate are read inside the lambda, after CheckRankingTable has filled them in. Read
    // any earlier, they could still be empty on the first use of a table.
    const auto send = [=, this] {
        Request(Calls::UpdateScore(m_RankingUUIDs[_tableName], _tableName, GetTableInDate(_tableName), _param),
                {[=](const Json&) { _onSuccess(); }, _onError, SCORE_FAILURES}, true);
    };
    CheckRankingTable(_tableName, send, _onError);
}

void NetworkMgr::GetRankingData(const std::string& _tableName, Action _onSuccess, Action _onError)
{
    const auto storeTop = [=, this](const Json& _reply) {
        std::vector<Ranking::Data> rows;
        for (const Json& row : _reply["rows"].Items())
            rows.push_back(Ranking::ToData(row));
        Ranking::SetData(_tableName, std::move(rows));
        // The player's own rank is requested after the top list is stored, so _onSuccess finds
        // both in Ranking.
        GetRankingDataMy(_tableName, _onSuccess, _onError);
    };
    const auto readTop = [=, this] {
        Request(Calls::TopRanks(m_RankingUUIDs[_tableName]), {storeTop, _onError, TOP_LIST_FAILURES});
    };
    CheckRankingTable(_tableName, readTop, _onError);
}

void NetworkMgr::GetRankingDataMy(const std::string& _tableName, Action _onSuccess, Action _onError)
{
    Send(Calls::MyRank(m_RankingUUIDs[_tableName]), [=, this](const BackendResult& _result) {
        if (_result.IsSuccess()) {
            Ranking::SetMyData(_tableName, Ranking::ToData(Json::Parse(_result.json)["rows"][0]));
        } else if (!IsTolerated(_result, USER_RANK_FAILURES)) {
            _onError();
            return ReportError(_result);
        }
        _onSuccess();
    });
}

void NetworkMgr::GetRankingData(const std::string& _tableName, const std::string& _nickname, OnJson _onSuccess,
                                Action _onError)
{
    if (IsFuncLock())
        return _onError();

    const auto onResult = [=, this](const BackendResult& _result) {
        if (_result.IsSuccess()) {
            const Json rows = Json::Parse(_result.json)["rows"];
            // A successful reply without rows counts as an error, since there is no rank to hand
            // over.
            rows.Items().empty() ? _onError() : _onSuccess(rows.Items().front());
        } else if (!IsTolerated(_result, USER_RANK_FAILURES)) {
            _onError();
            ReportError(_result, true);
        }
    };
    // The ranking knows players by inDate, so the nickname is resolved first. The id is looked up
    // when that answer arrives.
    GetUserInDate(
        _nickname,
        [=, this](std::string _inDate) { Enqueue(Calls::UserRank(m_RankingUUIDs[_tableName], _inDate), onResult); },
        _onError);
}

} // namespace Kel
