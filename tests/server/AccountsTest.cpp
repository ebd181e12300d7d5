/*
 * Tests the account side of the service by sending it requests as players and comparing the status
 * and the reason for a refusal. The first suite covers sign-in, tokens, linking, withdrawal,
 * nicknames and the operator's switches. Time is the fixture's m_now, which the tests move forward
 * by hand, so expiry needs no waiting. The second suite runs a service on a device's own file,
 * damages that file and checks what is set aside and which account comes back.
 */
#include "server/ServiceTest.h"

#include <fstream>

namespace Kel::Server {

using namespace Protocol;
using testing::StartsWith;

KEL_SERVICE_SUITE(Accounts)

TEST_P(Accounts, OnlyATrulyUnknownGuestIsToldSo)
{
    // An unknown key is refused in the same way whether isNew is false or left out. Only a request
    // that says it is new creates the account, so a mistyped or lost key never silently starts an
    // empty one.
    Player guest;
    EXPECT_EQ(SignIn(guest).Summary(), "401 bad customId");
    EXPECT_EQ(SignIn(guest, Op::GUEST_SIGN_IN, {{"id", guest.id}, {"secret", guest.secret}}).Summary(),
              "401 bad customId")
        << "a key that does not say that it is new is not";
    EXPECT_EQ(SignIn(guest, true).status, 201);
    EXPECT_EQ(SignIn(guest, true).status, 200) << "a first sign-in whose reply was lost";

    // Shares only the id. A known id with another secret gets a different refusal, and isNew does
    // not let it replace the account.
    Player thief{.id = guest.id};
    EXPECT_EQ(SignIn(thief, true).Summary(), "401 bad credential");
}

TEST_P(Accounts, SecretsAndTokensAreStoredOnlyAsHashes)
{
    const Player guest = Join("Nightjar");
    const std::string key = RandomHex(SECRET_BYTES);
    Get(guest, Op::LINK, {{"type", 0}, {"token", key}});

    const auto stored = m_service.GetDatabase().Select<std::string>(
        "SELECT hash FROM tokens UNION SELECT subject FROM identities UNION SELECT secret_hash FROM identities");
    // The count keeps the loop below from passing on an empty result. UNION drops duplicates, so
    // these are five distinct values.
    EXPECT_EQ(stored.size(), 5u);
    for (const auto& [text] : stored)
        EXPECT_THAT(text, testing::Not(testing::AnyOf(guest.secret, guest.accessToken, guest.refreshToken, key)));
}

TEST_P(Accounts, EverythingButTheFrontDoorNeedsASession)
{
    const Player guest = Join("Nightjar");
    // No token, one that was never issued, and a refresh token, which is genuine but must not open
    // what an access token does.
    for (const std::string& token : {std::string(), RandomHex(SECRET_BYTES), guest.refreshToken})
        for (const std::string_view operation :
             {Op::USER_INFO, Op::FIND_USER, Op::READ_ROWS, Op::UPDATE_ROWS, Op::INSERT_LOG, Op::LIST_CHARTS,
              Op::LIST_NOTICES, Op::LIST_RANKINGS, Op::TOP_RANKS, Op::LIST_MAIL, Op::REDEEM_COUPON, Op::CHAT_POLL})
            EXPECT_EQ(Ask({.accessToken = token}, operation).Summary(), "401 bad accessToken") << operation;
}

TEST_P(Accounts, AnExpiredTokenIsRenewedAndASupersededOneIsNot)
{
    Player first = Join("Nightjar");
    m_now += 9 * HOUR;
    // Nine hours after joining the token still works; another day later it is refused, and the
    // refresh token buys a new one.
    Get(first, Op::IS_TOKEN_ALIVE);
    m_now += DAY;
    EXPECT_EQ(Ask(first, Op::IS_TOKEN_ALIVE).status, 401);
    first.accessToken = Get(first, Op::REFRESH_TOKEN, {{"refreshToken", first.refreshToken}})["accessToken"];
    // Prepared while the first device still has its session and sent after the second has taken
    // over, as a late save would be.
    const Json update = MakeUpdate(first, "Item", {{"data", "stale"}});

    Player second{.id = first.id, .secret = first.secret};
    SignIn(second);
    EXPECT_EQ(Write(first, {update}).Summary(), "401 bad accessToken");
    EXPECT_EQ(Ask(first, Op::REFRESH_TOKEN, {{"refreshToken", first.refreshToken}}).Summary(), "401 bad refreshToken");
    // Reads the row through the second device: the late write was refused and also left nothing
    // behind.
    EXPECT_EQ(Read(second, "Item"), "new");
}

TEST_P(Accounts, ARefreshTokenThatRanOutIsToldApartFromASupersededOne)
{
    Player first = Join("Nightjar");
    m_now += 366 * DAY;
    // Somebody else joins after the token ran out. It must still be known as expired afterwards
    // and not have become merely unknown.
    Get(Join("Other"), Op::IS_TOKEN_ALIVE);
    EXPECT_EQ(Ask(first, Op::REFRESH_TOKEN, {{"refreshToken", first.refreshToken}}).Summary(),
              "401 expired refreshToken");

    SignIn(first);
    Player second{.id = first.id, .secret = first.secret};
    SignIn(second);
    // Both tokens are now past their time, but the first had already been replaced. Being replaced
    // counts for more, so it stays "bad" and only the second is "expired".
    m_now += 366 * DAY;
    EXPECT_EQ(Ask(first, Op::REFRESH_TOKEN, {{"refreshToken", first.refreshToken}}).Summary(), "401 bad refreshToken");
    EXPECT_EQ(Ask(second, Op::REFRESH_TOKEN, {{"refreshToken", second.refreshToken}}).Summary(),
              "401 expired refreshToken");
}

TEST_P(Accounts, ALinkedProviderReachesTheSameAccount)
{
    Player guest = Join("Nightjar");
    const Json provider{{"type", 0}, {"token", RandomHex(SECRET_BYTES)}};
    Get(guest, Op::LINK, provider);
    // Three refusals to keep apart: the account already has a provider of this type, the same
    // token offered as another type, and a provider that already belongs to somebody, which is a
    // conflict for the other account.
    EXPECT_THAT(Ask(guest, Op::LINK, provider).Summary(), StartsWith("400 bad type"));
    EXPECT_THAT(Ask(guest, Op::LINK, {{"type", 1}, {"token", provider["token"]}}).Summary(),
                StartsWith("400 bad account"));
    EXPECT_EQ(Ask(Join("Other"), Op::LINK, provider).Summary(), "409 Duplicated federationId");
    EXPECT_EQ(SignIn(guest).status, 200) << "a device that never heard of the link";

    Player elsewhere;
    EXPECT_EQ(SignIn(elsewhere, Op::FEDERATED_SIGN_IN, provider).body["nickname"], "Nightjar");
    // A token that does not have the form of one is refused as such and does not open a new
    // account.
    EXPECT_EQ(SignIn(elsewhere, Op::FEDERATED_SIGN_IN, {{"type", 0}, {"token", "guess"}}).Summary(), "400 bad token");
}

TEST_P(Accounts, ASignInCancelsAWithdrawalOnlyWithinTheGrace)
{
    Player guest = Join("Nightjar");
    Get(guest, Op::WITHDRAW, {{"graceHours", 168}});
    m_now += 167 * HOUR;
    // One hour before the grace of 168 ends, the sign-in cancels the withdrawal. Two hours later
    // the first deadline has passed and the account still answers, which proves it.
    EXPECT_EQ(SignIn(guest).status, 200);
    m_now += 2 * HOUR;
    Get(guest, Op::WITHDRAW, {{"graceHours", 168}});
    m_now += 169 * HOUR;
    EXPECT_EQ(SignIn(guest).Summary(), "410 Gone user");
    // Joining under the same nickname succeeds only if the account that is gone has released it.
    Join("Nightjar");
}

TEST_P(Accounts, NicknamesFollowTheRulesWhateverTheClientSends)
{
    Join("Taken");
    // The word is forbidden inside a longer name as well, which is why "MrVillain" is refused
    // below.
    Admin().PublishChart(
        "ForbiddenWord",
        R"([{"ko":"","en":"Villain","zh":"","ru":"","de":"","es":"","pt":"","fr":"","ja":"","th":""}])");
    const Player guest = Join("Before");
    // Twelve letters are the most allowed and thirteen too many. Thai vowel signs are accepted,
    // but a Latin letter with a separate combining accent is not. The accepted names come first,
    // each replacing the one before, so "twelveLetter" must be what remains after all the
    // refusals.
    for (const auto& [nickname, status] : std::vector<std::pair<std::string, int>>{{"켈의군주", 200},
                                                                                   {"ราตรี", 200},
                                                                                   {"twelveLetter", 200},
                                                                                   {"Taken", 409},
                                                                                   {"", 400},
                                                                                   {"a", 400},
                                                                                   {"thirteenLetrs", 400},
                                                                                   {"<b>x</b>", 400},
                                                                                   {"a b", 400},
                                                                                   {"e\u0301e", 400},
                                                                                   {"MrVillain", 400}})
        EXPECT_EQ(Ask(guest, Op::SET_NICKNAME, {{"nickname", nickname}}).status, status) << nickname;
    EXPECT_EQ(Get(guest, Op::USER_INFO)["row"]["nickname"], "twelveLetter") << "a refusal changes nothing";
}

TEST_P(Accounts, TheOperatorCanShutOutAPlayerEverybodyOrOtherClients)
{
    Player guest = Join("Nightjar");
    Admin().Block("Nightjar", "cheating");
    // The block applies to the session that is already open and not just to the next sign-in,
    // whose refusal carries the operator's reason as its error code.
    EXPECT_EQ(Ask(guest, Op::USER_INFO).status, 403);
    EXPECT_EQ(SignIn(guest).body, (Json{{"errorCode", "cheating"}, {"message", "forbidden blocked user"}}));
    Admin().Block("Nightjar", "");

    Admin().SetMaintenance(true, "Back at ten");
    EXPECT_EQ(SignIn(guest).body["errorCode"], MAINTENANCE_CODE);
    // The notice can still be read during maintenance, or players could not be told why they are
    // kept out.
    EXPECT_EQ(Get(guest, Op::TEMP_NOTICE), (Json{{"isUse", true}, {"contents", "Back at ten"}}));
    Admin().SetMaintenance(false, "");
    EXPECT_EQ(SignIn(guest).status, 200);

    Admin().SetApplication("kel", "key");
    // The two requests differ only in their last field, the key, so nothing else can explain the
    // different answers.
    EXPECT_EQ(m_service.Handle({std::string(Op::SERVER_TIME), "{}", "", "kel", "wrong"}, m_now).status, 401);
    EXPECT_EQ(m_service.Handle({std::string(Op::SERVER_TIME), "{}", "", "kel", "key"}, m_now).status, 200);
}

/// The game's own file, which only its device uses.
class OwnFile : public ServiceTest {
protected:
    void Reopen()
    {
        // The old service has to close the file before it is opened again. The opening is passed
        // as a function because it may have to run a second time, on a fresh file at the same
        // path, after a damaged one is set aside.
        m_own.reset();
        Service::OpenOwnFile(m_file, [this] { m_own.emplace(m_file, eDurability::crash); });
    }
    // The default page size of SQLite, used to find where the last page begins.
    static constexpr int PAGE_BYTES = 4096;

    /// Cuts the file short, which its open finds, or spoils the head of its last page, which only a check of all of it
    /// does.
    void Damage(bool _isCut = true)
    {
        // Closed first, so that the service neither holds the file nor writes to it while it is
        // being changed.
        m_own.reset();
        const auto size = std::filesystem::file_size(m_file);
        if (_isCut) {
            std::filesystem::resize_file(m_file, size / 2);
        } else {
            // Opened for reading and writing, which keeps the content; for writing alone the file
            // would be emptied. Eight bytes at the start of the last page are overwritten and the
            // size stays the same.
            std::fstream file(m_file, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(size) - PAGE_BYTES);
            file << std::string(8, '\xa5');
        }
        Reopen();
    }

    /// What the device remembers of its account goes with each sign-in.
    Answer SignIn(Player& _player, std::string_view _operation, Json _body, const Json& _remembered = Json::object())
    {
        // Some tests pass {}, which makes a null Json, and update accepts nothing but an object.
        // Remembered fields replace those of the same name in the body.
        if (_remembered.is_object())
            _body.update(_remembered);
        _body["installation"] = _player.installation;
        // Sent to the service on the own file, not to the fixture's. A refusal carries no token,
        // so the player is left with an empty one and later requests have no session.
        const Answer answer = Ask(_player, _operation, _body, &*m_own);
        _player.accessToken = answer.body.value("accessToken", "");
        return answer;
    }
    Answer SignIn(Player& _player, const Json& _remembered = Json::object(), bool _isNew = false)
    {
        return SignIn(_player, Op::GUEST_SIGN_IN, {{"id", _player.id}, {"secret", _player.secret}, {"isNew", _isNew}},
                      _remembered);
    }
    std::string UserInfo(const Player& _player, const char* _field)
    {
        // Gives an empty text when the request is refused as well as when the field is empty, so a
        // check for "" alone does not prove that the player is signed in.
        return Ask(_player, Op::USER_INFO, Json::object(), &*m_own).body.value("row", Json::object()).value(_field, "");
    }
    /// A guest named on a whole file; its gamer id.
    std::string SignInNamed(Player& _guest)
    {
        Reopen();
        EXPECT_EQ(SignIn(_guest, {}, true).status, 201);
        Ask(_guest, Op::SET_NICKNAME, {{"nickname", "Nightjar"}}, &*m_own);
        return UserInfo(_guest, "gamerId");
    }

    std::string m_file = (m_database.Folder() / "own.sqlite").string();
    std::optional<Service> m_own;
};

// Runs on SQLite alone, as the file that these tests cut and spoil is an SQLite database.
INSTANTIATE_TEST_SUITE_P(, OwnFile, testing::Values("SQLite"), [](auto _info) { return _info.param; });

TEST_P(OwnFile, ADamagedOneIsSetAsideAndTheDevicesAccountSignsInToTheNewOneAsItself)
{
    Player guest;
    const std::string gamerId = SignInNamed(guest);
    const Json remembered{{"gamerId", gamerId}, {"nickname", "Nightjar"}};
    Reopen();
    EXPECT_FALSE(SignIn(guest, remembered).body.contains("renewedFrom")) << "a whole file is left as it is";
    EXPECT_FALSE(std::filesystem::exists(m_file + ".damaged-1"));

    Damage();
    ASSERT_TRUE(std::filesystem::exists(m_file + ".damaged-1")) << "kept for whoever mends it";
    // The new file's first sign-in comes from a key marked as new, so it creates an account and
    // ignores what is remembered. It also uses up the one chance to be taken back, which is why
    // the next player is refused even with the right gamer id.
    EXPECT_EQ(SignIn(guest, {{"nickname", "Stranger"}}, true).status, 201) << "a new key has no progress to bring back";
    Player keeper;
    EXPECT_EQ(SignIn(keeper, remembered).Summary(), "401 bad customId") << "only the first to sign in is taken back";

    // Damaged a second time, now in a way that keeps the size. The file set aside gets the next
    // number, so the first one is not overwritten.
    Damage(false);
    const Answer back = SignIn(guest, remembered);
    EXPECT_EQ(back.Summary(), "200");
    // The path of the damaged file is reported only by the sign-in that brings the account back;
    // the same request afterwards no longer has it.
    EXPECT_EQ(back.body.value("renewedFrom", ""), m_file + ".damaged-2");
    EXPECT_EQ(UserInfo(guest, "gamerId"), gamerId);
    EXPECT_EQ(UserInfo(guest, "nickname"), "Nightjar");
    EXPECT_FALSE(SignIn(guest, remembered).body.contains("renewedFrom"));

    // A linked account likewise; what does not read as the service's own is not taken.
    Damage();
    Player linked;
    const Json provider{{"type", 0}, {"token", RandomHex(SECRET_BYTES)}};
    // Neither value has a valid form: "me" is no hex id and "!" is no nickname. The sign-in still
    // succeeds, with a newly made gamer id and no nickname.
    EXPECT_EQ(SignIn(linked, Op::FEDERATED_SIGN_IN, provider, {{"gamerId", "me"}, {"nickname", "!"}}).Summary(), "200");
    EXPECT_TRUE(IsHex(UserInfo(linked, "gamerId"), ID_BYTES));
    EXPECT_EQ(UserInfo(linked, "nickname"), "");
}

TEST_P(OwnFile, ADeviceThatRemembersNoAccountStartsAfreshOnTheNewOne)
{
    // A device that lost its own store too keeps only its guest key, or only its provider's account, and remembers
    // neither a gamer id nor a nickname: it has nothing to bring back, and begins as a new player.
    Player guest;
    const std::string gamerId = SignInNamed(guest);

    Damage();
    // This key does not say that it is new, which elsewhere is refused with 401. As the first
    // sign-in to a file that replaced a damaged one it is accepted and gets 201, a new account.
    const Answer afresh = SignIn(guest);
    EXPECT_EQ(afresh.Summary(), "201");
    EXPECT_FALSE(afresh.body.contains("renewedFrom")) << "no progress came back";
    EXPECT_THAT(UserInfo(guest, "gamerId"), testing::AllOf(testing::Ne(gamerId), testing::Truly([](const auto& _id) {
                                                               return IsHex(_id, ID_BYTES);
                                                           })));
    EXPECT_EQ(UserInfo(guest, "nickname"), "");
    EXPECT_EQ(SignIn(guest).Summary(), "200") << "the key now holds the new account";
    Player keeper;
    // Only the first sign-in gets this exception; from then on an unknown key is refused as usual.
    EXPECT_EQ(SignIn(keeper).Summary(), "401 bad customId") << "the file's first account has signed in";

    Damage();
    Player linked;
    const Json provider{{"type", 0}, {"token", RandomHex(SECRET_BYTES)}};
    // A linked account without anything remembered gets 201 here, where the one that sent a gamer
    // id and a nickname got 200.
    const Answer signedIn = SignIn(linked, Op::FEDERATED_SIGN_IN, provider);
    EXPECT_EQ(signedIn.Summary(), "201");
    EXPECT_FALSE(signedIn.body.contains("renewedFrom"));
    EXPECT_EQ(SignIn(linked, Op::FEDERATED_SIGN_IN, provider).Summary(), "200");
}

TEST_P(OwnFile, AServersToolsNameTheDamageAndLeaveTheFileAsItIs)
{
    Reopen();
    Player guest;
    SignIn(guest, {}, true);
    m_own.reset();
    std::filesystem::resize_file(m_file, std::filesystem::file_size(m_file) / 2);
    // Measured after the cut, so that the comparison at the end shows whether the tools changed
    // the damaged file.
    const auto size = std::filesystem::file_size(m_file);

    try {
        // Opens the database directly instead of through OpenOwnFile, so nothing is set aside.
        // Opening and listing both stand in the try, as either may be the first to meet the
        // damage.
        Database database(m_file);
        Operator(database, m_now).ListUnreadable("");
        ADD_FAILURE() << "the damage went unseen";
    } catch (const DamagedDatabase& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(m_file + " is damaged: database disk image is malformed"));
    }
    EXPECT_EQ(std::filesystem::file_size(m_file), size);
    EXPECT_FALSE(std::filesystem::exists(m_file + ".damaged-1"));
}

} // namespace Kel::Server
