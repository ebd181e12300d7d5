/*
 * Answers requests about the caller's profile and looks players up by nickname. Names live in
 * their own table, one row for an account, while country and push token are columns of the
 * account. CheckNickname and SetNickname share the same validation, but only the insert in
 * SetNickname claims a name. GetNickname also serves the mail, ranking and session code.
 */
#include "server/handlers/Handlers.h"
#include "server/support/Words.h"

namespace Kel::Server::Profiles {

namespace {

constexpr std::array<std::string_view, 8> COUNTRIES{"KR", "JP", "ID", "TH", "ES", "PT", "CN", "US"};
constexpr size_t MAX_PUSH_TOKEN_BYTES = 512;

// Reads the newest ForbiddenWord chart on each call, so a newly stored one counts at once. Without
// such a chart nothing is forbidden.
bool HasForbiddenWord(Database& _db, const std::string& _nickname)
{
    const auto chart = _db.SelectValue<std::string>(
        "SELECT body FROM charts WHERE name = 'ForbiddenWord' ORDER BY file_id DESC LIMIT 1");
    if (!chart)
        return false;
    // A word is matched anywhere inside the nickname, with case counting. Empty cells are skipped
    // because an empty word is found in any text, and one of them would refuse every name.
    const Json words = Json::parse(*chart);
    for (const Json& row : words.at("rows"))
        for (const Json& cell : row)
            if (const std::string word = cell.at("S"); !word.empty() && _nickname.find(word) != std::string::npos)
                return true;
    return false;
}

std::string GetValidNickname(const Context& _context)
{
    // An empty name has an error code of its own, so it is tested before the general check.
    std::string nickname = GetText(_context.body, "nickname");
    if (nickname.empty())
        throw Refusal(400, "UndefinedParameterException", "undefined nickname");
    if (!IsValidNickname(nickname) || HasForbiddenWord(_context.db, nickname))
        throw Refusal::BadParameter("bad nickname");
    return nickname;
}

std::optional<int64_t> FindOwner(Database& _db, const std::string& _nickname)
{
    return _db.SelectValue<int64_t>("SELECT account FROM nicknames WHERE nickname = ?", _nickname);
}

} // namespace

Json UserInfo(Context& _context)
{
    Database& db = _context.db;
    // An aggregate without GROUP BY yields a row even when no other installation has written, so
    // there is one to dereference. A time of 0 becomes an empty "otherWriteAt".
    const Time otherWrite =
        *db.SelectValue<Time>("SELECT max(written_at) FROM writers WHERE account = ? AND installation <> ?",
                              _context.account, _context.installation);
    return {{"row",
             {{"gamerId", *db.SelectValue<std::string>("SELECT gamer_id FROM accounts WHERE id = ?", _context.account)},
              {"nickname", GetNickname(db, _context.account)},
              {"otherWriteAt", otherWrite ? ToIso(otherWrite) : ""}}}};
}

Json CheckNickname(Context& _context)
{
    // The caller's own name is free, so that a registration whose reply was lost can be repeated.
    if (FindOwner(_context.db, GetValidNickname(_context)).value_or(_context.account) != _context.account)
        throw Refusal::Duplicated("Duplicated nickname");
    return Json::object();
}

Json SetNickname(Context& _context)
{
    const std::string nickname = GetValidNickname(_context);
    // The old name goes first, so that an account can register its own name again without a
    // conflict.
    _context.db.Execute("DELETE FROM nicknames WHERE account = ?", _context.account);
    // The insert settles who gets the name, since another player may have taken it after
    // CheckNickname called it free. The old name is deleted by then and outlives this refusal only
    // through a rollback.
    if (!_context.db.Execute("INSERT INTO nicknames VALUES (?, ?) ON CONFLICT DO NOTHING", nickname, _context.account))
        throw Refusal::Duplicated("Duplicated nickname");
    return {{"nickname", nickname}};
}

Json FindUser(Context& _context)
{
    const std::string nickname = GetText(_context.body, "nickname");
    const auto owner = FindOwner(_context.db, nickname);
    if (!owner)
        throw Refusal::NotFound("gamer not found");
    // "inDate" is the account id, which UserRank accepts as "user".
    return {{"row", {{"inDate", std::to_string(*owner)}, {"nickname", nickname}}}};
}

Json SetCountry(Context& _context)
{
    const std::string country = GetText(_context.body, "country");
    if (std::ranges::count(COUNTRIES, country) == 0)
        throw Refusal::BadParameter("bad country");
    _context.db.Execute("UPDATE accounts SET country = ? WHERE id = ?", country, _context.account);
    return Json::object();
}

Json SetPushToken(Context& _context)
{
    _context.db.Execute("UPDATE accounts SET push_token = ? WHERE id = ?",
                        GetText(_context.body, "token", MAX_PUSH_TOKEN_BYTES), _context.account);
    return Json::object();
}

// An account without a name gives an empty text, which UpdateScore relies on to refuse unnamed
// players.
std::string GetNickname(Database& _db, int64_t _account)
{
    return _db.SelectValue<std::string>("SELECT nickname FROM nicknames WHERE account = ?", _account).value_or("");
}

} // namespace Kel::Server::Profiles
