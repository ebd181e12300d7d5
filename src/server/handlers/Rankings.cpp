/*
 * Keeps each player's best score on a board, shows the top and single ranks, and once a day pays
 * and resets the one board that has rewards. Clients name a board by a uuid, which GetBoard turns
 * back into the table name. Top, UserRank and Settle must keep the same order: higher score, then
 * earlier time, then lower account. KeepHouse calls SettleIfDue, whose rows in settlements stop a
 * day from being paid twice. Rewards go out as mail.
 */
#include "server/handlers/Handlers.h"

#include <fmt/format.h>

namespace Kel::Server::Rankings {

namespace {

constexpr int64_t TOP_COUNT = 10;
constexpr size_t MAX_PLAYER_INFO_BYTES = 1024;
constexpr std::string_view UUID_PREFIX = "rank-";
/// The one ranking that pays and starts over each day.
constexpr std::string_view GHOST_TOMB = "RankingGhostTomb";
/// For an hour from this time of day, no score is taken.
constexpr Time PAUSE_START = 19 * HOUR;
// After this FindWaiting no longer offers the reward, and housekeeping deletes the mail a day
// later.
constexpr Time REWARD_LIFETIME = 7 * DAY;

/// Far above what any honest play reaches: 300 stages, 2,000 levels, and damage that the last stage's monsters ask for
/// many times over. The operator can set others.
constexpr double DEFAULT_COUNT_CEILING = 1e4;
constexpr double DEFAULT_DAMAGE_CEILING = 1e50;

// Both ranks are inclusive, so a tier for one place has the same start and end.
struct Tier {
    int64_t startRank;
    int64_t endRank;
    int64_t dia;
};

std::string UuidOf(std::string_view _board)
{
    return fmt::format("{}{}", UUID_PREFIX, _board);
}

std::string_view GetBoard(const Json& _body)
{
    const std::string uuid = GetText(_body, "uuid");
    if (uuid.empty())
        throw Refusal(400, "ValidationException", "rankUuid is null or empty");
    // The view returned is of the name in the table list, not of the local uuid, so it stays valid
    // after the return.
    for (const std::string_view board : Protocol::RANKING_TABLES)
        if (UuidOf(board) == uuid)
            return board;
    throw Refusal::NotFound("rank not found");
}

std::vector<Tier> ReadTiers(Database& _db)
{
    std::vector<Tier> tiers;
    // The order matters where tiers overlap, since GetReward takes the first that fits.
    for (const auto& [start, end, dia] :
         _db.Select<int64_t, int64_t, int64_t>("SELECT start_rank, end_rank, dia FROM tiers ORDER BY place"))
        tiers.push_back({start, end, dia});
    return tiers;
}

/// The tier (0, 0) is for all who are in no other.
int64_t GetReward(const std::vector<Tier>& _tiers, int64_t _rank)
{
    // Kept aside rather than returned at once, so the (0, 0) tier may stand anywhere in the list.
    // With tiers (1, 1, 500), (0, 0, 10) and (2, 10, 100), rank 1 gets 500, rank 7 gets 100 and
    // rank 42 gets 10. Without a (0, 0) tier, rank 42 gets 0.
    int64_t rest = 0;
    for (const Tier& tier : _tiers) {
        if (tier.startRank <= _rank && _rank <= tier.endRank)
            return tier.dia;
        if (tier.startRank == 0)
            rest = tier.dia;
    }
    return rest;
}

Json MakeRow(const std::string& _nickname, int64_t _rank, const std::string& _score, const std::string& _playerInfo)
{
    return {{"nickname", _nickname}, {"rank", std::to_string(_rank)}, {"score", _score}, {"playerinfo", _playerInfo}};
}

double GetCeiling(const Settings& _settings, std::string_view _board)
{
    // Parsing is told not to throw, so text that is not a JSON object falls through to the
    // defaults, as does a board that is absent or has no number.
    if (!_settings.scoreCeilings.empty())
        if (const Json ceilings = Json::parse(_settings.scoreCeilings, nullptr, false); ceilings.is_object())
            if (const auto ceiling = ceilings.find(_board); ceiling != ceilings.end() && ceiling->is_number())
                return ceiling->get<double>();
    const bool countsSteps = _board == "RankingStage" || _board == "RankingPlayerLv";
    return countsSteps ? DEFAULT_COUNT_CEILING : DEFAULT_DAMAGE_CEILING;
}

} // namespace

Json List(Context&)
{
    Json rows = Json::array();
    for (const std::string_view board : Protocol::RANKING_TABLES)
        rows.push_back({{"table", board}, {"uuid", UuidOf(board)}});
    return {{"rows", std::move(rows)}};
}

Json Rewards(Context& _context)
{
    Json rows = Json::array();
    // The other boards pay nothing and give an empty list, but an unknown uuid is still refused.
    if (GetBoard(_context.body) == GHOST_TOMB)
        for (const Tier& tier : ReadTiers(_context.db))
            rows.push_back({{"startRank", std::to_string(tier.startRank)},
                            {"endRank", std::to_string(tier.endRank)},
                            {"rewardItemCount", std::to_string(tier.dia)}});
    return {{"rows", std::move(rows)}};
}

Json Top(Context& _context)
{
    Json rows = Json::array();
    // Scores of 0 are left out, as a settled board keeps its rows. The rank is the number of rows
    // so far plus one, which is right only because the query sorts. The left join keeps a player
    // who has no nickname.
    for (const auto& [nickname, score, playerInfo] : _context.db.Select<std::string, std::string, std::string>(
             "SELECT n.nickname, s.score_text, s.playerinfo FROM scores s LEFT JOIN nicknames n ON n.account = "
             "s.account "
             "WHERE s.board = ? AND s.score > 0 ORDER BY s.score DESC, s.scored_at, s.account LIMIT ?",
             GetBoard(_context.body), TOP_COUNT))
        rows.push_back(MakeRow(nickname, std::ssize(rows) + 1, score, playerInfo));
    return {{"rows", std::move(rows)}};
}

// The rank is one more than the number of scores ahead. With 90 scored at time 5, 90 at time 8 and
// 70, the later 90 has one ahead and is rank 2, and the 70 has two ahead and is rank 3.
Json UserRank(Context& _context)
{
    Database& db = _context.db;
    const std::string_view board = GetBoard(_context.body);
    const int64_t account = _context.body.contains("user") ? GetKey(_context.body, "user") : _context.account;
    if (!db.SelectRow<int64_t>("SELECT 1 FROM accounts WHERE id = ? AND is_erased = 0", account))
        throw Refusal::NotFound("gamer not found");

    // A score that a settlement has reset reads as rank 0, which tells the client to forget the old one.
    const auto row = db.SelectRow<int64_t, std::string, std::string>(
        "SELECT CASE WHEN me.score > 0 THEN 1 + (SELECT count(*) FROM scores s WHERE s.board = me.board "
        "AND s.score >= me.score AND (s.score > me.score OR (s.scored_at, s.account) < (me.scored_at, me.account))) "
        "ELSE 0 END, me.score_text, me.playerinfo FROM scores me WHERE me.board = ? AND me.account = ?",
        board, account);
    // No row means that the account has no score kept on this board, unlike a reset score, whose
    // row remains.
    if (!row)
        throw Refusal::NotFound("userRank not found");
    const auto& [rank, score, playerInfo] = *row;
    return {{"rows", Json::array({MakeRow(Profiles::GetNickname(db, account), rank, score, playerInfo)})}};
}

Json UpdateScore(Context& _context)
{
    const std::string_view board = GetBoard(_context.body);
    if (GetText(_context.body, "table") != board)
        throw Refusal::BadParameter("bad table");
    const Json& columns = GetColumns(_context.body);
    // JSON hands a whole number over as signed, unsigned or floating point by its size: one rule for all of them.
    const Json& scoreMember = GetMember(columns, "score");
    // Anything but a number becomes -1, which the range check then refuses.
    const double score = scoreMember.is_number() ? scoreMember.get<double>() : -1;
    // Written as a negation so that NaN is refused too: its comparisons are all false.
    if (!(score >= 0 && score <= GetCeiling(_context.settings, board)))
        throw Refusal::BadParameter("bad rankData column");
    const std::string playerInfo = GetText(columns, "playerinfo", MAX_PLAYER_INFO_BYTES);
    // A ranking shows players by name, and pays by place.
    if (Profiles::GetNickname(_context.db, _context.account).empty())
        throw Refusal::BadParameter("bad nickname: a ranked player needs one");

    // Subtracting the start makes the pause the first hour of a shifted day. At 19:30 the
    // remainder is half an hour and the score is refused; at 20:00 it is a full hour and the score
    // is taken. Settlement falls due at the same 19:00.
    if ((_context.now - PAUSE_START) % DAY < HOUR)
        throw Refusal(428, "Precondition Required", "Precondition Required ranking is being counted");
    // The caller must own a row in the board's game table that was created at "inDate". A text
    // that is no time is looked up as -1.
    if (!_context.db.SelectRow<int64_t>(
            "SELECT 1 FROM game_rows WHERE account = ? AND table_name = ? AND created_at = ?", _context.account, board,
            ParseIso(GetText(_context.body, "inDate")).value_or(-1)))
        throw Refusal::NotFound("data not found");

    // Fractions are cut before comparing, so 1234.9 is kept as 1234, and 0.7 is accepted but not
    // stored. Only a higher score replaces the row. An equal one changes nothing, not even the
    // player info, so the earlier time still wins the tie.
    if (const double whole = std::floor(score); whole > 0)
        _context.db.Execute(
            "INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (board, account) DO UPDATE SET "
            "score = excluded.score, score_text = excluded.score_text, playerinfo = excluded.playerinfo, "
            "scored_at = excluded.scored_at WHERE excluded.score > scores.score",
            board, _context.account, whole, fmt::format("{:.0f}", whole), playerInfo, _context.now);
    return Json::object();
}

void SettleIfDue(Database& _db, Time _now)
{
    // The day number turns at 19:00: on day 100 it is 99 at 18:59 and 100 from 19:00 on. The
    // insert succeeds once for each number, and later calls stop there. After several missed days
    // only the current number is inserted, so the board is settled once.
    if (_db.Execute("INSERT INTO settlements VALUES (?) ON CONFLICT DO NOTHING", (_now - PAUSE_START) / DAY))
        Settle(_db, _now);
}

void MendSetBack(Database& _db, Time _now, Time _back)
{
    // Times break ties, so a stamp left ahead of the clock would rank below an equal score reached
    // later.
    MoveBackAhead(_db, "scores", "scored_at", _now, _back);
    // A day that the wrong clock settled is settled again when it comes.
    _db.Execute("DELETE FROM settlements WHERE day > ?", (_now - PAUSE_START) / DAY);
}

void MendMove(Database& _db, Time _now, Time _moved)
{
    _db.Execute("UPDATE scores SET scored_at = scored_at + ?", _moved);
    // The day that the clock left stands for the day that it reached: one settled is not settled again, and one not
    // yet settled is settled once, when the clock passes its hour.
    const int64_t left = (_now - _moved - PAUSE_START) / DAY;
    // Moving ahead from day 100 to 103 keeps the rows up to 100 and adds 103 if 100 was settled.
    // Moving back from 100 to 97 deletes 98 to 100 and makes sure of 97 on the same condition.
    const int64_t reached = (_now - PAUSE_START) / DAY;
    // Asked before the delete, which removes this very row when the clock moves back.
    const bool isSettled = _db.SelectValue<int64_t>("SELECT day FROM settlements WHERE day = ?", left).has_value();
    _db.Execute("DELETE FROM settlements WHERE day > ?", std::min(left, reached));
    if (isSettled)
        _db.Execute("INSERT INTO settlements VALUES (?) ON CONFLICT DO NOTHING", reached);
}

// Returns how many players were ranked, whether paid or not. It writes nothing to settlements, so
// after a direct call SettleIfDue still runs for that day if it has not yet.
int64_t Settle(Database& _db, Time _now)
{
    const std::vector<Tier> tiers = ReadTiers(_db);
    int64_t rank = 0;
    for (const auto& [account] : _db.Select<int64_t>(
             "SELECT account FROM scores WHERE board = ? AND score > 0 ORDER BY score DESC, scored_at, account" +
                 _db.Lock("scores"),
             GHOST_TOMB)) {
        // The score is set to 0 rather than deleted, so that UserRank can answer rank 0. This
        // comes before the reward is looked up, because players who win nothing start over as
        // well.
        _db.Execute("UPDATE scores SET score = 0, score_text = '0' WHERE board = ? AND account = ?", GHOST_TOMB,
                    account);
        // The rank rises for unpaid players too, so a gap between tiers does not move anyone up.
        const int64_t dia = GetReward(tiers, ++rank);
        if (dia == 0)
            continue;
        // Sent as of now, so it can be received at once. Title and content are a mark with a
        // text's key, and the content ends with the rank.
        Mail::Post(_db, {.kind = "rank",
                         .account = account,
                         .title = fmt::format("{}{}", Protocol::TEXT_MARK, Protocol::RANK_MAIL_TITLE_TEXT),
                         .content = fmt::format("{}{} {}", Protocol::TEXT_MARK, Protocol::RANK_MAIL_PLACE_TEXT, rank),
                         .items = Json::array({{{"item", {{"item_id", "dia"}}}, {"itemCount", std::to_string(dia)}}}),
                         .sentAt = _now,
                         .expiresAt = _now + REWARD_LIFETIME});
    }
    return rank;
}

} // namespace Kel::Server::Rankings
