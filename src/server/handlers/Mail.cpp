/*
 * Lists a player's waiting mail, pays out mail and coupons, and stores new letters. FindWaiting
 * alone decides what can be received, so the list and both mail payments agree on it. The three
 * paying handlers only name an operation and a pay function; PayOnce looks for a receipt, runs the
 * function and keeps its reply. The pay functions write before they may refuse, so a handler's
 * statements need to stand or fall together in one transaction.
 */
#include "server/handlers/Handlers.h"
#include "server/protocol/Secrets.h"

#include <fmt/format.h>

namespace Kel::Server::Mail {

namespace {

// Bounds the list alone: the paying handlers pass no limit to FindWaiting, so they also reach mail
// that the list had no room for.
constexpr int64_t MAX_LIST_SIZE = 10;

// The row id travels beside the letter because List gives it out as "inDate", and PayMail takes it
// back under that name.
struct Waiting {
    int64_t id;
    Letter letter;
};

/// The caller's mail of the kind asked for that can be received now, oldest first.
std::vector<Waiting> FindWaiting(Context& _context, int64_t _limit = INT64_MAX)
{
    // A mail stored under a third kind would be found by no handler here.
    const std::string kind = GetText(_context.body, "kind");
    if (kind != "admin" && kind != "rank")
        throw Refusal::BadParameter("bad kind");

    std::vector<Waiting> waiting;
    // Account 0 addresses everybody: one row in mails serves all players, and received_mails
    // records who has had it. A mail counts from the very moment of sent_at, and no longer at
    // expires_at. The letter built here carries the caller's account even where the row holds 0.
    for (const auto& [id, title, author, content, items, sentAt, expiresAt] :
         _context.db.Select<int64_t, std::string, std::string, std::string, std::string, Time, Time>(
             "SELECT id, title, author, content, items, sent_at, expires_at FROM mails "
             "WHERE account IN (0, ?) AND kind = ? AND sent_at <= ? AND expires_at > ? "
             "AND id NOT IN (SELECT mail FROM received_mails WHERE account = ?) ORDER BY sent_at, id LIMIT ?",
             _context.account, kind, _context.now, _context.now, _context.account, _limit))
        waiting.push_back(
            {id, {kind, _context.account, title, author, content, Json::parse(items), sentAt, expiresAt}});
    return waiting;
}

// Takes only what FindWaiting returned, since it checks nothing itself. The mail row stays, as one
// for account 0 may still wait for others; the row added here is what hides it from this account.
Json Take(Context& _context, const Waiting& _mail)
{
    _context.db.Execute("INSERT INTO received_mails VALUES (?, ?)", _context.account, _mail.id);
    return _mail.letter.items;
}

/// Pays once. The same request again gets the same reply, since the first may never have arrived. A request id is the
/// client's to choose, so it names a receipt only together with the operation that used it.
Json PayOnce(Context& _context, std::string_view _operation, Handler* _pay)
{
    const std::string requestId =
        fmt::format("{} {}", _operation, GetHex(_context.body, "requestId", Protocol::ID_BYTES));
    // Housekeeping drops receipts after seven days. A repeat later than that runs the pay function
    // again, and then received_mails and used_coupons are what prevent a second payment.
    if (const auto earlier = _context.db.SelectValue<std::string>(
            "SELECT reply FROM receipts WHERE account = ? AND request_id = ?", _context.account, requestId))
        return Json::parse(*earlier);

    // A refusal leaves this function before the receipt is written, so only successes are
    // remembered and a refused request can be tried again under the same id.
    Json reply = _pay(_context);
    _context.db.Execute("INSERT INTO receipts VALUES (?, ?, ?, ?)", _context.account, requestId, reply.dump(),
                        _context.now);
    return reply;
}

Json PayMail(Context& _context)
{
    // The id is sought among the waiting mails rather than in the table, so one that is expired,
    // received already, of the other kind or another player's ends in the same refusal.
    const int64_t id = GetKey(_context.body, "inDate");
    for (const Waiting& mail : FindWaiting(_context))
        if (mail.id == id)
            return {{"postItems", Take(_context, mail)}};
    throw Refusal::NotFound("post not found");
}

Json PayAllMail(Context& _context)
{
    // Each mail adds its whole item list as one element: two mails with one item each give two
    // inner lists, where PayMail gives the single list itself.
    Json items = Json::array();
    for (const Waiting& mail : FindWaiting(_context))
        items.push_back(Take(_context, mail));
    if (items.empty())
        throw Refusal::NotFound("post not found");
    return {{"postItems", std::move(items)}};
}

Json PayCoupon(Context& _context)
{
    const std::string code = GetText(_context.body, "code", 4 * MAX_KEY_BYTES);
    // Checking and taking a use are one statement, so the last use cannot go to two players: the
    // second finds uses_left at 0 and gets no row back.
    const auto items = _context.db.SelectValue<std::string>("UPDATE coupons SET uses_left = uses_left - 1 WHERE code = "
                                                            "? AND uses_left > 0 AND expires_at > ? RETURNING items",
                                                            code, _context.now);
    // No inserted row means that this account has used the code before. The use was taken off
    // above by then, so the refusal counts on the update being rolled back.
    if (!items ||
        !_context.db.Execute("INSERT INTO used_coupons VALUES (?, ?) ON CONFLICT DO NOTHING", _context.account, code))
        throw Refusal::NotFound("coupon not found");
    return {{"itemObject", Json::parse(*items)}};
}

} // namespace

Json List(Context& _context)
{
    const std::string nickname = Profiles::GetNickname(_context.db, _context.account);
    Json list = Json::array();
    for (const auto& [id, letter] : FindWaiting(_context, GetInteger(_context.body, "limit", 1, MAX_LIST_SIZE)))
        list.push_back({{"title", letter.title},
                        {"author", letter.author},
                        {"content", letter.content},
                        {"nickname", nickname},
                        {"inDate", std::to_string(id)},
                        {"expirationDate", ToIso(letter.expiresAt)},
                        {"reservationDate", ToIso(letter.sentAt)},
                        {"sentDate", ToIso(letter.sentAt)},
                        {"items", letter.items}});
    return {{"postList", std::move(list)}};
}

Json Receive(Context& _context)
{
    return PayOnce(_context, Protocol::Op::RECEIVE_MAIL, &PayMail);
}

Json ReceiveAll(Context& _context)
{
    return PayOnce(_context, Protocol::Op::RECEIVE_ALL_MAIL, &PayAllMail);
}

Json RedeemCoupon(Context& _context)
{
    return PayOnce(_context, Protocol::Op::REDEEM_COUPON, &PayCoupon);
}

// A letter with sentAt in the future can be stored now and stays hidden until then.
void Post(Database& _db, const Letter& _letter)
{
    _db.Execute("INSERT INTO mails (kind, account, title, author, content, items, sent_at, expires_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                _letter.kind, _letter.account, _letter.title, _letter.author, _letter.content, _letter.items.dump(),
                _letter.sentAt, _letter.expiresAt);
}

} // namespace Kel::Server::Mail
