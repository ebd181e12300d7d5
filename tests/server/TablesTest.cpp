/*
 * Checks what the service promises about rows and logs: faithful text, rising times, whole
 * transactions, private data, repair from backups and bounds on logs. The tests write through the
 * fixture's helpers, and several then damage the tables by SQL or move m_now on before they look
 * at the next reply or at what the Operator reports. Restoring a backup ends the player's session,
 * so a test signs in again before it reads the result. Each test runs for every kind of database
 * that the fixture offers, and some expectations depend on the kind.
 */
#include "server/ServiceTest.h"

#include <fmt/format.h>

namespace Kel::Server {

using namespace Protocol;

KEL_SERVICE_SUITE(Tables)

TEST_P(Tables, ARowKeepsAnyTextAndItsTimeAlwaysRises)
{
    const Player guest = Join("Nightjar");
    // Quotes, a comment mark and several styles of placeholder would change the statement if the
    // text were pasted into SQL instead of bound to it.
    const std::string text = R"('); DROP TABLE game_rows; -- ? :p1 $1 \ "켈")";
    const Json update = MakeUpdate(guest, "Item", {{"data", text}});
    // The clock has not moved since the row was inserted at 09:00:00.000, yet the write is given a
    // time one millisecond later.
    EXPECT_EQ(Write(guest, {update}).body["updatedAt"]["Item"], "2027-01-04T09:00:00.001Z");
    // With the clock a second back, the next write still gets the last time plus one millisecond,
    // .002, and not 08:59:59.
    m_now -= SECOND;
    EXPECT_EQ(Write(guest, {update}).body["updatedAt"]["Item"], "2027-01-04T09:00:00.002Z");

    EXPECT_EQ(MakeUpdate(guest, "Item", {})["inDate"], update["inDate"]) << "a repeated insert";
    EXPECT_EQ(Read(guest, "Item"), text);
}

TEST_P(Tables, ARefusedTransactionChangesNothingAndSparesItsBatch)
{
    const Player guest = Join("Nightjar");
    const Json good = MakeUpdate(guest, "Item", {{"data", "changed"}});
    // Puts the good update first and a copy with one changed field second, so the refusal comes
    // when there is already something to undo.
    const auto with = [&](const char* _key, const Json& _value) {
        Json update = good;
        update[_key] = _value;
        return std::vector{good, update};
    };
    EXPECT_EQ(Write(guest, with("table", "Nowhere")).Summary(), "404 table not found");
    // This table exists, unlike Nowhere, but the inDate in the update is that of an Item row, so
    // no row of User matches.
    EXPECT_EQ(Write(guest, with("table", "User")).Summary(), "404 gameInfo not found");
    // The inner braces make a JSON array, which is not a type that a cell may have.
    EXPECT_EQ(Write(guest, with("columns", {{"data", {1, 2}}})).Summary(), "400 bad dataType");
    EXPECT_EQ(Write(guest, with("columns", {{"data", std::string(2 << 20, 'x')}})).status, 413);
    EXPECT_EQ(Write(guest, std::vector(11, good)).status, 400);

    const auto ask = [&](const std::vector<Json>& _updates) {
        return Request{std::string(Op::UPDATE_ROWS), Json{{"updates", _updates}}.dump(), guest.accessToken};
    };
    // MakeUpdate inserts the Shop row while the batch is being built, so the batch itself holds
    // only two updates of rows. The second request names a wrong owner and gets 403, which must
    // undo its own good update but not the first request.
    const std::vector batch{ask({MakeUpdate(guest, "Shop", {{"data", "kept"}})}), ask(with("owner", "0"))};
    const std::vector<Reply> replies = m_service.Handle(batch, m_now);
    EXPECT_EQ(replies[1].status, 403);
    EXPECT_EQ(Read(guest, "Shop"), "kept");
    // Each pair refused above began with an update to "changed", so one that had slipped through
    // would show here.
    EXPECT_EQ(Read(guest, "Item"), "new");
}

TEST_P(Tables, MalformedBodiesAreRefused)
{
    const Player guest = Join("Nightjar");
    // These go to Handle as raw text, since Ask can only send JSON that is well formed. Among them
    // are JSON of the wrong shape, a byte that is not UTF-8, an escaped NUL in a table's name, and
    // brackets nested 100000 deep, which could exhaust the stack of a parser that recurses without
    // a limit.
    for (const std::string& body :
         std::vector<std::string>{"", "[]", "{", "{}", R"({"table":7})", "{\"table\":\"\xff\"}",
                                  R"({"table":"a\u0000"})", std::string(100000, '[')})
        EXPECT_EQ(m_service.Handle({std::string(Op::READ_ROWS), body, guest.accessToken}, m_now).status, 400)
            << body.substr(0, 20);
    EXPECT_EQ(Ask(guest, "no/such").status, 404);
}

TEST_P(Tables, OthersCanReadTheProfileAndNothingElse)
{
    const Player owner = Join("Owner");
    const Player other = Join("Other");
    MakeUpdate(other, "Item", {});
    MakeUpdate(owner, "PublicPlayerInfo", {});
    // MakeUpdate runs as the owner, so the row and its inDate are real. Only the sender is wrong,
    // and that alone must bring the 403.
    EXPECT_EQ(Write(other, {MakeUpdate(owner, "Item", {{"data", "stolen"}})}).status, 403);
    EXPECT_EQ(Ask(other, Op::READ_ROWS, {{"table", "Item"}, {"owner", owner.inDate}}).status, 403);

    // A read names another player by inDate, which the nickname leads to.
    const Json inDate = Get(other, Op::FIND_USER, {{"nickname", "Owner"}})["row"]["inDate"];
    EXPECT_EQ(Get(other, Op::READ_ROWS, {{"table", "PublicPlayerInfo"}, {"owner", inDate}})["rows"].size(), 1u);
}

TEST_P(Tables, AStorageFailureIsNeverAnEmptyTable)
{
    const Player guest = Join("Nightjar");
    MakeUpdate(guest, "Item", {});
    // With the table gone the query fails although the connection still works. A reply of no rows
    // would look to a client just like a new account, so the failure has to show as a 500.
    m_service.GetDatabase().Execute("ALTER TABLE game_rows RENAME TO lost_rows");
    EXPECT_EQ(Ask(guest, Op::READ_ROWS, {{"table", "Item"}}).status, 500);
    m_service.GetDatabase().Execute("ALTER TABLE lost_rows RENAME TO game_rows");
    EXPECT_EQ(Read(guest, "Item"), "new");
}

TEST_P(Tables, ARestoredBackupCountsAsAnotherInstallationsWrite)
{
    Player guest = Join("Nightjar");
    // A BackupData log has the names of tables as its columns and the data of their rows as its
    // cells, so this one puts "rich" into Item when it is restored.
    Get(guest, Op::INSERT_LOG, {{"type", "BackupData"}, {"columns", {{"Item", "rich"}}}});
    Write(guest, {MakeUpdate(guest, "Item", {{"data", "poor"}})});
    EXPECT_EQ(Get(guest, Op::USER_INFO)["row"]["otherWriteAt"], "");
    // Without a type the listing leaves backups out, although the guest has one by now.
    EXPECT_THAT(Admin().ReadLogs("Nightjar", "", 10), testing::IsEmpty());

    Admin().Restore(Json::parse(Admin().ReadLogs("Nightjar", "BackupData", 10).at(0))["id"]);
    // The restore has ended the session. The device must sign in again, and then finds in
    // otherWriteAt that its rows were changed from elsewhere.
    EXPECT_EQ(Ask(guest, Op::USER_INFO).status, 401);
    SignIn(guest);
    EXPECT_NE(Get(guest, Op::USER_INFO)["row"]["otherWriteAt"], "");
    EXPECT_EQ(Read(guest, "Item"), "rich");
}

TEST_P(Tables, AnUnreadableRowIsListedAndItsOwnersLastReadableBackupPutBack)
{
    Player guest = Join("Nightjar");
    const Player other = Join("Other");
    const auto backUp = [&](const char* _item) {
        Get(guest, Op::INSERT_LOG, {{"type", "BackupData"}, {"columns", {{"Item", _item}, {"Shop", "{}"}}}});
    };
    // The older backup is sound and the newer has a broken Item, so a repair has to go past the
    // newer one to find data that it can use.
    backUp(R"({"items":[1]})");
    backUp("{broken");
    for (const char* data : {"", R"({"items":[]})"})
        Write(other, {MakeUpdate(other, "Item", {{"data", data}})});
    // An empty array is valid JSON but no object, so this row counts as unreadable just like the
    // broken Shop, which makes two lines for this player.
    Write(guest, {MakeUpdate(guest, "Item", {{"data", "[]"}})});
    Write(guest, {MakeUpdate(guest, "Shop", {{"data", "{broken"}})});

    const std::vector<std::string> unreadable = Admin().ListUnreadable("");
    ASSERT_EQ(unreadable.size(), 2u);
    for (const std::string& line : unreadable)
        EXPECT_EQ(Json::parse(line)["player"], "Nightjar") << line;
    EXPECT_EQ(Admin().ListUnreadable("Other"), std::vector<std::string>());

    // ReadLogs lists the newest first: at(0) is the backup with the broken Item, and at(1) the one
    // that the repair should choose.
    const std::vector<std::string> backups = Admin().ReadLogs("Nightjar", "BackupData", 10);
    const Operator::Repair repair = Admin().RestoreReadableBackup("Nightjar");
    EXPECT_EQ(Json::parse(backups.at(1))["id"], repair.restored);
    EXPECT_THAT(repair.passedOver, testing::ElementsAre(fmt::format("backup {}, whose Item cannot be read",
                                                                    Json::parse(backups.at(0))["id"].get<int64_t>())));
    SignIn(guest);
    EXPECT_EQ(Read(guest, "Item"), R"({"items":[1]})");
    EXPECT_THAT(Admin().ListUnreadable(""), testing::IsEmpty());
    EXPECT_THROW(Admin().RestoreReadableBackup("Other"), std::exception) << "it has no backup";
}

TEST_P(Tables, ACellThatIsNoJsonIsAnUnreadableRowAndABackupThatIsNoneIsPassedOver)
{
    Player guest = Join("Nightjar");
    Get(guest, Op::INSERT_LOG, {{"type", "BackupData"}, {"columns", {{"Item", R"({"items":[1]})"}}}});
    Get(guest, Op::INSERT_LOG, {{"type", "BackupData"}, {"columns", {{"Item", "{}"}}}});
    MakeUpdate(guest, "Item", {});
    // PostgreSQL holds no text that is not UTF-8.
    const bool isUtf8Only = GetParam() == "PostgreSQL";
    Database& db = m_service.GetDatabase();
    // Writes past the checks of a request, straight into the stored cells. The lone 0xFF byte can
    // occur in no UTF-8 text.
    db.Execute("UPDATE game_rows SET cells = ? WHERE table_name = 'Item'", isUtf8Only ? "{broken" : "{broken\xff");
    db.Execute("UPDATE game_logs SET cells = '[' WHERE id = (SELECT max(id) FROM game_logs)");

    EXPECT_EQ(Ask(guest, Op::READ_ROWS, {{"table", "Item"}}).status, 200);
    // Cells that do not parse come back as the text of the data column. A byte that is not UTF-8
    // is replaced by U+FFFD, which is EF BF BD in UTF-8, so that the reply itself stays valid
    // JSON.
    EXPECT_EQ(Read(guest, "Item"), isUtf8Only ? "{broken" : "{broken\xef\xbf\xbd");
    ASSERT_THAT(Admin().ListUnreadable(""), testing::SizeIs(1));
    EXPECT_EQ(Json::parse(Admin().ReadLogs("Nightjar", "BackupData", 10).at(0))["columns"], "[");
    // Restore is told which backup to use and throws when it cannot be read, while
    // RestoreReadableBackup goes on to an older one.
    EXPECT_THROW(Admin().Restore(Json::parse(Admin().ReadLogs("Nightjar", "BackupData", 10).at(0))["id"]),
                 std::exception);

    const int64_t newest = Json::parse(Admin().ReadLogs("Nightjar", "BackupData", 10).at(0))["id"];
    EXPECT_THAT(Admin().RestoreReadableBackup("Nightjar").passedOver,
                testing::ElementsAre(fmt::format("backup {}, which is no JSON object", newest)));
    SignIn(guest);
    EXPECT_EQ(Read(guest, "Item"), R"({"items":[1]})");

    // Now both backups are broken. The exception's message lists what was passed over, separated
    // by semicolons, so the older backup, with the id before the newest, comes after one.
    db.Execute("UPDATE game_logs SET cells = '['");
    EXPECT_THAT([&] { Admin().RestoreReadableBackup("Nightjar"); },
                testing::ThrowsMessage<std::exception>(
                    testing::HasSubstr(fmt::format("; backup {}, which is no JSON object", newest - 1))));
}

TEST_P(Tables, CellsThatDoNotReadWholeAreUnreadableWhateverTheirRepairLooksLike)
{
    Player guest = Join("Nightjar");
    Write(guest, {MakeUpdate(guest, "User", {{"data", R"({"nickname":"Nightjar","lv":33})"}})});
    // A bad byte inside a record that is whole but for it is mended into a JSON object, which must not pass for one.
    std::vector<std::string> damages{"", "{broken", "[]", R"("text")"};
    // Raw strings keep escapes as they are written, so the byte 0xFF needs an ordinary literal
    // between them. It stands once inside the nickname and once inside the name of a second
    // column, and in both places the text would parse if the byte were replaced.
    if (GetParam() != "PostgreSQL")
        damages.insert(damages.end(), {R"({"data":"{\"nickname\":\"Player)"
                                       "\xff"
                                       R"(1\",\"lv\":33}"})",
                                       R"({"data":"{}","x)"
                                       "\xff"
                                       R"(":1})"});
    for (const std::string& cells : damages) {
        m_service.GetDatabase().Execute("UPDATE game_rows SET cells = ? WHERE table_name = 'User'", cells);
        const Json row = Get(guest, Op::READ_ROWS, {{"table", "User"}})["rows"][0];
        // The mark comes with the row in the reply. It is also set for cells such as [] and
        // "text", which parse but are not objects.
        EXPECT_EQ(row.value(std::string(DAMAGED_COLUMN), Json()), Json({{"BOOL", true}})) << cells;
        EXPECT_THAT(Admin().ListUnreadable(""), testing::SizeIs(1)) << cells;
    }

    // The insert inside MakeUpdate finds the damaged row and leaves it in place; the write then
    // replaces its cells, and the mark goes.
    Write(guest, {MakeUpdate(guest, "User", {{"data", R"({"nickname":"Nightjar","lv":33})"}})});
    EXPECT_FALSE(Get(guest, Op::READ_ROWS, {{"table", "User"}})["rows"][0].contains(DAMAGED_COLUMN));
    EXPECT_THAT(Admin().ListUnreadable(""), testing::IsEmpty());
}

TEST_P(Tables, LogsAreKeptWithinTheirAgeAndTheirCount)
{
    // The server's own rule keeps all of a month; a device keeps the newest few, and the age still holds there.
    struct Case {
        LogLimits limits;
        Time later;
        std::vector<std::string> kept;
    };
    // Default limits keep all five logs for an hour. A limit of three rows keeps the newest three,
    // 5, 4 and 3, and one of nine has nothing to cut. After 31 days none is left, whatever the
    // count allows.
    const std::vector<Case> cases{
        {{}, HOUR, {"5", "4", "3", "2", "1"}},          {{}, 31 * DAY, {}},
        {{.rows = 3}, HOUR, {"5", "4", "3"}},           {{.rows = 3}, 31 * DAY, {}},
        {{.rows = 9}, HOUR, {"5", "4", "3", "2", "1"}},
    };
    Player guest = Join("Nightjar");
    for (const Case& test : cases) {
        // The clock has moved on since the last case, by up to 31 days, so the guest gets a new
        // token instead of relying on one that may have run out.
        SignIn(guest);
        m_service.GetDatabase().Execute("DELETE FROM game_logs");
        for (const std::string number : {"1", "2", "3", "4", "5"})
            Get(guest, Op::INSERT_LOG, {{"type", "Summon"}, {"columns", {{"n", number}}}});

        // The first request of the hour does the housekeeping, by the rule of the service that it reaches.
        m_now += test.later;
        // Shares the database with m_service, which wrote the logs, but has the limits of the
        // case.
        Service keeper{m_database.Url(), eDurability::crash, test.limits};
        Ask(guest, Op::SERVER_TIME, Json::object(), &keeper);
        std::vector<std::string> kept;
        for (const std::string& line : Admin().ReadLogs("Nightjar", "Summon", 10))
            kept.push_back(Json::parse(line)["columns"]["n"]);
        EXPECT_EQ(kept, test.kept) << test.limits.rows << " rows, " << test.later / HOUR << " hours later";
    }
}

TEST_P(Tables, AnAccountKeepsLogsUpToItsBoundsAndTheRestOfItsDataAndOthersLogsGoOn)
{
    // The cells of these logs are {"n":"..."}: eight bytes and the text.
    struct Case {
        LogLimits limits;
        std::vector<size_t> sizes;
        std::string kept;
        /// When the housekeeping has deleted them.
        Time later = 31 * DAY;
    };
    // With 100 bytes, 40 and 50 fit, 20 would make 110 and is refused, 10 makes exactly 100 and
    // fits, and 101 is too large by itself. A refused log uses up nothing. In the last case the
    // limit of one row does not stop the second log; it is applied by the housekeeping, which an
    // hour later leaves room again.
    const std::vector<Case> cases{
        {{.accountRows = 3}, {10, 10, 10, 10, 10}, "+++--"},
        {{.accountBytes = 100}, {40, 50, 20, 10, 101}, "++-+-"},
        {{.accountBytes = 100}, {101, 100, 9}, "-+-"},
        {{.rows = 1, .accountRows = 2}, {10, 10, 10}, "++-", HOUR},
    };
    for (const Case& test : cases) {
        Service bounded{m_database.Url(), eDurability::crash, test.limits};
        // _bytes is the size of the whole cells and must be at least eight, as the subtraction is
        // unsigned and would wrap round below that. The smallest size used is nine.
        const auto log = [&](const Player& _player, size_t _bytes, const char* _type = "BackupData") {
            const Json body{{"type", _type}, {"columns", {{"n", std::string(_bytes - 8, 'x')}}}};
            return Ask(_player, Op::INSERT_LOG, body, &bounded);
        };
        // The database lasts through all cases, so each takes new accounts that have no logs yet.
        Player guest;
        Player other;
        SignIn(guest, true);
        SignIn(other, true);

        std::string kept;
        for (const size_t bytes : test.sizes) {
            const Answer answer = log(guest, bytes);
            kept += answer.status == 200 ? '+' : '-';
            EXPECT_THAT(answer.Summary(), testing::AnyOf("200", testing::StartsWith("413 game logs full"))) << bytes;
        }
        EXPECT_EQ(kept, test.kept) << test.limits.accountRows << " rows, " << test.limits.accountBytes << " bytes";
        EXPECT_EQ(log(other, 10, "Summon").status, 200) << "another account";
        // The bounds are for logs alone: an account whose logs are full can still save its rows.
        const Json row{{"table", "Item"}, {"columns", {{"data", "kept"}}}};
        EXPECT_EQ(Ask(guest, Op::INSERT_ROW, row, &bounded).status, 200) << "a save";

        // What the housekeeping deletes makes room again.
        m_now += test.later;
        SignIn(guest);
        EXPECT_EQ(log(guest, 10).status, 200);
    }
}

TEST_P(Tables, TheLogsOfADatabaseFromBeforeTheBoundsCountTowardsThem)
{
    const Player guest = Join("Nightjar");
    for (int count = 0; count < 3; ++count)
        Get(guest, Op::INSERT_LOG, {{"type", "Summon"}, {"columns", {{"n", "켈"}}}});

    // Three logs of eleven bytes each, since the letter takes three.
    for (const auto& [limits, status] : {std::pair{LogLimits{.accountRows = 4}, 200},
                                         {{.accountRows = 3}, 413},
                                         {{.accountBytes = 44}, 200},
                                         {{.accountBytes = 43}, 413}}) {
        Database& db = m_service.GetDatabase();
        // Takes the database back to version 1, without the table of totals. Opening the next
        // service must then upgrade it and count the logs that are already there, or the limits
        // would start from zero.
        db.Execute("DROP TABLE log_totals");
        db.Execute("UPDATE schema_version SET version = 1");
        Service upgraded{m_database.Url(), eDurability::crash, limits};
        // This fourth log brings the account to 4 rows and 44 bytes, so limits of exactly 4 and 44
        // let it in, while 3 and 43 refuse it.
        const Request request{std::string(Op::INSERT_LOG), R"({"type":"Summon","columns":{"n":"켈"}})",
                              guest.accessToken};
        EXPECT_EQ(upgraded.Handle(request, m_now).status, status)
            << limits.accountRows << " rows, " << limits.accountBytes << " bytes";
        // The first three logs have the ids 1 to 3. Removing a fourth that was let in gives the
        // next case the same start.
        db.Execute("DELETE FROM game_logs WHERE id > 3");
    }
}

} // namespace Kel::Server
