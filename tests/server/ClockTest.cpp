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

    // Right again: the withdrawal has its seven days from now, the mail its week, the mail put off its own day.
    at("2027-01-05T09:00:00Z");
    Database& db = device.GetDatabase();
    const auto goneAt = [&] { return db.SelectValue<Time>("SELECT max(gone_at) FROM accounts"); };
    EXPECT_EQ(goneAt(), *ParseIso("2027-01-12T09:00:00Z"));
    EXPECT_EQ(db.Select<Time>("SELECT sent_at FROM mails ORDER BY id"),
              (std::vector<std::tuple<Time>>{*ParseIso("2027-01-05T09:00:00Z"), *ParseIso("2028-02-01T00:00:00Z")}));
    EXPECT_EQ(db.SelectValue<Time>("SELECT min(expires_at) FROM mails"), *ParseIso("2027-01-12T09:00:00Z"));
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

} // namespace Kel::Server
