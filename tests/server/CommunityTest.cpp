#include "server/ServiceTest.h"

#include <thread>

namespace Kel::Server {

using namespace Protocol;

namespace {

const Json GHOST_TOMB{{"uuid", "rank-RankingGhostTomb"}};

Json WithRequestId(Json _body)
{
    _body["requestId"] = RandomHex(ID_BYTES);
    return _body;
}

std::string ListOf(const Json& _rows, const char* _member)
{
    std::string list;
    for (const Json& row : _rows)
        list += (list.empty() ? "" : " ") + row[_member].get<std::string>();
    return list;
}

} // namespace

class Community : public ServiceTest {
protected:
    int Score(const Player& _player, Json _score)
    {
        m_now += SECOND;
        Json body = MakeUpdate(_player, "RankingGhostTomb", {{"score", _score}, {"playerinfo", "{}"}});
        body.update(GHOST_TOMB);
        return Ask(_player, Op::UPDATE_SCORE, body).status;
    }

    /// Each player asks a server of its own, all at once. Returns how many succeeded.
    int Race(const std::vector<Player>& _players, std::string_view _operation, const Json& _body)
    {
        std::atomic<int> successes = 0;
        std::vector<std::jthread> threads;
        for (const Player& player : _players)
            threads.emplace_back([&] {
                Service server(m_database.Url(), eDurability::crash);
                const int status = Ask(player, _operation, WithRequestId(_body), &server).status;
                EXPECT_THAT(status, testing::AnyOf(200, 404));
                successes += status == 200;
            });
        threads.clear();
        return successes;
    }
};
INSTANTIATE_TEST_SUITE_P(, Community, testing::ValuesIn(GetDatabaseKinds()), [](auto _info) { return _info.param; });

TEST_P(Community, RanksKeepTheBetterScoreAndPutTheEarlierFirst)
{
    const Player late = Join("Late");
    const Player early = Join("Early");
    const Player best = Join("Best");
    const Player idle = Join("Idle");
    Score(early, 50);
    Score(late, 50);
    Score(best, 9007199254740991);
    Score(best, 3);
    Score(idle, 0);

    const Json top = Get(idle, Op::TOP_RANKS, GHOST_TOMB)["rows"];
    EXPECT_EQ(ListOf(top, "nickname"), "Best Early Late");
    EXPECT_EQ(ListOf(top, "score"), "9007199254740991 50 50");
    EXPECT_EQ(ListOf(Get(late, Op::USER_RANK, GHOST_TOMB)["rows"], "rank"), "3");
    EXPECT_EQ(Ask(idle, Op::USER_RANK, GHOST_TOMB).Summary(), "404 userRank not found");
}

TEST_P(Community, AScoreIsTakenOnlyFromANamedPlayerAndWithinItsBoardsCeiling)
{
    const Player player = Join("Nightjar");
    EXPECT_EQ(Score(player, 1.7976931348623157e308), 400);
    EXPECT_EQ(Score(player, 1e50), 200);
    EXPECT_EQ(Score(player, 1.0000001e50), 400);

    Admin().SetScoreCeiling("RankingGhostTomb", 1e19);
    // Whole numbers, as the JSON reader takes them apart into signed, unsigned and floating point.
    char name = 'a';
    for (const auto& [score, status] : {std::pair{"9000000000000000000", 200},
                                        {"9223372036854775808", 200},
                                        {"10000000000000000000", 200},
                                        {"18446744073709551615", 400},
                                        {"18446744073709551616", 400},
                                        {"-1", 400}})
        EXPECT_EQ(Score(Join(std::string("Score") + name++), Json::parse(score)), status) << score;
    EXPECT_THROW(Admin().SetScoreCeiling("RankingNowhere", 1), std::invalid_argument);
    EXPECT_THROW(Admin().SetScoreCeiling("RankingStage", -1), std::invalid_argument);

    Player guest;
    SignIn(guest, true);
    EXPECT_EQ(Score(guest, 5), 400);
    EXPECT_EQ(ListOf(Get(player, Op::TOP_RANKS, GHOST_TOMB)["rows"], "nickname"), "Nightjar Scorec Scoreb Scorea");
}

TEST_P(Community, TheGhostTombIsSettledOnceByWhicheverServerComesFirst)
{
    Admin().SetTiers({"1-1:900", "0-0:10"});
    const Player first = Join("First");
    const Player second = Join("Second");
    Score(first, 9);
    Score(second, 5);

    m_now = *ParseIso("2027-01-04T19:00:00Z");
    EXPECT_EQ(Race({first, second, first, second}, Op::RECEIVE_ALL_MAIL, {{"kind", "admin"}}), 0);
    EXPECT_EQ(Score(first, 20), 428);
    for (const auto& [player, dia] : {std::pair{first, "900"}, {second, "10"}}) {
        const Json mail = Get(player, Op::LIST_MAIL, {{"kind", "rank"}, {"limit", 10}})["postList"];
        ASSERT_EQ(mail.size(), 1u);
        EXPECT_EQ(ListOf(mail[0]["items"], "itemCount"), dia);
    }
    const Json reset = Get(first, Op::USER_RANK, GHOST_TOMB)["rows"];
    EXPECT_EQ(ListOf(reset, "rank") + ListOf(reset, "score"), "00");

    m_now += HOUR;
    EXPECT_EQ(Score(first, 2), 200);
    EXPECT_EQ(ListOf(Get(first, Op::TOP_RANKS, GHOST_TOMB)["rows"], "score"), "2");
}

TEST_P(Community, MailPaysOnceAndRepeatsALostReply)
{
    const Player guest = Join("Nightjar");
    Join("Other");
    for (int count = 0; count < 12; ++count)
        Admin().SendMail({.title = "Gift", .items = {"dia:5", "105:1"}});
    Admin().SendMail({.player = "Other", .items = {"dia:1"}});
    Admin().SendMail({.items = {"dia:1"}, .sentAt = m_now + HOUR});
    Admin().SendMail({.items = {"dia:1"}, .sentAt = m_now - HOUR, .expiresAt = m_now});

    const Json list = Get(guest, Op::LIST_MAIL, {{"kind", "admin"}, {"limit", 10}})["postList"];
    EXPECT_EQ(list.size(), 10u);
    const Json receipt = WithRequestId({{"kind", "admin"}, {"inDate", list[0]["inDate"]}});
    const Json items = Get(guest, Op::RECEIVE_MAIL, receipt);
    EXPECT_EQ(items["postItems"].dump(),
              R"([{"item":{"item_id":"dia"},"itemCount":"5"},{"item":{"equip_id":"105"},"itemCount":"1"}])");
    EXPECT_EQ(Get(guest, Op::RECEIVE_MAIL, receipt), items);
    EXPECT_EQ(Ask(guest, Op::RECEIVE_MAIL, WithRequestId(receipt)).Summary(), "404 post not found");

    EXPECT_EQ(Race({guest, guest, guest}, Op::RECEIVE_MAIL, {{"kind", "admin"}, {"inDate", list[1]["inDate"]}}), 1);
    EXPECT_EQ(Get(guest, Op::RECEIVE_ALL_MAIL, WithRequestId({{"kind", "admin"}}))["postItems"].size(), 10u);
}

TEST_P(Community, ACouponHoldsItsLimitAcrossServers)
{
    Admin().AddCoupon({.code = "MOON", .items = {"ruby:7"}, .useLimit = 3});
    Admin().AddCoupon({.code = "OLD", .items = {"ruby:7"}, .expiresAt = m_now});
    const Player guest = Join("Nightjar");
    EXPECT_EQ(Race({guest, guest}, Op::REDEEM_COUPON, {{"code", "MOON"}}), 1);
    EXPECT_EQ(Race({Join("Aa"), Join("Bb"), Join("Cc"), Join("Dd")}, Op::REDEEM_COUPON, {{"code", "MOON"}}), 2);
    EXPECT_EQ(Ask(guest, Op::REDEEM_COUPON, WithRequestId({{"code", "OLD"}})).status, 404);
}

TEST_P(Community, ARequestIdAnswersOnlyTheOperationThatUsedIt)
{
    Admin().SendMail({.items = {"dia:5"}});
    Admin().AddCoupon({.code = "MOON", .items = {"ruby:7"}});
    const Player guest = Join("Nightjar");
    const std::string mail = Get(guest, Op::LIST_MAIL, {{"kind", "admin"}, {"limit", 10}})["postList"][0]["inDate"];
    const Json receipt = WithRequestId({{"kind", "admin"}, {"inDate", mail}});
    Get(guest, Op::RECEIVE_MAIL, receipt);

    Json coupon = {{"code", "MOON"}, {"requestId", receipt["requestId"]}};
    EXPECT_EQ(Get(guest, Op::REDEEM_COUPON, coupon)["itemObject"].dump(),
              R"([{"item":{"item_id":"ruby"},"itemCount":"7"}])");
    EXPECT_EQ(Get(guest, Op::REDEEM_COUPON, coupon)["itemObject"].size(), 1u);
    EXPECT_EQ(Ask(guest, Op::RECEIVE_ALL_MAIL, {{"kind", "admin"}, {"requestId", receipt["requestId"]}}).Summary(),
              "404 post not found");
}

TEST_P(Community, TheOperatorCannotEnterWhatTheGameWouldSkip)
{
    for (const char* item : {"none:1", "max:1", "treasure_box:1", "equip:1", "relic:1", "126:1", "dia:0", "dia:-1",
                             "dia", "dia:1e999", "dia:lots"})
        EXPECT_THROW(Admin().SendMail({.items = {item}}), std::invalid_argument) << item;
    EXPECT_THROW(Admin().PublishChart("ShopEvent", R"([{"shop_id":1,"start_date":"2027-01-01","expiration_date":""}])"),
                 std::invalid_argument);
    for (const char* link : {"file:///etc/passwd", "https://kel.example/a b", "mailto:\tguild@kel.example"})
        EXPECT_THROW(Admin().PublishNotice({.linkUrl = link}), std::invalid_argument) << link;
    EXPECT_NO_THROW(Admin().PublishNotice({.linkUrl = "mailto:guild@kel.example"}));
    EXPECT_THROW(Admin().SetTiers({"1-5:10", "3-9:5"}), std::invalid_argument);
    EXPECT_EQ(Get(Join("Nightjar"), Op::RANK_REWARDS, GHOST_TOMB)["rows"].size(), 6u);
}

TEST_P(Community, NoticesComeInPagesOfThePublicAndCurrent)
{
    for (const char* title : {"a", "b", "c", "d"})
        Admin().PublishNotice({.title = title});
    Admin().PublishNotice({.isEvent = true, .title = "event"});
    Admin().PublishNotice({.title = "private", .isPrivate = true});
    Admin().PublishNotice({.title = "future", .startsAt = m_now + 1});
    Admin().PublishNotice({.title = "past", .startsAt = m_now - DAY, .endsAt = m_now});

    const Player guest = Join("Nightjar");
    const Json first = Get(guest, Op::LIST_NOTICES, {{"limit", 2}, {"offset", ""}});
    const Json second = Get(guest, Op::LIST_NOTICES, {{"limit", 2}, {"offset", first["lastEvaluatedKey"]}});
    EXPECT_EQ(ListOf(first["rows"], "title") + " " + ListOf(second["rows"], "title"), "d c b a");
    EXPECT_EQ(second["lastEvaluatedKey"], "");
}

TEST_P(Community, ChatTakesTheSenderFromTheSessionAndLimitsTheMessage)
{
    const Player talker = Join("Talker");
    const Json channel{{"group", "AutoPublic"}, {"channel", "AutoPublic-1"}};
    EXPECT_EQ(Ask(talker, Op::CHAT_SEND, {{"message", "early"}}).status, 404);
    Get(talker, Op::CHAT_JOIN, channel);
    Get(talker, Op::CHAT_SEND, {{"message", "안녕"}, {"nickname", "Somebody"}});
    Get(talker, Op::CHAT_SEND, {{"message", "สวัสดี"}});
    for (const std::string& message : {std::string(), std::string(101, 'x'), std::string("a\nb")})
        EXPECT_EQ(Ask(talker, Op::CHAT_SEND, {{"message", message}}).status, 400);

    const Json recent = Get(Join("Listener"), Op::CHAT_JOIN, channel)["messages"];
    EXPECT_EQ(ListOf(recent, "message"), "สวัสดี 안녕");
    EXPECT_EQ(ListOf(recent, "nickname"), "Talker Talker");
}

} // namespace Kel::Server
