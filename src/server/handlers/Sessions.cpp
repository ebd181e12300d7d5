#include "server/handlers/Handlers.h"
#include "server/protocol/Secrets.h"
#include "server/support/Words.h"

namespace Kel::Server::Sessions {

namespace {

using Protocol::Hash;
using Protocol::ID_BYTES;
using Protocol::RandomHex;
using Protocol::SECRET_BYTES;

/// Clients renew after eight hours.
constexpr Time ACCESS_LIFETIME = 24 * HOUR;
constexpr Time REFRESH_LIFETIME = 365 * DAY;
constexpr int64_t MAX_GRACE_HOURS = 168;
constexpr const char* GUEST = "guest";

struct Identity {
    std::string provider;
    std::string subject;
    std::string secretHash;
};

/// The stand-in providers hand out a random secret as their token, so whoever shows it is its owner. A real provider's
/// token would be checked here, and its user id become the subject.
Identity VerifyProviderToken(const Json& _body)
{
    const std::string provider = "provider" + std::to_string(GetInteger(_body, "type", 0, 2));
    const std::string hash = Hash(GetHex(_body, "token", SECRET_BYTES));
    return {provider, hash, hash};
}

/// 0 when the identity is new.
int64_t FindAccount(Database& _db, const Identity& _identity)
{
    const auto row = _db.SelectRow<int64_t, std::string>(
        "SELECT account, secret_hash FROM identities WHERE provider = ? AND subject = ?", _identity.provider,
        _identity.subject);
    if (row && std::get<1>(*row) != _identity.secretHash)
        throw Refusal::Unauthorized("bad credential");
    return row ? std::get<0>(*row) : 0;
}

void AddIdentity(Database& _db, const Identity& _identity, int64_t _account)
{
    if (!_db.Execute("INSERT INTO identities VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING", _identity.provider,
                     _identity.subject, _identity.secretHash, _account))
        throw Refusal::Duplicated("Duplicated federationId");
}

/// What the device remembers of its account, when that is of the form that the service gives out. A device that lost
/// its store remembers nothing, and sends nothing.
std::string GetClaim(const Context& _context, const char* _name, bool (*_isValid)(std::string_view))
{
    const Json* claim = FindMember(_context.body, _name);
    return claim && claim->is_string() && _isValid(claim->get_ref<const std::string&>()) ? claim->get<std::string>()
                                                                                         : "";
}

bool IsGamerId(std::string_view _text)
{
    return Protocol::IsHex(_text, ID_BYTES);
}

/// A new account, answered 201. A database begun afresh in place of the game's own damaged one knows nothing of the
/// device's account, whose progress lives on in the device's copies: the first account to sign in to it, when it may
/// be one that existed, is taken back with the gamer id and nickname that the device remembers, and answered 200, so
/// that the device keeps its copies and puts them up. A device that remembers no account lost its copies with it, and
/// starts afresh as a new one.
int64_t CreateAccount(Context& _context, const Identity& _identity, bool _mayHaveExisted)
{
    Database& db = _context.db;
    const bool isTakenBack =
        _mayHaveExisted && !_context.settings.renewedFrom.empty() && FindMember(_context.body, "gamerId") != nullptr;
    std::string gamerId = isTakenBack ? GetClaim(_context, "gamerId", &IsGamerId) : "";
    if (gamerId.empty() || db.SelectRow<int64_t>("SELECT 1 FROM accounts WHERE gamer_id = ?", gamerId))
        gamerId = RandomHex(ID_BYTES);
    const int64_t account = *db.SelectValue<int64_t>(
        "INSERT INTO accounts (gamer_id, created_at) VALUES (?, ?) RETURNING id", gamerId, _context.now);
    AddIdentity(db, _identity, account);
    if (!_context.settings.renewedFrom.empty())
        Settings::Write(db, &Settings::renewedFrom, "");
    if (!isTakenBack) {
        _context.status = 201;
        return account;
    }
    if (const std::string nickname = GetClaim(_context, "nickname", &IsValidNickname); !nickname.empty())
        db.Execute("INSERT INTO nicknames VALUES (?, ?) ON CONFLICT DO NOTHING", nickname, account);
    return account;
}

/// Tells a device whose account was taken back into a new database what happened, and where the old one is kept.
void NoteRenewal(const Context& _context, bool _isCreated, Json& _reply)
{
    if (_isCreated && _context.status == 200)
        _reply["renewedFrom"] = _context.settings.renewedFrom;
}

std::string IssueToken(Context& _context, const char* _kind, int64_t _account, int64_t _session, Time _lifetime)
{
    std::string token = RandomHex(SECRET_BYTES);
    _context.db.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?, ?)", Hash(token), _kind, _account, _session,
                        _context.now + _lifetime);
    return token;
}

struct Standing {
    int64_t account;
    int64_t session;
    std::string installation;
    std::string blockReason;
    Time goneAt;
};

/// The account of a live token, locked. After waiting for the lock, the session is compared again.
std::optional<Standing> FindSession(Context& _context, const char* _kind, std::string_view _token)
{
    const auto row = _context.db.SelectRow<int64_t, int64_t, std::string, std::string, Time>(
        "SELECT a.id, a.session, a.installation, a.block_reason, a.gone_at FROM tokens t "
        "JOIN accounts a ON a.id = t.account AND a.session = t.session "
        "WHERE t.hash = ? AND t.kind = ? AND t.expires_at > ?" +
            _context.db.Lock("a"),
        Hash(_token), _kind, _context.now);
    if (!row)
        return std::nullopt;
    const auto& [account, session, installation, blockReason, goneAt] = *row;
    return Standing{account, session, installation, blockReason, goneAt};
}

void Admit(const std::string& _blockReason, bool _isGone)
{
    if (_isGone)
        throw Refusal(410, "GoneResourceException", "Gone user");
    if (!_blockReason.empty())
        throw Refusal(403, _blockReason, "forbidden blocked user");
}

Json StartSession(Context& _context, int64_t _account)
{
    Database& db = _context.db;
    const auto [blockReason, goneAt] = *db.SelectRow<std::string, Time>(
        "SELECT block_reason, gone_at FROM accounts WHERE id = ?" + db.Lock("accounts"), _account);
    Admit(blockReason, goneAt != 0 && goneAt < _context.now);

    // Signing in is also how a withdrawal is cancelled.
    db.Execute("UPDATE accounts SET gone_at = 0, installation = ? WHERE id = ?",
               GetHex(_context.body, "installation", ID_BYTES), _account);
    const int64_t session = EndAll(db, _account);
    return {{"accessToken", IssueToken(_context, "access", _account, session, ACCESS_LIFETIME)},
            {"refreshToken", IssueToken(_context, "refresh", _account, session, REFRESH_LIFETIME)},
            {"inDate", std::to_string(_account)},
            {"nickname", Profiles::GetNickname(db, _account)},
            {"chatServer", _context.settings.chatClosed.empty() ? "y" : "n"}};
}

/// Whether the token is of its account's latest session, and has run out.
bool IsExpiredSession(Context& _context, std::string_view _refreshToken)
{
    return _context.db
        .SelectRow<int64_t>("SELECT 1 FROM tokens t JOIN accounts a ON a.id = t.account AND a.session = t.session "
                            "WHERE t.hash = ? AND t.kind = 'refresh' AND t.expires_at <= ?",
                            Hash(_refreshToken), _context.now)
        .has_value();
}

} // namespace

Json GuestSignIn(Context& _context)
{
    const Identity identity{GUEST, GetHex(_context.body, "id", ID_BYTES),
                            Hash(GetHex(_context.body, "secret", SECRET_BYTES))};
    if (const int64_t account = FindAccount(_context.db, identity))
        return StartSession(_context, account);
    // A key that does not say it is new is taken for one that the service knows.
    const Json* newMark = FindMember(_context.body, "isNew");
    const bool isNew = newMark && *newMark == true;
    if (!isNew && _context.settings.renewedFrom.empty())
        throw Refusal::Unauthorized("bad customId");
    Json reply = StartSession(_context, CreateAccount(_context, identity, !isNew));
    NoteRenewal(_context, true, reply);
    return reply;
}

Json FederatedSignIn(Context& _context)
{
    const Identity identity = VerifyProviderToken(_context.body);
    const int64_t known = FindAccount(_context.db, identity);
    const int64_t account = known ? known : CreateAccount(_context, identity, true);
    Json reply = StartSession(_context, account);
    NoteRenewal(_context, known == 0, reply);

    // The guest key outlives the link until now, in case the device never learned that the link was made.
    _context.db.Execute("DELETE FROM identities WHERE account = ? AND provider = ?", account, GUEST);
    return reply;
}

Json Refresh(Context& _context)
{
    const std::string token = GetText(_context.body, "refreshToken");
    const auto standing = FindSession(_context, "refresh", token);
    if (!standing && IsExpiredSession(_context, token))
        throw Refusal::Unauthorized(Protocol::EXPIRED_REFRESH_TOKEN);
    if (!standing)
        throw Refusal::Unauthorized(Protocol::BAD_REFRESH_TOKEN);
    Admit(standing->blockReason, standing->goneAt != 0);
    return {{"accessToken", IssueToken(_context, "access", standing->account, standing->session, ACCESS_LIFETIME)}};
}

Json Link(Context& _context)
{
    const Identity identity = VerifyProviderToken(_context.body);
    if (FindAccount(_context.db, identity) == _context.account)
        throw Refusal::BadParameter("bad type: linked to this identity already");
    if (_context.db.SelectRow<int64_t>("SELECT 1 FROM identities WHERE account = ? AND provider <> ?", _context.account,
                                       GUEST))
        throw Refusal::BadParameter("bad account: linked to another identity");
    AddIdentity(_context.db, identity, _context.account);
    return Json::object();
}

Json SignOut(Context& _context)
{
    EndAll(_context.db, _context.account);
    return Json::object();
}

Json Withdraw(Context& _context)
{
    const Time goneAt = _context.now + GetInteger(_context.body, "graceHours", 0, MAX_GRACE_HOURS) * HOUR;
    _context.db.Execute("UPDATE accounts SET gone_at = ? WHERE id = ?", goneAt, _context.account);
    return Json::object();
}

void Authenticate(Context& _context, std::string_view _accessToken)
{
    const auto standing = FindSession(_context, "access", _accessToken);
    if (!standing || standing->goneAt != 0)
        throw Refusal::Unauthorized(Protocol::BAD_ACCESS_TOKEN);
    if (!standing->blockReason.empty())
        throw Refusal(403, "ForbiddenException", "Forbidden Active User: " + standing->blockReason);
    _context.account = standing->account;
    _context.installation = standing->installation;
}

int64_t EndAll(Database& _db, int64_t _account)
{
    const auto session =
        _db.SelectValue<int64_t>("UPDATE accounts SET session = session + 1 WHERE id = ? RETURNING session", _account);
    _db.Execute("DELETE FROM tokens WHERE account = ?", _account);
    return *session;
}

void MendSetBack(Database& _db, Time _now, Time _back)
{
    // These hold an end, fixed when they were made: one beyond the longest that they are given was made ahead.
    for (const auto& [kind, lifetime] : {std::pair{"access", ACCESS_LIFETIME}, {"refresh", REFRESH_LIFETIME}})
        _db.Execute("UPDATE tokens SET expires_at = expires_at - ? WHERE kind = ? AND expires_at > ?", _back, kind,
                    _now + lifetime);
    _db.Execute("UPDATE accounts SET gone_at = gone_at - ? WHERE gone_at > ?", _back, _now + MAX_GRACE_HOURS * HOUR);
}

void MendMove(Database& _db, Time _moved)
{
    _db.Execute("UPDATE tokens SET expires_at = expires_at + ?", _moved);
    _db.Execute("UPDATE accounts SET gone_at = gone_at + ? WHERE gone_at > 0 AND is_erased = 0", _moved);
}

} // namespace Kel::Server::Sessions
