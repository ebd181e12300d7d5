#include "ServiceTest.h"
#include "server/Dispatcher.h"

#include <fstream>
#include <future>

namespace Kel::Server {

using namespace Protocol;

/// A server's file with a player and a saved row, whose table of saved rows is then spoiled where no open reads.
class Damage : public ServiceTest {
protected:
    static constexpr int PAGE_BYTES = 4096;

    void SetUp() override
    {
        m_player = Join("Nightjar");
        Get(m_player, Op::INSERT_ROW, {{"table", "Item"}, {"columns", {{"data", "sword"}}}});
    }

    bool IsSqlite() const { return GetParam() == "SQLite"; }

    void SpoilRows()
    {
        Database& database = m_service.GetDatabase();
        const auto root = database.SelectValue<int64_t>("SELECT rootpage FROM sqlite_schema WHERE name = 'game_rows'");
        database.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        std::fstream file(m_database.Url(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((*root - 1) * PAGE_BYTES);
        file << std::string(8, '\xa5');
    }

    std::string Bytes() const
    {
        std::ifstream file(m_database.Url(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static Answer Ask(Dispatcher& _dispatcher, const Player& _player, std::string_view _operation, const Json& _body)
    {
        std::promise<Reply> reply;
        _dispatcher.Submit({std::string(_operation), _body.dump(), _player.accessToken},
                           [&](Reply _reply) { reply.set_value(std::move(_reply)); });
        const Reply answer = reply.get_future().get();
        return {answer.status, Json::parse(answer.body)};
    }

    using ServiceTest::Ask;

    static constexpr std::string_view REFUSED = "503 the service takes no writes until its database is mended";
    const Json m_country{{"country", "KR"}};
    Player m_player;
};

INSTANTIATE_TEST_SUITE_P(, Damage, testing::ValuesIn(GetDatabaseKinds()), [](auto _info) { return _info.param; });

TEST_P(Damage, AServerChecksItsFileWholeAsItStarts)
{
    if (IsSqlite())
        SpoilRows();
    Dispatcher dispatcher(m_database.Url());
    dispatcher.CheckFile(m_database.Url());
    EXPECT_EQ(Ask(dispatcher, m_player, Op::SET_COUNTRY, m_country).Summary(), IsSqlite() ? REFUSED : "200");
    EXPECT_EQ(Ask(dispatcher, m_player, Op::USER_INFO, Json::object()).status, 200);
}

/// PostgreSQL keeps no file of ours.
class DamagedFile : public Damage {};

INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::Values("SQLite"), [](auto _info) { return _info.param; });

TEST_P(DamagedFile, DamageThatARequestMeetsStopsEveryWriteAndLeavesTheReads)
{
    SpoilRows();
    Service served(m_database.Url(), eDurability::crash);
    EXPECT_EQ(Ask(m_player, Op::USER_INFO, Json::object(), &served).status, 200);
    EXPECT_FALSE(served.IsRefusingWrites()) << "nothing has met the damage yet";

    EXPECT_EQ(Ask(m_player, Op::READ_ROWS, {{"table", "Item"}}, &served).status, 500);
    EXPECT_TRUE(served.IsRefusingWrites());
    const std::string spoiled = Bytes();
    EXPECT_EQ(Ask(m_player, Op::SET_COUNTRY, m_country, &served).Summary(), REFUSED);
    const Player stranger;
    const Json newcomer{
        {"id", stranger.id}, {"secret", stranger.secret}, {"installation", stranger.installation}, {"isNew", true}};
    EXPECT_EQ(Ask(stranger, Op::GUEST_SIGN_IN, newcomer, &served).Summary(), REFUSED);
    EXPECT_EQ(Ask(m_player, Op::USER_INFO, Json::object(), &served).status, 200);
    // The hour's housekeeping writes, and waits with the rest.
    m_now += 2 * HOUR;
    EXPECT_EQ(Ask(m_player, Op::USER_INFO, Json::object(), &served).status, 200);
    EXPECT_EQ(Bytes(), spoiled);
}

TEST_P(DamagedFile, ALargeOneIsCheckedBesideServing)
{
    // Some 70 MB of logs, more than the start waits for.
    m_service.GetDatabase().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 17000) "
        "INSERT INTO game_logs (account, type, logged_at, cells) SELECT 0, 'x', i, hex(randomblob(2000)) FROM n");
    SpoilRows();
    Dispatcher dispatcher(m_database.Url());
    dispatcher.CheckFile(m_database.Url());
    std::string summary;
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         summary != REFUSED && std::chrono::steady_clock::now() < giveUp;
         std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        summary = Ask(dispatcher, m_player, Op::USER_INFO, Json::object()).status == 200
                      ? Ask(dispatcher, m_player, Op::SET_COUNTRY, m_country).Summary()
                      : "a read failed";
    EXPECT_EQ(summary, REFUSED);
}

} // namespace Kel::Server
