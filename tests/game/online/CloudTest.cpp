#include "game/online/cloud/Cloud.h"

#include "engine/device/DeviceStore.h"
#include "game/battle/Game.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillSlot.h"
#include "game/core/Settings.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/online/OnlineTest.h"
#include "game/online/OnlineTexts.h"
#include "game/online/account/PopupAccount.h"
#include "game/online/account/ProviderMgr.h"
#include "game/shell/PopupExit.h"
#include "game/ui/popups/PopupYesNo.h"

namespace Kel {

namespace {

namespace Op = Protocol::Op;

class CloudTest : public OnlineTest {
protected:
    /// Raises the gold of monsters in any battle, which nothing else does for a beginner.
    static constexpr int PASSIVE = 2003;
    static constexpr eStatType PASSIVE_STAT = eStatType::inc_gold_monster;

    /// Nothing in the first minutes of play pays this currency, so it shows which copy of the wallet is in use.
    static int Progress() { return Item::Get(eItemType::dragon_dust).ToInt(); }
    static void SetProgress(int _amount, bool _upload)
    {
        Item::Set("", eItemType::dragon_dust, _amount);
        Item::Save(_upload);
    }

    /// Returns the provider's key.
    std::string Link(const std::string& _key = {})
    {
        Popup::Make<PopupAccount>().Show(nullptr, nullptr);
        Do("run 1\ntap PopupAccount/Google\nrun 1\ntap Key\ntype " + _key + "\ntap SignIn\nrun 1");
        return NetworkMgr::GetToken(eLoginType::Google);
    }
    /// The first minutes of a device, a guest's or one that then links an account.
    void PlayFirstMinutes(const std::string& _device)
    {
        Launch(_device, true);
        Do("enter\nautoplay 300");
        if (_device == "linked")
            Link();
    }

    void EnterWithKey(const std::string& _device, const std::string& _key)
    {
        Launch(_device);
        Do("run 1\ntap Accept\nuntil Title/Google 9\nrun 1\ntap Title/Google\nrun 1\ntap Key\ntype " + _key +
           "\ntap SignIn\nenter");
    }

    static std::vector<BigInteger> ListTotals()
    {
        std::vector<BigInteger> totals;
        for (int stat = 1; stat < ToInt(eStatType::max); ++stat)
            totals.push_back(GameData::GetStatValue(static_cast<eStatType>(stat)));
        return totals;
    }
    /// Compares every total, summed and cached now, with a sum from nothing.
    static void ExpectFreshTotals(std::string_view _when)
    {
        const std::vector<BigInteger> cached = ListTotals();
        GameData::Clear();
        EXPECT_EQ(ListTotals(), cached) << _when;
    }

    void SetServerRow(const char* _cells)
    {
        m_server.Service.GetDatabase().Execute(
            "UPDATE game_rows SET cells = ?, updated_at = updated_at + 100000 WHERE table_name = 'Item'", _cells);
    }
};

TEST_F(CloudTest, TheServerKnowsEverySavingSystem)
{
    EXPECT_THAT(Cloud::GetBooks(), testing::UnorderedElementsAreArray(SaveBook::All()));
}

TEST_F(CloudTest, TheStatTotalsOfLongPlayAreThoseOfAFreshSumAndOfAnEmptyDevice)
{
    Enter();
    const std::string key = Link();
    const std::vector<BigInteger> beginner = ListTotals();
    // Three hours, summed afresh after each half: a change that forgets to mark its totals stale shows where it was.
    std::vector<BigInteger> played;
    for (int half = 1; half <= 6; ++half) {
        Do("autoplay 1800\nenter");
        played = ListTotals();
        GameData::Clear();
        ASSERT_EQ(ListTotals(), played) << "after " << half << " half hours";
    }
    EXPECT_NE(played, beginner);

    Cloud::UploadGameData(nullptr, nullptr);
    Do("run 2");
    EnterWithKey("second", key);
    EXPECT_EQ(ListTotals(), played);
}

TEST_F(CloudTest, WhatWasSavedAfterTheLastUploadSurvivesACrash)
{
    Enter();
    SetProgress(1, true);
    Do("run 2");
    SetProgress(2, false);
    Crash();
    Enter();
    EXPECT_EQ(Progress(), 2);

    // The upload reaches the server after a newer save, and so gets the later time.
    SetProgress(3, true);
    m_server.IsHolding = true;
    Do("run 2");
    SetProgress(4, false);
    Network().PauseSendQueue();
    Do("run 1");
    m_server.IsHolding = false;
    Do("run 0.5");
    Crash();
    Enter();
    EXPECT_EQ(Progress(), 4);
}

TEST_F(CloudTest, ACopyThatWinsTheDownloadReachesTheServerBeforePlay)
{
    Enter();
    const std::string key = Link();
    SetProgress(1, true);
    Do("run 2");
    // Closed before the upload, then started and closed again at once: another device signs in to what it played.
    SetProgress(2, false);
    Crash();
    m_server.Fail(Op::UPDATE_ROWS, 500);
    Launch();
    Do("until PopupOK 20\nback\nuntil Title/Start 20");
    EXPECT_EQ(Progress(), 2);
    Crash();
    EnterWithKey("second", key);
    EXPECT_EQ(Progress(), 2);

    // A copy that the device won only by its own upload's stamp is the server's already, and stays there.
    const int before = m_server.Count(Op::UPDATE_ROWS);
    Crash();
    Launch("second");
    Do("until Title/Start 20");
    EXPECT_EQ(m_server.Count(Op::UPDATE_ROWS), before);
}

TEST_F(CloudTest, ADamagedOrDeletedDeviceCopyComesBackFromTheServer)
{
    Enter();
    SetProgress(7, true);
    Do("run 2");
    for (const char* damage : {"", "not an envelope"}) {
        Item::Save(false);
        DeviceStore::SetString(Item::SAVE_KEY(), damage);
        Crash();
        Enter();
        EXPECT_EQ(Progress(), 7) << damage;
    }

    Crash();
    std::filesystem::remove(m_homes / "first/device.sqlite");
    Enter();
    EXPECT_EQ(Progress(), 7) << "the whole store";
}

TEST_F(CloudTest, ADamagedCopyOfAnySystemFallsBackAloneAndIsNoSignOfAnotherAccount)
{
    Enter();
    const std::string nickname = User::Instance().nickname;
    ASSERT_FALSE(nickname.empty());
    SetProgress(7, true);
    Do("run 2");
    for (const char* damage : {"", "not an envelope"}) {
        SetProgress(8, false);
        User::Save(false);
        DeviceStore::SetString(User::SAVE_KEY(), damage);
        Crash();
        Enter();
        EXPECT_EQ(Progress(), 8) << damage;
        EXPECT_EQ(User::Instance().nickname, nickname) << damage;
    }

    // No damaged copy of any other system is taken for a sign of whose the rest are.
    int newer = 100;
    const Cloud::Books books = Cloud::GetBooks();
    for (const Cloud::Book* book : books) {
        if (book->tableName == "Item")
            continue;
        SetProgress(++newer, false);
        DeviceStore::SetString(book->SaveKey(), "not an envelope");
        Crash();
        Enter();
        EXPECT_EQ(Progress(), newer) << book->tableName;
    }

    // A profile that was read and names someone else still means that the copies are another account's.
    SetProgress(8, true);
    Do("run 2");
    SetProgress(9, false);
    User::Instance().nickname = "Stranger";
    User::Save(false);
    Crash();
    Enter();
    EXPECT_EQ(Progress(), 8);
    EXPECT_EQ(User::Instance().nickname, nickname);
}

TEST_F(CloudTest, ADamagedBuiltInDatabaseIsSetAsideAndTheDeviceBringsTheProgressBack)
{
    // A guest, and a player who linked an account: each signs in to the new file as the same account.
    for (const std::string device : {"guest", "linked"}) {
        SCOPED_TRACE(device);
        PlayFirstMinutes(device);
        SetProgress(7, false);
        const int stage = User::Instance().best_stage;
        const BigInteger gold = Item::Get(eItemType::gold);
        const std::string gamerId = NetworkMgr::GetUserGamerID();
        ASSERT_GT(stage, 1);
        Quit();

        const std::filesystem::path file = m_homes / device / "backend.sqlite";
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        Launch(device, true);
        Do("until PopupOK 30");
        EXPECT_THAT(TopPopupText(), Says(TEXT_SERVICE_RENEWED));
        Do("tap PopupOK/OK\nenter");
        EXPECT_EQ(User::Instance().best_stage, stage);
        EXPECT_GE(Item::Get(eItemType::gold), gold);
        EXPECT_EQ(Progress(), 7) << "saved on the device alone";
        EXPECT_EQ(NetworkMgr::GetUserGamerID(), gamerId);
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1")) << "kept for whoever mends it";

        // The new file holds the account now: the guest's key alone brings it back to an empty device.
        if (device == "guest") {
            SetProgress(8, true);
            Do("run 2");
            Quit();
            std::filesystem::remove(m_homes / device / "device.sqlite");
            Enter(device, true);
            EXPECT_EQ(Progress(), 8);
            EXPECT_EQ(User::Instance().best_stage, stage);
        }
    }
}

TEST_F(CloudTest, ADeviceThatLostBothItsFilesStartsAfresh)
{
    // A guest keeps its key and a linked player its provider's sign-in, which are files of their own; the progress went
    // with the two databases. Each begins again as a new player, the linked one by signing in again.
    for (const std::string device : {"guest", "linked"}) {
        SCOPED_TRACE(device);
        PlayFirstMinutes(device);
        const std::string gamerId = NetworkMgr::GetUserGamerID();
        ASSERT_GT(User::Instance().best_stage, 1);
        Quit();

        for (const char* name : {"backend.sqlite", "device.sqlite"}) {
            const std::filesystem::path file = m_homes / device / name;
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        }
        Launch(device, true);
        if (device == "linked")
            Do("run 1\ntap Accept\nuntil Title/Google 9\nrun 1\ntap Title/Google\nrun 1");
        Do("enter");
        EXPECT_EQ(User::Instance().best_stage, 1);
        EXPECT_NE(NetworkMgr::GetUserGamerID(), gamerId);
        EXPECT_EQ(NetworkMgr::GetLoginType(), device == "guest" ? eLoginType::Guest : eLoginType::Google);
        for (const char* name : {"backend.sqlite", "device.sqlite"})
            EXPECT_TRUE(std::filesystem::exists(m_homes / device / (std::string(name) + ".damaged-1"))) << name;

        // And it is the device's account from then on.
        SetProgress(5, true);
        const std::string newId = NetworkMgr::GetUserGamerID();
        Do("run 2");
        Quit();
        Enter(device, true);
        EXPECT_EQ(NetworkMgr::GetUserGamerID(), newId);
        EXPECT_EQ(Progress(), 5);
    }
}

TEST_F(CloudTest, AnUnreadableServerCopyNeverReplacesTheDevices)
{
    // A row whose data is no save, a row that is no JSON at all, as a repair by hand may leave it, and one that a bad
    // byte spoils, which the server mends into a JSON object.
    for (const char* cells : {R"({"data":"{broken"})", "{broken",
                              R"({"data":"{\"items\":[]}","x)"
                              "\xff"
                              R"(":1})"}) {
        SCOPED_TRACE(cells);
        Enter();
        SetProgress(7, false);
        Crash();
        SetServerRow(cells);
        Enter();
        EXPECT_EQ(Progress(), 7);
        EXPECT_THAT(Admin().ListUnreadable(""), testing::IsEmpty()) << "the device's copy mends the row";

        // Without a copy on the device the player is stuck, and is told whom to ask; the operator puts a backup back.
        SetProgress(8, true);
        Do("run 6");
        DeviceStore::DeleteKey(Item::SAVE_KEY());
        Crash();
        SetServerRow(cells);
        const std::string address = std::exchange(Settings::Get().supportMail, "help@kel.example");
        Launch();
        Do("until PopupOK 20");
        EXPECT_THAT(TopPopupText(), testing::AllOf(testing::HasSubstr("help@kel.example"), testing::HasSubstr("Item")));
        Do("back\nuntil PopupOK 20");
        EXPECT_THAT(TopPopupText(), testing::HasSubstr("help@kel.example")) << "closing it tries again";
        Settings::Get().supportMail = address;

        ASSERT_THAT(Admin().ListUnreadable(""), testing::SizeIs(1));
        Admin().RestoreReadableBackup(NetworkMgr::GamerId());
        Crash();
        Enter();
        EXPECT_EQ(Progress(), 8);
        Crash();
    }
}

TEST_F(CloudTest, ARowThatTheServerCannotReadWholeIsNeverTakenForTheSaveNorWrittenOver)
{
    Enter();
    User::Instance().best_stage = 20;
    User::Instance().lv = 33;
    User::Save(true);
    Do("run 2");
    // One bad byte in the nickname, which the server mends into a text that reads as a JSON object.
    Server::Database& db = m_server.Service.GetDatabase();
    const std::string nickname = User::Instance().nickname;
    const auto readCells = [&] {
        return *db.SelectValue<std::string>("SELECT cells FROM game_rows WHERE table_name = 'User'");
    };
    std::string damaged = readCells();
    damaged.replace(damaged.find(nickname), nickname.size(), nickname + "\xff");
    db.Execute("UPDATE game_rows SET cells = ? WHERE table_name = 'User'", damaged);
    ASSERT_THAT(Admin().ListUnreadable(""), testing::SizeIs(1));

    // A new device stops at the title, and the row stays as it is for the operator to mend.
    Crash();
    std::filesystem::remove(m_homes / "first/device.sqlite");
    Launch();
    Do("run 1\ntap Accept\nuntil Title/Guest 9\ntap Title/Guest\nuntil PopupOK 20\nrun 5");
    EXPECT_THAT(TopPopupText(), testing::HasSubstr("User"));
    EXPECT_EQ(readCells(), damaged) << "nothing was taken from it to go up";
}

TEST_F(CloudTest, AStaleDeviceDoesNotOverwriteWhatWasPlayedElsewhere)
{
    Enter();
    const std::string key = Link();
    EXPECT_EQ(NetworkMgr::GetLoginUserID(eLoginType::Guest), "");
    SetProgress(1, true);
    Do("run 2");

    // The first device stays in the background while the second plays, and stamps its tables when it is closed.
    const int64_t later = DateTime::UtcNow().AddDays(1).Ticks;
    DeviceStore::SetString(Cloud::GetSaveTicksKey(Item::SAVE_KEY()), std::to_string(later));
    EnterWithKey("second", key);
    EXPECT_EQ(Progress(), 1);
    SetProgress(2, true);
    Do("run 2");

    Enter("first");
    EXPECT_EQ(Progress(), 2);
}

// The reports know an Apple account by what the device keeps of its last sign-in, until its consent is withdrawn.
TEST_F(CloudTest, AnAppleAccountIsKnownByWhatTheDeviceKeepsOfIt)
{
    Enter();
    EXPECT_EQ(NetworkMgr::GetLoginUserEmail(eLoginType::Guest), "");
    bool isSignedIn = false;
    Network().Login(eLoginType::Apple, [&](bool _isSignedIn) { isSignedIn = _isSignedIn; });
    Do("run 1\ntap SignIn\nrun 1");
    ASSERT_TRUE(isSignedIn);
    const std::string id = NetworkMgr::GetLoginUserID(eLoginType::Apple);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(DeviceStore::GetString("AppleAuthUserID"), id);
    EXPECT_EQ(NetworkMgr::GetLoginUserEmail(eLoginType::Apple), "");
    DeviceStore::SetString("AppleAuthUserEmail", "player@example.org");
    EXPECT_EQ(NetworkMgr::GetLoginUserEmail(eLoginType::Apple), "player@example.org");

    Enter();
    EXPECT_EQ(NetworkMgr::GetLoginUserID(eLoginType::Apple), id) << "the consent still holds";
    ProviderMgr::GetAccount(eLoginType::Apple).SignOut();
    Enter();
    EXPECT_EQ(NetworkMgr::GetLoginUserID(eLoginType::Apple), "");
    EXPECT_EQ(NetworkMgr::GetLoginUserEmail(eLoginType::Apple), "player@example.org");
}

TEST_F(CloudTest, MarkedTablesLeaveOnceEachAndTenToARequest)
{
    Enter();
    // The tables of the first update requests after what play had marked, which is dropped. Play may mark more
    // meanwhile, and that leaves after them.
    const auto sendMarked = [this](const std::function<void()>& _mark, size_t _count) {
        Cloud::UploadGameDataForWaiting();
        Services::GetBackend().Queue().Clear();
        const size_t from = m_server.Received.size();
        _mark();
        Cloud::UploadGameDataForWaiting();
        Do("run 0.5");

        std::vector<std::vector<std::string>> requests;
        for (size_t i = from; i < m_server.Received.size() && requests.size() < _count; ++i) {
            if (m_server.Received[i].operation != Op::UPDATE_ROWS)
                continue;
            const Json body = Json::Parse(m_server.Received[i].body);
            std::vector<std::string>& tables = requests.emplace_back();
            for (const Json& update : body["updates"].Items())
                tables.push_back(update["table"].AsString());
        }
        return requests;
    };

    const auto saveItemTwice = [] {
        SetProgress(1, true);
        SetProgress(2, true);
    };
    EXPECT_THAT(sendMarked(saveItemTwice, 1), testing::ElementsAre(testing::ElementsAre("Item")));

    const auto save25 = [] {
        const Cloud::Books& books = Cloud::GetBooks();
        books[0]->Save(true);
        for (size_t i = 0; i < 25; ++i)
            books[i]->Save(true);
    };
    std::vector<size_t> sizes;
    for (const std::vector<std::string>& tables : sendMarked(save25, 3))
        sizes.push_back(tables.size());
    EXPECT_THAT(sizes, testing::ElementsAre(10, 10, 5));
}

TEST_F(CloudTest, ADirectUploadTakesThePlaceOfQueuedOnes)
{
    Enter();
    Network().PauseSendQueue();
    SetProgress(1, true);
    Cloud::UploadGameDataForWaiting();
    SetProgress(2, false);

    const int before = m_server.Count(Op::UPDATE_ROWS);
    Cloud::UploadGameData([] { Network().ResumeSendQueue(); }, nullptr);
    Do("run 0.5");
    EXPECT_EQ(m_server.Count(Op::UPDATE_ROWS) - before, 5);
    Cloud::DeleteAllSaveTicks();
    Crash();
    Enter();
    EXPECT_EQ(Progress(), 2);
}

TEST_F(CloudTest, ListedTablesLeaveOneARequestInTurnUntilOneFails)
{
    Enter();
    Network().PauseSendQueue();
    const Cloud::Book& item = *SaveBook::Find("Item");
    const Cloud::Books books = {Cloud::GetBooks()[0], &item, Cloud::GetBooks()[1]};
    const auto upload = [&] {
        const size_t from = m_server.Received.size();
        std::string outcome;
        Cloud::UploadGameData(
            books, [&] { outcome = "complete"; }, [&] { outcome = "failed"; });
        Do("run 0.5");
        std::vector<std::string> tables;
        for (size_t i = from; i < m_server.Received.size(); ++i) {
            if (m_server.Received[i].operation != Op::UPDATE_ROWS)
                continue;
            const Json body = Json::Parse(m_server.Received[i].body);
            for (const Json& update : body["updates"].Items())
                tables.push_back(update["table"].AsString());
        }
        return std::pair(outcome, tables);
    };

    // An older snapshot waiting in the queue must not land after the newer one.
    SetProgress(1, true);
    Cloud::UploadGameDataForWaiting();
    SetProgress(2, false);
    const auto [outcome, tables] = upload();
    EXPECT_EQ(outcome, "complete");
    EXPECT_THAT(tables, testing::ElementsAre(books[0]->tableName, "Item", books[2]->tableName));

    m_server.Fail(Op::UPDATE_ROWS, 500);
    const auto [failure, attempted] = upload();
    EXPECT_EQ(failure, "failed");
    EXPECT_EQ(attempted.size(), 1u) << "nothing after the failed one is sent";

    Do("back\nrun 0.5");
    Cloud::DeleteAllSaveTicks();
    Crash();
    Enter();
    EXPECT_EQ(Progress(), 2);
}

TEST_F(CloudTest, NoStatTotalOutlivesTheBattleOrTheAccountThatItWasSummedFor)
{
    const auto signIn = [this](const std::string& _key) {
        Do("until Title/Google 9\nrun 1\ntap Title/Google\nrun 1\ntap Key\ntype " + _key + "\ntap SignIn\nenter");
    };
    Enter();
    const std::string first = Link();
    Skill::SetOpen(PASSIVE, true);
    SkillSlot::SetOpen(1, true);
    SkillMgr::Instance->SetPassiveSkill(1, PASSIVE);
    const BigInteger withPassive = GameData::GetStatValue(PASSIVE_STAT);
    ListTotals();

    // The battle reads its totals in every frame, until the very last one.
    Network().Logout();
    for (int step = 0; step < 600 && Scene::Name() == "Game"; ++step) {
        ListTotals();
        Do("run 0.01");
    }
    Do("until Title/Google 9");
    ExpectFreshTotals("at the title");
    EXPECT_LT(GameData::GetStatValue(PASSIVE_STAT), withPassive);

    signIn(std::string(first.size(), 'b'));
    ExpectFreshTotals("in the second account");
    EXPECT_LT(GameData::GetStatValue(PASSIVE_STAT), withPassive);

    Network().Logout();
    signIn(first);
    ExpectFreshTotals("in the first account again");
    EXPECT_EQ(GameData::GetStatValue(PASSIVE_STAT), withPassive);
}

TEST_F(CloudTest, GameLogsAndBackupsThatTheServerRefusesCostThePlayNothingElse)
{
    Enter();
    m_server.Fail(Op::INSERT_LOG, 413, "ServerErrorException", "game logs full", 1000);
    const auto sent = [&](std::string_view _text) {
        return std::ranges::count_if(m_server.Received, [&](const Protocol::Request& _request) {
            return _request.operation == Op::INSERT_LOG && _request.body.find(_text) != std::string::npos;
        });
    };
    const int uploads = m_server.Count(Op::UPDATE_ROWS);
    Network().UpdateBackupData(0.5f);
    for (const int amount : {2, 3, 4})
        NetworkMgr::InsertLogGoods("거절", eItemType::gold, 1, amount);
    SetProgress(7, true);
    Do("run 5");

    EXPECT_EQ(TopPopupText(), "");
    EXPECT_FALSE(Network().IsFuncLock());
    EXPECT_FALSE(Game::IsPause);
    EXPECT_EQ(sent("거절"), 3) << "each row once";
    EXPECT_GE(sent(Protocol::BACKUP_LOG_TYPE), 1);
    EXPECT_GT(m_server.Count(Op::UPDATE_ROWS), uploads) << "the save";
}

TEST_F(CloudTest, TheExitDialogQuitsOnlyAfterItsUpload)
{
    Enter();
    Popup::Make<PopupExit>().Show();
    m_server.Fail(Op::UPDATE_ROWS, 500);
    Do("tap PopupExit/Yes\nrun 1");
    EXPECT_THAT(TopPopupText(), Says(1200065));
    Do("back\nrun 0.1");
    EXPECT_EQ(Clock::TimeScale(), 1);

    Do("tap PopupExit/Yes\nrun 1");
    EXPECT_TRUE(Scene::IsQuitting());
}

TEST_F(CloudTest, LoggingOutUploadsAndTheAccountComesBack)
{
    Enter();
    Link();
    Item::Set("", eItemType::dia, 4321);
    SetProgress(5, false);
    int mailHeard = 0;
    NetworkMgr::PostChanged().Add([&] { ++mailHeard; });
    Network().Logout();
    Do("until Title/Google 9");
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(NetworkMgr::GetLoginType(), eLoginType::none);

    Do("run 1\ntap Title/Google\nrun 1\ntap SignIn\nenter");
    EXPECT_EQ(Progress(), 5);
    EXPECT_EQ(mailHeard, 0) << "who listened to the mail of the account that left hears nothing of the next";
    Do("expect MenuTop/Goods 4,321"); // the top bar shows the wallet that came down
    const int before = m_server.Count(Op::UPDATE_ROWS);
    SetProgress(6, true);
    Do("run 2");
    EXPECT_GT(m_server.Count(Op::UPDATE_ROWS), before) << "the queue runs again";
}

TEST_F(CloudTest, ASessionThatRanOutIsNoSignInElsewhere)
{
    constexpr const char* A_YEAR_AWAY = "away 31536000\nrun 2";
    Enter();
    const int signIns = m_server.Count(Op::GUEST_SIGN_IN);
    Do(A_YEAR_AWAY);
    EXPECT_THAT(TopPopupText(), testing::Not(Says(1200054)));
    EXPECT_EQ(m_server.Count(Op::GUEST_SIGN_IN), signIns + 1) << "a guest signs in again with its key";
    Do("enter");
    const int uploads = m_server.Count(Op::UPDATE_ROWS);
    SetProgress(4, true);
    Do("run 2");
    EXPECT_EQ(TopPopupText(), "");
    EXPECT_GT(m_server.Count(Op::UPDATE_ROWS), uploads);

    // A provider's account needs the player to sign in, and what was played waits on the device meanwhile.
    Link();
    SetProgress(5, false);
    Do(A_YEAR_AWAY);
    Do("until Title/Google 9");
    EXPECT_EQ(NetworkMgr::GetLoginType(), eLoginType::none);
    Do("run 1\ntap Title/Google\nenter");
    EXPECT_EQ(Progress(), 5);
}

TEST_F(CloudTest, ALinkConflictLetsTheGuestStayOrSwitch)
{
    Enter();
    const std::string key = Link();
    SetProgress(9, true);
    Do("run 2");

    Enter("second");
    Link(key);
    EXPECT_THAT(TopPopupText(), Says(1200059));
    Do("tap PopupYesNo/No\nrun 2\nback\nrun 1");
    EXPECT_EQ(NetworkMgr::GetLoginType(), eLoginType::Guest);
    EXPECT_EQ(Clock::TimeScale(), 1);

    Link(key);
    Do("tap PopupYesNo/Yes\nuntil Title/Start 20\nenter");
    EXPECT_EQ(Progress(), 9);
}

// The switch ends the session by a sign-out of its own, which must send the rows of a hold still held.
TEST_F(CloudTest, ASwitchToTheLinkedAccountLogsWhatAHoldSpentDuringIt)
{
    Enter();
    const std::string key = Link();
    Do("run 2");

    Enter("second");
    const std::string player = User::Instance().nickname;
    Item::Set("", eItemType::gold, 1'000'000'000);
    Do("tap Menu/Touch\nrun 0.5\npress Row1/Lvup\nrun 1");
    ASSERT_GT(PlayerAbility::GetLv(1), 1);
    // As the account popup does, which a held press leaves no touch to open.
    Network().ChangeGuestToFederation(eLoginType::Google, key,
                                      NetworkMgr::LoginTypeToFederationType(eLoginType::Google), nullptr, nullptr);
    Do("run 1");
    ASSERT_THAT(TopPopupText(), Says(1200059));
    Scene::Find<PopupYesNo>()->ClickNext();
    // The title asks for the provider's key, which this device never had.
    Do("until SignIn 20\nrelease");
    EXPECT_THAT(
        Admin().ReadLogs(player, "재화 로그", 100),
        testing::Contains(testing::ContainsRegex(R"("재화종류":"골드","변동수량":"-[0-9]+","내용":"공격력 강화")")));
}

TEST_F(CloudTest, LeavingAProvidersAccountKeepsTheKeyToAGuests)
{
    Enter();
    SetProgress(3, true);
    Do("run 2");
    m_server.Fail(Op::GUEST_SIGN_IN, 500);
    Launch();
    Do("until PopupOK 9\nback\nrun 1\ntap Title/Google\nrun 1\ntap SignIn\nenter");
    EXPECT_EQ(Progress(), 0);

    Network().Logout();
    Do("until Title/Guest 9\nenter");
    EXPECT_EQ(Progress(), 3);
}

} // namespace

} // namespace Kel
