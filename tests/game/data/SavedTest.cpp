/*
 * Checks that saved records survive a round trip and that bad ones do no harm. Records pass
 * through SaveDataToString and StringToSaveData, as plain JSON or, with the flag set, inside the
 * encrypted envelope. Most tests loop over SaveBook::All(), so a system listed there is covered
 * without a test of its own. Load and Save work on the text that DeviceStore keeps under the
 * book's key.
 */
#include "game/GameTest.h"

#include "engine/TemporaryFolder.h"
#include "engine/records/Format.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/quests/Quest.h"

namespace Kel {

namespace {

using SavedTest = GameTest;

TEST_F(SavedTest, TheEnvelopeOpensWithOpensslAndOneMadeWithItLoads)
{
    const TemporaryFolder folder;
    // Runs a shell pipeline with the input as a file and returns what it wrote. It needs a POSIX
    // shell, iconv and an openssl that has the kdf command.
    const auto openssl = [&](const char* _pipeline, const std::string& _input) {
        folder.Write("in", _input);
        // PBKDF2 yields 48 bytes, printed as 96 hex digits once the colons are stripped: the first
        // 64 are the AES-256 key and the other 32 the IV.
        const std::string script =
            "secret=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:KEY -kdfopt salt:org.kel.game.KEY "
            "-kdfopt iter:1000 PBKDF2 | tr -d ':\\n');"
            "cipher=\"openssl enc -aes-256-cbc -a -A -K $(echo $secret | cut -c1-64) -iv $(echo $secret | cut "
            "-c65-)\";";
        EXPECT_EQ(std::system(Format("{0} ({1}) <{2} >{3}", script, _pipeline, folder / "in", folder / "out").c_str()),
                  0);
        return folder.Read("out");
    };
    const std::string inside = R"({"hash":"900150983CD24FB0D6963F7D28E17F72","src":"abc"})";
    // The two directions are checked apart, since an error shared by Encrypt and Decrypt would
    // cancel out in a round trip. The text inside is UTF-16LE, hence the iconv on either side.
    EXPECT_EQ(openssl("$cipher -d | iconv -f UTF-16LE -t UTF-8", DataMgr::Encrypt("KEY", "abc")), inside);
    EXPECT_EQ(DataMgr::Decrypt("KEY", openssl("iconv -f UTF-8 -t UTF-16LE | $cipher", inside)), "abc");
}

// A shipped table is decrypted once, and the text kept for the next read.
TEST_F(SavedTest, AShippedTableReadsTheSameAgainAndGivesWayToAReplacement)
{
    const std::string first = DataMgr::LoadFile(Localize::FILE_NAME);
    // Stops the test here if the table did not load, because two empty reads would also compare
    // equal.
    ASSERT_THAT(first, testing::HasSubstr("\nkey,"));
    EXPECT_EQ(DataMgr::LoadFile(Localize::FILE_NAME), first);

    DataMgr::ReplaceFile(std::string(Localize::FILE_NAME), "replaced");
    EXPECT_EQ(DataMgr::LoadFile(Localize::FILE_NAME), "replaced");
}

TEST_F(SavedTest, EverySystemReadsBackWhatItWrites)
{
    for (const SaveBook* book : SaveBook::All()) {
        const std::string json = book->SaveDataToString(false);
        // Loads the envelope but compares plain JSON, so the check covers the contents and not the
        // encrypted text.
        EXPECT_TRUE(book->StringToSaveData(book->SaveDataToString(true), true)) << book->tableName;
        EXPECT_EQ(book->SaveDataToString(false), json) << book->tableName;
    }
}

// The battle's timer and the missions save these only while they are dirty, and a cleared state is a change too.
TEST_F(SavedTest, ASystemSavedByATimerIsDirtyFromItsClearingToItsSave)
{
    // Pointers to the flags, so that the loop sees each one change.
    const std::pair<const SaveBook*, bool*> systems[] = {{&Quest::GetSaveBook(), &Quest::IsDirty},
                                                         {&Guide::GetSaveBook(), &Guide::IsDirty},
                                                         {&Day7Mission::GetSaveBook(), &Day7Mission::IsDirty},
                                                         {&ScrollBuff::GetSaveBook(), &ScrollBuff::IsDirty},
                                                         {&WeaponMastery::GetSaveBook(), &WeaponMastery::IsDirty}};
    for (const auto& [book, isDirty] : systems) {
        SCOPED_TRACE(book->tableName);
        book->Load();
        EXPECT_FALSE(*isDirty);
        book->clear();
        EXPECT_TRUE(*isDirty);
        book->Save(false);
        EXPECT_FALSE(*isDirty);
    }
}

TEST_F(SavedTest, ADamagedCutOrForeignTextTouchesNoOtherSystem)
{
    Item::Set("", eItemType::gold, 123);
    Item::Save(false);
    const std::string foreign = Item::SaveDataToString(true);

    for (const SaveBook* book : SaveBook::All()) {
        // The foreign text is this book's own envelope, which it would rightly accept.
        if (book == &Item::GetSaveBook())
            continue;
        SCOPED_TRACE(book->tableName);
        const std::string json = book->SaveDataToString(false);
        // JSON without its closing brace, and a byte that can't occur in UTF-8.
        for (const std::string& text : {json.substr(0, json.size() - 1), std::string("\xff{")}) {
            EXPECT_FALSE(book->StringToSaveData(text, false));
            EXPECT_EQ(book->SaveDataToString(false), json);
        }

        const std::string envelope = book->SaveDataToString(true);
        for (const std::string& text : {envelope.substr(0, envelope.size() / 2), foreign, std::string("???")}) {
            // Puts the bad text where Load looks for it, as if it had been saved there.
            DeviceStore::SetString(book->SaveKey(), text);
            book->Load();
            // Load must not leave the unreadable text under the key.
            EXPECT_NE(DeviceStore::GetString(book->SaveKey()), text);
        }
    }
    // Reads the gold back after a restart, which shows that none of the loads above disturbed the
    // item record.
    Restart();
    EXPECT_EQ(Item::Get(eItemType::gold), 123);
}

TEST_F(SavedTest, AKindThatTheGameDoesNotKnowReadsAsNoneAndTheRestIsKept)
{
    // The load as a whole succeeds; the two records with unknown ids are dropped and don't appear
    // when the system is written again.
    ASSERT_TRUE(WeaponMastery::StringToSaveData(
        R"({"items":[{"id":1,"exp":"5","lv":2},{"id":99999,"exp":"7","lv":3},{"id":-7,"exp":"7","lv":3}]})", false));
    EXPECT_EQ(WeaponMastery::SaveDataToString(false), R"({"items":[{"id":1,"exp":"5","lv":2}]})");
}

TEST_F(SavedTest, TextsThatOnlyLookLikeJsonAreRefused)
{
    // Gives the record something to lose, so that a refused text which still changed it would
    // show.
    Item::Set("", eItemType::gold, 123);
    const std::string json = Item::SaveDataToString(false);
    // An object of countless members would take minutes to read, since members keep their order.
    std::string crowded = "{";
    for (int member = 0; member < 5000; ++member)
        crowded += Format("\"k{0}\":0,", member);
    crowded += "\"items\":[]}";

    // The NUL is built as a string of length 1 because a literal would end at it. What stands
    // before it is valid JSON, so a reader that stopped there would miss the junk.
    for (const std::string& text : {json + std::string(1, '\0') + "junk", crowded}) {
        EXPECT_FALSE(Item::StringToSaveData(text, false));
        EXPECT_EQ(Item::SaveDataToString(false), json);
    }
}

} // namespace

} // namespace Kel
