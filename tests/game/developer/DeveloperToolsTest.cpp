/*
 * Runs the developer tools against a device store in a temporary folder and a small web server
 * inside the test process. Logged errors are followed into the overlay and the crash log.
 * Downloads are started and then awaited by stepping the game until a callback fills in an answer.
 * The last test builds a layered sprite and looks at which of its parts the validator converts.
 */
#include "game/GameTest.h"

#include "engine/TemporaryFolder.h"
#include "game/core/Settings.h"
#include "game/developer/CharacterValidater.h"
#include "game/developer/ErrorLogDisplayer.h"
#include "game/developer/GoogleSpreadSheets.h"
#include "game/ui/assets/ImageDownloader.h"
#include "game/ui/layered/VelaSprite.h"
#include <microhttpd.h>

namespace Kel {

namespace {

struct DeveloperToolsTest : GameTest {
    TemporaryFolder home;

    DeveloperToolsTest() { DeviceStore::Open(home.path); }
    // This body runs before the members are destroyed, so the store is closed while its folder
    // still exists.
    ~DeveloperToolsTest() override { DeviceStore::Close(); }

    // The answer is taken by reference because a callback of the caller fills it in during a step.
    // The sleep leaves the transfer time between frames, and the cap of 20000 frames, at least 20
    // seconds, ends the wait if no answer comes.
    static void StepUntil(const std::string& _answer)
    {
        for (int frame = 0; frame < 20000 && _answer.empty(); ++frame) {
            usleep(1000);
            Step();
        }
    }
};

/// Knows one sheet, whose text is the gid that was asked for.
MHD_Result ServeSheet(void*, MHD_Connection* _connection, const char* _path, const char*, const char*, const char*,
                      size_t*, void**)
{
    const char* gid = MHD_lookup_connection_value(_connection, MHD_GET_ARGUMENT_KIND, "gid");
    // The lookup gives null for a request without a gid, which a string cannot be built from.
    std::string text = gid ? gid : "";
    // The library has to copy the text, since it is a local that is gone before the reply is sent.
    // The pointer gives up only this function's hold on the response; the queued reply keeps its
    // own.
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
        MHD_create_response_from_buffer(text.size(), text.data(), MHD_RESPMEM_MUST_COPY), &MHD_destroy_response);
    const bool isKnown = std::string_view(_path) == "/spreadsheets/d/known/export";
    return MHD_queue_response(_connection, isKnown ? MHD_HTTP_OK : MHD_HTTP_NOT_FOUND, response.get());
}

TEST_F(DeveloperToolsTest, OnlyErrorsReachTheOverlayAndTheCrashLog)
{
    Node& overlay = ErrorLogDisplayer::Install().GetNode().Get("Overlay");
    Log::Warning("expected");
    EXPECT_FALSE(overlay.IsActiveSelf());
    Log::Error("first");
    Log::Error("second");
    // A blank line follows each message, and the second is appended to the first.
    EXPECT_EQ(home.Read("crashlog.txt"), "first\n\nsecond\n\n");

    Tap(overlay.Get("Close"));
    EXPECT_FALSE(overlay.IsActiveSelf());
    std::filesystem::remove(home / "crashlog.txt");
    // A folder in the place of the log makes the file impossible to write, and the overlay still
    // has to show the error.
    std::filesystem::create_directory(home / "crashlog.txt");
    Log::Error("unwritten");
    EXPECT_TRUE(overlay.IsActiveSelf());
    // Closing the overlay has also emptied it, or the first two messages would still stand here.
    EXPECT_EQ(overlay.Get("Errors").As<Text>().Get(), "unwritten\n\n");
    // Three errors were logged by the test itself, so the failed write adds none of its own.
    EXPECT_EQ(TakeErrors(), 3);
}

TEST_F(DeveloperToolsTest, ADownloadIsStoredOrReportsItsFailure)
{
    // Port 0 lets the system pick a free one, which is then asked of the running server. It
    // answers on its own thread while the test steps the game.
    const std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> server(
        MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, &ServeSheet, nullptr, MHD_OPTION_END),
        &MHD_stop_daemon);
    const std::string host = Settings::Get().spreadsheetHost =
        Format("http://127.0.0.1:{0}", int{MHD_get_daemon_info(server.get(), MHD_DAEMON_INFO_BIND_PORT)->port});

    for (const auto& [key, expected] : {std::pair{"known", "stored"}, std::pair{"unknown", "failed"}}) {
        std::string answer;
        // The gid is larger than 32 bits can hold, and the server sends it back as the text, so a
        // shortened number would show in the stored file.
        GoogleSpreadSheets::Instance().DownloadFile(
            key, 5'000'000'000, key, [&] { answer = "stored"; }, [&](const std::string&) { answer = "failed"; });
        StepUntil(answer);
        EXPECT_EQ(answer, expected);
    }
    EXPECT_EQ(home.Read("known"), "5000000000");
    EXPECT_FALSE(std::filesystem::exists(home / "unknown"));

    std::string answer;
    // The server answers this path with 404, and the callback still comes, with an empty sprite.
    ImageDownloader::Instance().Download(host + "/none.png",
                                         [&](const Sprite& _sprite) { answer = _sprite ? "picture" : "none"; });
    StepUntil(answer);
    EXPECT_EQ(answer, "none");
}

TEST_F(DeveloperToolsTest, TheValidatorStripsTheShownPartsOfALayeredSprite)
{
    Node& root = Build(R"(<node class="CharacterValidater VelaSprite">
        <sprite name="Shown" class="VelaSpriteImage" part="a" image="0"/>
        <sprite name="Hidden" class="VelaSpriteImage" part="b" image="0" hidden="true"/></node>)");
    root.As<CharacterValidater>().Check();
    Step();
    EXPECT_FALSE(root.GetComponent<VelaSprite>() || root.Get("Shown").GetComponent<VelaSpriteImage>());
    // The shown part has a plain SpriteRenderer in place of its layered image, while the hidden
    // part keeps the image it had.
    EXPECT_TRUE(root.Get("Shown").GetComponent<SpriteRenderer>() && root.Get("Hidden").GetComponent<VelaSpriteImage>());
}

} // namespace

} // namespace Kel
