/*
 * Tests that DeviceStore keeps what was committed through a kill, a damaged file, a folder that
 * cannot be used and a full disk. Each test has a temporary folder of its own, and the store is
 * closed after each.
 */
#include "engine/EngineTest.h"

#include "engine/TemporaryFolder.h"
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>

namespace Kel {

namespace {

namespace fs = std::filesystem;

struct DeviceStoreTest : EngineTest {
    TemporaryFolder home;

    ~DeviceStoreTest() override { DeviceStore::Close(); }
};

TEST_F(DeviceStoreTest, AKillKeepsEveryFinishedFrameAndNothingOfTheUnfinishedOne)
{
    // EXPECT_EXIT runs this in a child process, so the kill leaves the test itself alive to open
    // the folder afterwards.
    const auto playAndDie = [&] {
        DeviceStore::Open(home.path);
        DeviceStore::SetInt("gold", 100);
        DeviceStore::SetString("gone", "soon");
        DeviceStore::Commit();
        DeviceStore::SetInt("gold", 70);
        DeviceStore::SetInt("swords", 1);
        DeviceStore::DeleteKey("gone");
        DeviceStore::Commit();
        DeviceStore::SetInt("gold", 40);
        // SIGKILL cannot be caught, so no destructor or exit handler gets to save the 40.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    DeviceStore::Open(home.path);
    EXPECT_EQ(DeviceStore::GetInt("gold"), 70);
    EXPECT_EQ(DeviceStore::GetInt("swords"), 1);
    EXPECT_FALSE(DeviceStore::HasKey("gone"));
    EXPECT_EQ(fs::status(home / "device.sqlite").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceStoreTest, ADamagedFileIsSetAsideAndNeverOverwritten)
{
    for (const char* damage : {"the first damage", "the second damage"}) {
        // The store must let go of the file before damage is written over it.
        DeviceStore::Close();
        home.Write("device.sqlite", damage);
        DeviceStore::Open(home.path);
    }
    EXPECT_EQ(home.Read("device.sqlite.damaged-1"), "the first damage");
    EXPECT_EQ(home.Read("device.sqlite.damaged-2"), "the second damage");
}

TEST_F(DeviceStoreTest, AHomeThatIsTakenOrCannotBeMadeIsRefusedInPlainWords)
{
    const auto refuses = [](const char* _words) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(_words));
    };
    // A plain file stands where the parent folder would have to be.
    home.Write("file", "");
    EXPECT_THAT([&] { DeviceStore::Open(home / "file/below"); }, refuses("Cannot make the folder"));

    // A flock belongs to the opened file, not to the process, so this one stands in for another
    // running game.
    const int otherGame = open((home / "lock").c_str(), O_RDWR | O_CREAT, S_IRWXU);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    EXPECT_THAT([&] { DeviceStore::Open(home.path); }, refuses("already running"));
    close(otherGame);
}

TEST_F(DeviceStoreTest, AFullDiskIsReportedOnceAndTheWritesArriveWhenThereIsRoomAgain)
{
    const std::string large(1 << 20, 'x');
    DeviceStore::Open(home.path);
    DeviceStore::SetInt("gold", 100);
    DeviceStore::Commit();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half a mebibyte, while the value takes a whole one, so the file cannot grow enough to hold
    // it.
    const rlimit full{large.size() / 2, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    DeviceStore::SetString("large", large);
    for (int frame = 0; frame < 200; ++frame)
        DeviceStore::Commit();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(DeviceStore::Failure(), testing::HasSubstr("Cannot save"));
    EXPECT_EQ(TakeErrors(), 1);

    // The value is not set again: commits alone must bring it to the file.
    for (int frame = 0; frame < 100; ++frame)
        DeviceStore::Commit();
    EXPECT_EQ(DeviceStore::Failure(), "");
    DeviceStore::Open(home.path);
    EXPECT_EQ(DeviceStore::GetInt("gold"), 100);
    // Compared with == so that a failure does not print a mebibyte of text.
    EXPECT_TRUE(DeviceStore::GetString("large") == large);
}

} // namespace

} // namespace Kel
