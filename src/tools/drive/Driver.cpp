/*
 * Runs the game on a stepped clock by commands given as lines of text. Commands are registered in
 * one table by their first word, and Execute finds the command there and hands it the driver, the
 * remaining words and the answer to fill in. Touches go to Input and then through Step, which
 * advances the game, times it, runs the checks and notices when the game asks to quit. From then
 * on the reason is kept and commands fail with it. The clock, the seed and the screen are shared
 * by the whole process, so the constructor sets them before it boots the game.
 */
#include "tools/drive/Driver.h"

#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Platform.h"
#include "engine/records/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Input.h"
#include "game/core/DateTime.h"
#include "game/core/Localize.h"
#include "game/core/Settings.h"
#include "game/data/DataMgr.h"
#include "game/online/Services.h"
#include "game/shell/Boot.h"
#include "game/ui/popups/Popup.h"
#include "tools/drive/ScreenReader.h"
#include "tools/drive/StatCheck.h"
#include "tools/tables/Checks.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Kel {

namespace fs = std::filesystem;

namespace {

constexpr int DRAG_STEPS = 12;
/// The pointer rests before it lets go, so that the content stops where it was put.
constexpr float DRAG_REST_SECONDS = 0.25f;

struct Entry {
    std::string_view usage;
    Driver::Command command;
};

std::map<std::string_view, Entry>& Commands()
{
    // Made on the first call, so a command registered while the statics of another file are being
    // initialised finds the table ready, whatever the order of the files.
    static std::map<std::string_view, Entry> commands;
    return commands;
}

/// Puts the tables of the folder in place of the shipped ones, and holds them to the packer's checks, with the
/// shipped tables that they may name.
void ReplaceTables(const fs::path& _folder)
{
    // Each name is struck off when a table claims it, so what remains after the loop belongs to
    // none.
    std::set<std::string, std::less<>> replaced;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        DataMgr::ReplaceFile(entry.path().filename(), text.str());
        replaced.insert(entry.path().filename());
    }

    std::vector<const TableInfo*> readable;
    Pack::TableTexts texts;
    bool isSound = true;
    // Goes through the shipped tables too, as the replaced ones may refer to them, but only the
    // replaced ones have their columns checked.
    for (const TableInfo& table : TableInfo::All()) {
        std::string text = DataMgr::LoadFile(table.fileName);
        // A fault is logged and the loop goes on, so that one run shows the faults of all the
        // tables. The faulty table is left out of both lists, as the exception comes before they
        // are filled.
        try {
            if (const auto given = replaced.find(table.fileName); given != replaced.end()) {
                replaced.erase(given);
                Pack::CheckColumns(table, text);
            }
            readable.push_back(&table);
            texts.emplace(table.fileName, std::move(text));
        } catch (const std::exception& error) {
            Log::Error(Format("{0}: {1}", table.fileName, error.what()));
            isSound = false;
        }
    }
    for (const std::string& name : replaced)
        if (name != Localize::FILE_NAME)
            Log::Warning(Format("{0}: no class reads this table", name));
    // CheckTables stands first so that it runs, and logs what it finds, even when a column check
    // has already failed.
    if (!Pack::CheckTables(readable, texts) || !isSound)
        throw std::invalid_argument("The tables in " + _folder.string() + " have the faults above");
}

/// The processor time of this thread, which other processes on the machine do not lengthen.
double ReadThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

std::string MakeTemporaryFolder()
{
    // mkdtemp writes the name it chose over the six X, so the string returned is that of the
    // folder made.
    std::string pattern = fs::temp_directory_path() / "kel-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary home");
    return pattern;
}

} // namespace

std::string_view CommandArguments::TakeWord()
{
    const std::string_view rest = TakeRest();
    if (rest.empty())
        throw std::invalid_argument("an argument is missing");
    // Puts back what follows the word: from "tap 10 20" it gives "tap" and leaves " 10 20", whose
    // space the next call trims. After the last word find gives npos, which min turns into the
    // size, so nothing is left.
    m_rest = rest.substr(std::min(rest.find(' '), rest.size()));
    return rest.substr(0, rest.find(' '));
}

float CommandArguments::TakeNumber()
{
    return ParseFloat(TakeWord());
}

std::string_view CommandArguments::TakeRest()
{
    // Leaves the arguments empty, so a second call gives an empty text.
    return Trim(std::exchange(m_rest, {}));
}

bool CommandArguments::IsEmpty() const
{
    return Trim(m_rest).empty();
}

bool Driver::Register(std::string_view _usage, Command _command)
{
    // The key is a view into the usage, so that text has to live as long as the table, as a string
    // literal does. A name already taken keeps its first command, and the result is false.
    return Commands().emplace(_usage.substr(0, _usage.find(' ')), Entry{_usage, _command}).second;
}

std::string Driver::DescribeCommands()
{
    std::string lines;
    for (const auto& [name, entry] : Commands())
        lines += Format("  {0}\n", entry.usage);
    return lines;
}

Driver::Driver(const Options& _options)
{
    const std::optional<DateTime> now = DateTime::TryParse(_options.now);
    if (!now)
        throw std::invalid_argument("--now expects a time such as 2027-01-04T09:00:00Z");
    Clock::SetCalendar(now->ToUnixMicroseconds());
    // A boot of its own tells itself from no other, so that the launches of a script stay what they were.
    Clock::SetBoot({}, 0);
    Random::Seed(_options.seed);
    Screen::SetSize(Screen::FitDesign(_options.size.value_or(Screen::DESIGN_SIZE)));
    Platform::SetLocale(_options.language);
    Platform::SetUrlOpener([](const std::string& _url) { Log::Info("Would open " + _url); });
    Localize::IsStrict = true;
    Settings::Get().isStepped = true;
    if (!_options.tables.empty())
        ReplaceTables(_options.tables);
    // A blank driver has its clock, seed, screen and tables, but boots no game and has no home.
    if (_options.isBlank)
        return;

    if (_options.home.empty())
        m_temporaryHome = MakeTemporaryFolder();
    // Takes the place of the boot set above, and comes before the game boots so that its first
    // look at the boot clock already finds the continued time.
    if (!_options.boot.empty())
        StartBoot(_options.boot, _options.home.empty() ? m_temporaryHome : _options.home);
    // The first frame is the script's: what it sets first, such as a missing network, holds from the start.
    Boot(_options.home.empty() ? m_temporaryHome : _options.home);
}

Driver::~Driver()
{
    // Only a named boot has set this path. The file is written before a temporary home is removed,
    // and StartBoot reads it in the next launch.
    if (!m_bootFile.empty())
        std::ofstream(m_bootFile) << Clock::BootId() << ' ' << Clock::BootMicroseconds() << '\n';
    Application::Quit();
    Services::Close();
    // Given to remove_all so that a failure to delete does not throw out of the destructor.
    std::error_code ignored;
    if (!m_temporaryHome.empty())
        fs::remove_all(m_temporaryHome, ignored);
}

void Driver::StartBoot(const std::string& _name, const std::string& _home)
{
    m_bootFile = fs::path(_home) / "device-boot";
    std::string name;
    int64_t microseconds = 0;
    std::ifstream(m_bootFile) >> name >> microseconds;
    // The time runs on only if the file holds the same name. After "a 5000000" a launch named a
    // goes on from 5 s, while one named b starts at 0, as does one that finds no file.
    Clock::SetBoot(_name, name == _name ? microseconds : 0);
}

Json Driver::Execute(std::string_view _line)
{
    CommandArguments arguments(_line);
    if (arguments.IsEmpty() || Trim(_line).starts_with('#'))
        return {};

    // Cuts the command to 80 characters, so that a long line does not bury the reason.
    const auto fail = [&](std::string_view _why) {
        return Json::Object().Set("ok", false).Set("error", Format("{0}: {1}", Trim(_line).substr(0, 80), _why));
    };
    // Nothing of the game is left to read or to play once it has closed. A command that it closed under fails by the
    // closing, whatever the scene's remains made of what the command tried next.
    if (m_closing)
        return fail(*m_closing);
    // A command that throws loses what it had put in here, since fail builds an object of its own.
    Json answer = Json::Object().Set("ok", true);
    try {
        const auto entry = Commands().find(arguments.TakeWord());
        if (entry == Commands().end())
            throw std::invalid_argument("there is no such command");
        entry->second.command(*this, arguments, answer);
    } catch (const std::exception& error) {
        return fail(m_closing ? *m_closing : error.what());
    }
    return answer;
}

double Driver::Step()
{
    // Once the game has quit a step does nothing and leaves no time behind, so a Run that is under
    // way just counts down to its end.
    if (Scene::IsQuitting())
        return 0;
    const double start = ReadThreadMicroseconds();
    Application::Step();
    const double microseconds = ReadThreadMicroseconds() - start;
    m_stepTimes.push_back(static_cast<float>(microseconds));
    m_statCheck.Run();
    if (Scene::IsQuitRequested())
        Close();
    return microseconds;
}

void Driver::Close()
{
    // Read before the game quits, while the popup and its text still exist. The last in the list
    // is the one on top.
    const std::vector<Popup*> popups = Popup::GetShowing();
    m_closing = popups.empty() ? "the game has closed"
                               : Format("the game has closed, at {0}: {1}", popups.back()->ClassName(),
                                        ScreenReader::GetText(popups.back()->GetNode()));
    Application::Quit();
}

void Driver::Run(float _seconds)
{
    // Rounded to the nearest step, so a time that a float cannot hold exactly, such as 0.1, does
    // not lose one. At 60 steps a second 0.25 s would be 15 steps; less than half a step runs
    // none.
    for (auto steps = std::llround(double{_seconds} * Clock::STEPS_PER_SECOND); steps > 0; --steps)
        Step();
}

void Driver::Hold(Vec2 _point, float _seconds)
{
    ExpectReleased();
    Input::Press(_point);
    // At least one step passes between the press and the release, even for a Tap of no length, so
    // the game sees the pointer down. The step after the release lets it act on that.
    Run(std::max(_seconds, Clock::STEP));
    Input::Release(_point);
    Step();
}

void Driver::Drag(Vec2 _from, Vec2 _to)
{
    ExpectReleased();
    Input::Press(_from);
    // Moves in equal parts with a step after each, so the game sees a motion and not a jump. From
    // 0 to 120 the third of the twelve moves is at 30, and the last is exactly at the target.
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        Input::Move(Lerp(_from, _to, static_cast<float>(step) / DRAG_STEPS));
        Step();
    }
    Run(DRAG_REST_SECONDS);
    Input::Release(_to);
    Step();
}

void Driver::Press(Vec2 _point)
{
    ExpectReleased();
    Input::Press(_point);
    // Kept for Release. Hold and Drag let go by themselves, so they leave this unset.
    m_pressed = _point;
    Step();
}

void Driver::Release()
{
    if (!m_pressed)
        throw std::runtime_error("the pointer is not down");
    // The point is cleared before the step, so the pointer counts as up even if the step throws.
    Input::Release(*std::exchange(m_pressed, std::nullopt));
    Step();
}

// Called before each press, so that a second touch cannot begin while Press still holds the
// pointer down.
void Driver::ExpectReleased() const
{
    if (m_pressed)
        throw std::runtime_error("the pointer is still down; release it first");
}

// Sends a key and no touch, so it may be used while the pointer is down.
void Driver::Back()
{
    Input::Key(eKey::back);
    Step();
}

} // namespace Kel
