/*
 * Keeps the downloaded rankings, sends the player's scores, and holds on the device those that
 * could not be sent. UploadData sends a score, skips it or stores it with SetTempData.
 * DownloadRankingDataAll first retries the held scores through CheckTempData and then asks for the
 * tables one after another, so the lists can include them. Stage rows of single players go through
 * a cache of their own and are announced by PlayerStageReceived.
 */
#include "game/online/ranking/Ranking.h"

#include "engine/device/DeviceStore.h"
#include "engine/records/Strings.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/profiles/PlayerCache.h"
#include "game/online/profiles/Untrusted.h"
#include "game/ui/popups/PopupOK.h"
#include "server/protocol/Protocol.h"

namespace Kel {

namespace {

/// In UTC.
constexpr int COUNTING_HOUR = 19;
constexpr int TEXT_ERROR_TITLE = 1200031;
constexpr int TEXT_BEING_COUNTED = 1200099;

struct State {
    std::map<eRankingType, std::vector<Ranking::Data>> m_DataTop10s;
    std::map<eRankingType, Ranking::Data> m_DataMy;
    std::map<eRankingType, std::vector<Ranking::RewardItem>> m_RewardItems;
    // Stamped only after a whole range has been read, so a failed download is tried again at the
    // next call. A type without an entry counts as stale.
    std::map<eRankingType, double> m_UpdateTimes;
    PlayerCache<Ranking::Data> m_RankingDataPlayerStages;
    Event<std::string> m_PlayerStageReceived;
};

Lazy<State> state;

bool IsFresh(eRankingType _type)
{
    const std::map<eRankingType, double>& times = state.Get().m_UpdateTimes;
    return times.contains(_type) && Clock::RealTime() < times.at(_type) + Ranking::UPDATE_SEC;
}

BigInteger ScoreOf(const Ranking::TempData& _held)
{
    return BigInteger::TryParsePlain(_held.score).value_or(0);
}

} // namespace

// none and max have no table. For the others the index is one below the type's value, so the value
// 1 has table 0.
std::string Ranking::RankingTypeToTableName(eRankingType _type)
{
    const bool hasTable = _type > eRankingType::none && _type < eRankingType::max;
    return std::string(hasTable ? Protocol::RANKING_TABLES[ToInt(_type) - 1] : "");
}

eRankingType Ranking::TableNameToRankingType(std::string_view _tableName)
{
    for (eRankingType type = eRankingType::stage; type < eRankingType::max; type = Offset(type, 1))
        if (RankingTypeToTableName(type) == _tableName)
            return type;
    return eRankingType::none;
}

Ranking::Data Ranking::ToData(const Json& _row)
{
    // Infinity and NaN have no integer value, so both become 0, as does a text that does not
    // parse.
    const double score = TryParseDouble(_row["score"].AsText()).value_or(0);
    return {.nick = ToOneLine(_row["nickname"].AsText()),
            .rank = TryParseLong(_row["rank"].AsText()).value_or(0),
            .score = BigInteger::FromDouble(std::isfinite(score) ? score : 0),
            .playerinfo = ReadUntrusted<ExtraData>(_row["playerinfo"].AsText())};
}

const std::vector<Ranking::Data>& Ranking::GetData(eRankingType _type)
{
    return state.Get().m_DataTop10s[_type];
}

const Ranking::Data& Ranking::GetMyData(eRankingType _type)
{
    return state.Get().m_DataMy[_type];
}

const std::vector<Ranking::RewardItem>& Ranking::GetRewardItems(eRankingType _type)
{
    return state.Get().m_RewardItems[_type];
}

void Ranking::SetData(std::string_view _tableName, std::vector<Data> _rows)
{
    state.Get().m_DataTop10s[TableNameToRankingType(_tableName)] = std::move(_rows);
}

void Ranking::SetMyData(std::string_view _tableName, Data _row)
{
    state.Get().m_DataMy[TableNameToRankingType(_tableName)] = std::move(_row);
}

void Ranking::SetRewardItems(eRankingType _type, std::vector<RewardItem> _tiers)
{
    state.Get().m_RewardItems[_type] = std::move(_tiers);
}

// Also forgets the update times, so the next call downloads again. The top lists and reward tiers
// stay until they are replaced.
void Ranking::Clear()
{
    state.Get().m_UpdateTimes.clear();
    state.Get().m_DataMy.clear();
    for (eRankingType type = eRankingType::stage; type < eRankingType::max; type = Offset(type, 1))
        DeviceStore::DeleteKey(GetTempDataKey(type));
}

// The counting hour, 19:00 to 19:59 UTC, is tested first, so during it even a score that is not
// higher is held and reported as an error. At other times, with 500 in the own row, 500 succeeds
// without being sent and 501 is sent. _silence suppresses the message, not the holding.
void Ranking::UploadData(bool _silence, eRankingType _rankingType, const BigInteger& _score,
                         const ExtraData& _extraData, Action _onSuccess, Action _onError)
{
    // Captures by value, because the answer may come when the arguments passed by reference are
    // gone.
    const auto hold = [=] {
        SetTempData(_rankingType, _score, _extraData);
        _onError();
    };
    if (NetworkMgr::UtcTime().Hour() == COUNTING_HOUR) {
        hold();
        if (!_silence)
            Popup::Make<PopupOK>().Show(Localize::Get(TEXT_ERROR_TITLE), Localize::Get(TEXT_BEING_COUNTED));
        return;
    }
    if (GetMyData(_rankingType).score >= _score)
        return _onSuccess();
    if (!NetworkMgr::Existing())
        return hold();

    const auto sent = [=] {
        // A higher score may have been held while this one was on its way: once 500 is sent, a
        // held 500 is deleted but a held 700 stays.
        if (const std::optional<TempData> held = GetTempData(_rankingType); held && ScoreOf(*held) <= _score)
            DeviceStore::DeleteKey(GetTempDataKey(_rankingType));
        // The player's own lines read the new rank, even if the service had none of the player before, and without
        // waiting for another line of the player's to ask.
        if (_rankingType == eRankingType::stage) {
            // Has to come before the download: it sets the refresh time to -300, so that the row
            // is no longer fresh, and clears the request mark. Otherwise the call below could
            // return without asking.
            state.Get().m_RankingDataPlayerStages.Expire(User::Instance().nickname);
            DownloadPlayerStageRankingData(User::Instance().nickname, nullptr);
        }
        _onSuccess();
    };
    // A score beyond the range of double may convert to infinity; min brings that down to the
    // largest finite value.
    const Param param{{"score", std::min(_score.ToDouble(), std::numeric_limits<double>::max())},
                      {"playerinfo", ToJson(_extraData).ToString()}};
    NetworkMgr::Instance().UpdateRankingData(RankingTypeToTableName(_rankingType), param, sent, hold);
}

std::string Ranking::GetTempDataKey(eRankingType _type)
{
    return Format("TempRanking_{0}", _type);
}

std::optional<Ranking::TempData> Ranking::GetTempData(eRankingType _type)
{
    const std::string json = DeviceStore::GetString(GetTempDataKey(_type));
    return json.empty() ? std::nullopt : std::optional(ReadUntrusted<TempData>(json));
}

void Ranking::SetTempData(eRankingType _type, const BigInteger& _score, const ExtraData& _extraData)
{
    // The higher score wins, and on a tie the newer extra data. A failed retry is such a tie: it
    // writes the held score back.
    if (const std::optional<TempData> held = GetTempData(_type); !held || ScoreOf(*held) <= _score)
        DeviceStore::SetString(GetTempDataKey(_type), ToJson(TempData{_score.ToString(), _extraData}).ToString());
}

// Goes on through next, type by type up to max, with one upload at a time. The first error ends
// the walk, and the types after it are not tried.
void Ranking::CheckTempData(eRankingType _type, Action _onSuccess, Action _onError)
{
    if (_type == eRankingType::max)
        return _onSuccess();

    const auto next = [=] { CheckTempData(Offset(_type, 1), _onSuccess, _onError); };
    if (const std::optional<TempData> held = GetTempData(_type))
        UploadData(false, _type, ScoreOf(*held), held->playerinfo, next, _onError);
    else
        next();
}

void Ranking::DownloadRankingDataAll(Action _onSuccess, Action _onError)
{
    // stage stands for all types here, as finish stamps them together.
    if (IsFresh(eRankingType::stage))
        return _onSuccess();

    const auto finish = [=] {
        for (eRankingType type = eRankingType::stage; type < eRankingType::max; type = Offset(type, 1))
            state.Get().m_UpdateTimes[type] = Clock::RealTime();
        _onSuccess();
    };
    const auto download = [=] {
        DownloadRankingDataRange(eRankingType::stage, eRankingType::training_gun, finish, _onError);
    };
    CheckTempData(eRankingType::stage, download, _onError);
}

void Ranking::DownloadGhostTombRanking(Action _onSuccess, Action _onError)
{
    DownloadFamily(eRankingType::ghost_tomb, eRankingType::ghost_tomb, _onSuccess, _onError);
}

void Ranking::DownloadTrainingRanking(Action _onSuccess, Action _onError)
{
    DownloadFamily(eRankingType::training_scythe, eRankingType::training_gun, _onSuccess, _onError);
}

void Ranking::DownloadFamily(eRankingType _start, eRankingType _end, Action _onSuccess, Action _onError)
{
    // Freshness is judged by the first type of the range. DownloadRankingDataAll stamps that one
    // too, so it also spares this download.
    if (IsFresh(_start))
        return _onSuccess();

    const auto finish = [=] {
        state.Get().m_UpdateTimes[_start] = Clock::RealTime();
        _onSuccess();
    };
    DownloadRankingDataRange(_start, _end, finish, _onError);
}

// Each success asks for the next table, and passing _end means that all have been read. An error
// ends the chain.
void Ranking::DownloadRankingDataRange(eRankingType _start, eRankingType _end, Action _onSuccess, Action _onError)
{
    if (_start > _end)
        return _onSuccess();
    const auto next = [=] { DownloadRankingDataRange(Offset(_start, 1), _end, _onSuccess, _onError); };
    NetworkMgr::Instance().GetRankingData(RankingTypeToTableName(_start), next, _onError);
}

void Ranking::DownloadPlayerStageRankingData(const std::string& _nickname, Action _onSuccess)
{
    PlayerCache<Data>& cache = state.Get().m_RankingDataPlayerStages;
    // This caller's action does not run; PlayerStageReceived is what tells it of the answer.
    if (cache.IsRequesting(_nickname))
        return;
    if (cache.IsFresh(_nickname))
        return _onSuccess();

    const auto received = [=](const Json& _row) {
        // Stored before the action and the event, so that whoever they reach already finds the new
        // row.
        state.Get().m_RankingDataPlayerStages.Store(_nickname, ToData(_row));
        _onSuccess();
        PlayerStageReceived().Raise(_nickname);
    };
    const auto failed = [=] { state.Get().m_RankingDataPlayerStages.SetRequesting(_nickname, false); };
    cache.SetRequesting(_nickname, true);
    NetworkMgr::Instance().GetRankingData(RankingTypeToTableName(eRankingType::stage), _nickname, received, failed);
}

Event<std::string>& Ranking::PlayerStageReceived()
{
    return state.Get().m_PlayerStageReceived;
}

int64_t Ranking::GetRankingPlayerStage(const std::string& _nickname)
{
    // The player's own lines are read as the others read them, since the own row waits for the rankings screen.
    if (const Data* row = state.Get().m_RankingDataPlayerStages.Find(_nickname))
        return row->rank;
    return _nickname == User::Instance().nickname ? GetMyData(eRankingType::stage).rank : 0;
}

} // namespace Kel
