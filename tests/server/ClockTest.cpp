#include "server/ServiceTest.h"

namespace Kel::Server {

KEL_SERVICE_SUITE(Clock)

using Protocol::Op::SERVER_TIME;
using Protocol::Op::WITHDRAW;

// Inside the game the service runs on the device's clock, which a player can set anywhere. A clock found behind a time
// already served was set back: what the service stamped ahead is moved back once, by as much, and runs on from there.
TEST_P(Clock, WhatADeviceClockStampedAheadRunsOnFromWhereItWasOnceSetBack)
{
    Service device(m_database.Url(), eDurability::crash, {}, eClock::device);
    const auto at = [&](const char* _time) {
        m_now = *ParseIso(_time);
        return Ask({}, SERVER_TIME, Json::object(), &device);
    };
    const auto signIn = [&](Player& _player, bool _isNew = false) {
        _player.accessToken.clear();
        const Protocol::Reply reply =
            device.Handle({std::string(Protocol::Op::GUEST_SIGN_IN), Json{{"id", _player.id},
                                                                          {"secret", _player.secret},
                                                                          {"isNew", _isNew},
                                                                          {"installation", _player.installation}}
                                                                         .dump()},
                          m_now);
        _player.accessToken = Json::parse(reply.body).value("accessToken", "");
        return Answer{reply.status, Json::parse(reply.body)};
    };
    const auto withdraw = [&](Player& _player) {
        EXPECT_EQ(
            device.Handle({std::string(WITHDRAW), Json{{"graceHours", 168}}.dump(), _player.accessToken}, m_now).status,
            200);
    };

    Player early, late;
    at("2027-01-04T09:00:00Z");
    EXPECT_EQ(signIn(early, true).status, 201);
    EXPECT_EQ(signIn(late, true).status, 201);
    at("2028-01-04T09:00:00Z");
    signIn(early);
    withdraw(early);
    Admin().SendMail({.items = {"dia:1"}});
    Admin().SendMail({.items = {"dia:2"}, .sentAt = *ParseIso("2028-02-01T00:00:00Z")});

    // Right again: the withdrawal has its seven days from now. The operator's mail keeps the times that the operator's
    // own clock gave it.
    at("2027-01-05T09:00:00Z");
    Database& db = device.GetDatabase();
    const auto goneAt = [&] { return db.SelectValue<Time>("SELECT max(gone_at) FROM accounts"); };
    EXPECT_EQ(goneAt(), *ParseIso("2027-01-12T09:00:00Z"));
    EXPECT_EQ(db.Select<Time>("SELECT sent_at FROM mails ORDER BY id"),
              (std::vector<std::tuple<Time>>{*ParseIso("2028-01-04T09:00:00Z"), *ParseIso("2028-02-01T00:00:00Z")}));
    EXPECT_LE(db.SelectValue<Time>("SELECT max(expires_at) FROM tokens WHERE kind = 'access'"), m_now + DAY);

    // The next set-back is found as its own: the service no longer holds a year ahead as its latest time.
    at("2027-01-06T09:00:00Z");
    signIn(late);
    withdraw(late);
    at("2027-01-05T12:00:00Z");
    EXPECT_EQ(goneAt(), *ParseIso("2027-01-12T12:00:00Z"));

    at("2027-01-12T10:00:00Z");
    EXPECT_EQ(signIn(early).Summary(), "410 Gone user");
    EXPECT_EQ(db.SelectValue<int64_t>("SELECT count(*) FROM accounts WHERE is_erased = 1"), 1);
    at("2027-01-12T13:00:00Z");
    EXPECT_EQ(signIn(late).Summary(), "410 Gone user");

    // A server's own clock rules, and is never taken as set back.
    m_now = *ParseIso("2027-01-01T09:00:00Z");
    Ask({}, SERVER_TIME);
    EXPECT_EQ(db.SelectValue<int64_t>("SELECT count(*) FROM mails WHERE sent_at > ?", m_now), 2);
}

// Within one boot the device's boot clock tells how much time really passed: a clock behind for a while and then put
// right, or ahead and back, leaves every span that the service stamped as long as it really ran. Across a reboot only
// a set-back is found. The times that the operator set never move.
TEST_P(Clock, WithinOneBootAClockMovedEitherWayLeavesEverySpanAsLongAsItReallyRan)
{
    BootTime boot;
    // A launch of the game: a service of its own, on the database that the device keeps.
    std::optional<Service> device;
    const auto at = [&](const char* _boot, const char* _time, Time _sinceBoot) {
        if (boot.id != _boot)
            device.reset();
        boot = {_boot, _sinceBoot};
        m_now = *ParseIso(_time);
        if (!device)
            device.emplace(m_database.Url(), eDurability::crash, LogLimits{}, eClock::device, [&] { return boot; });
        return Ask({}, SERVER_TIME, Json::object(), &*device);
    };
    Database& db = m_service.GetDatabase();
    const auto goneAt = [&] { return db.SelectValue<Time>("SELECT gone_at FROM accounts WHERE is_erased = 0"); };
    const auto mails = [&] { return db.Select<Time, Time>("SELECT sent_at, expires_at FROM mails ORDER BY id"); };
    const auto signIn = [&](Player& _player) {
        return Ask(_player, Protocol::Op::GUEST_SIGN_IN,
                   {{"id", _player.id}, {"secret", _player.secret}, {"installation", _player.installation}}, &*device);
    };

    Player player;
    at("first", "2027-01-04T09:00:00Z", HOUR);
    const Answer joined =
        Ask(player, Protocol::Op::GUEST_SIGN_IN,
            {{"id", player.id}, {"secret", player.secret}, {"isNew", true}, {"installation", player.installation}},
            &*device);
    player.accessToken = joined.body.value("accessToken", "");
    EXPECT_EQ(Ask(player, WITHDRAW, {{"graceHours", 168}}, &*device).status, 200);
    Operator(db, m_now).SendMail({.items = {"dia:1"}});
    const auto sent = mails();

    // A device whose clock is a week behind as it boots, and an hour later is right again.
    at("second", "2026-12-28T09:00:00Z", 0);
    at("second", "2027-01-04T10:00:00Z", HOUR);
    EXPECT_EQ(goneAt(), *ParseIso("2027-01-11T09:00:00Z"));
    EXPECT_EQ(mails(), sent) << "the operator's mail";
    at("second", "2027-01-11T08:00:00Z", 7 * DAY - HOUR);
    EXPECT_EQ(goneAt(), *ParseIso("2027-01-11T09:00:00Z")) << "kept until its seven days";
    at("second", "2027-01-11T09:30:00Z", 7 * DAY + 30 * 60 * SECOND);
    EXPECT_EQ(signIn(player).Summary(), "410 Gone user");

    // A day ahead and back within one boot: the other's token runs its own time, and a drift of the boot clock of a
    // second an hour moves nothing.
    Player other;
    at("third", "2027-01-12T09:00:00Z", 0);
    EXPECT_EQ(Ask(other, Protocol::Op::GUEST_SIGN_IN,
                  {{"id", other.id}, {"secret", other.secret}, {"isNew", true}, {"installation", other.installation}},
                  &*device)
                  .status,
              201);
    const auto expiries = [&] {
        return db.Select<Time>(
            "SELECT expires_at FROM tokens WHERE account = (SELECT max(id) FROM accounts) ORDER BY expires_at");
    };
    const auto issued = expiries();
    at("third", "2027-01-13T10:00:00Z", HOUR);
    at("third", "2027-01-12T11:00:00Z", 2 * HOUR);
    EXPECT_EQ(expiries(), issued);
    at("third", "2027-01-12T21:00:01Z", 12 * HOUR - 11 * SECOND);
    EXPECT_EQ(expiries(), issued) << "a drift taken for a move";

    // Set ahead across a reboot, then back: a time that the operator set is never moved.
    at("fourth", "2028-01-04T09:00:00Z", 0);
    Operator(db, m_now).SendMail({.items = {"dia:2"},
                                  .sentAt = *ParseIso("2027-06-01T00:00:00Z"),
                                  .expiresAt = *ParseIso("2027-06-08T00:00:00Z")});
    at("fifth", "2027-01-05T09:00:00Z", 0);
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(std::get<0>(mails().back()), *ParseIso("2027-06-01T00:00:00Z"));
    EXPECT_EQ(std::get<1>(mails().back()), *ParseIso("2027-06-08T00:00:00Z"));
}

} // namespace Kel::Server
