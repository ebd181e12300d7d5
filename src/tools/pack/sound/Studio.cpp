/*
 * Runs abc2midi, FluidSynth and SoX as child processes and exchanges sound with them through files
 * in the scratch folder. Perform goes from ABC to MIDI to raw samples, while Reverberate and
 * Encode share RunSox, which first writes its input as raw samples. All of them rely on Run to
 * wait for the program and to throw if it fails. The file names are fixed, so calls overwrite each
 * other's files and one studio must not serve two threads at once.
 */
#include "tools/pack/sound/Studio.h"

#include "engine/records/Strings.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kel::Pack {

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double REVERB_TAIL_SECONDS = 3;

using Frame = float[2];

std::string Interleave(const Stereo& _sound)
{
    std::string bytes(_sound.Size() * sizeof(Frame), 0);
    for (size_t i = 0; i < _sound.Size(); ++i) {
        const Frame frame = {_sound.left[i], _sound.right[i]};
        std::memcpy(bytes.data() + i * sizeof frame, frame, sizeof frame);
    }
    return bytes;
}

// Bytes short of a whole frame are dropped: 20 bytes give two frames of 8.
Stereo Deinterleave(const std::string& _bytes)
{
    Stereo sound;
    sound.Resize(_bytes.size() / sizeof(Frame));
    for (size_t i = 0; i < sound.Size(); ++i) {
        Frame frame;
        std::memcpy(frame, _bytes.data() + i * sizeof frame, sizeof frame);
        sound.left[i] = frame[0];
        sound.right[i] = frame[1];
    }
    return sound;
}

} // namespace

Studio::Studio(const fs::path& _scratch) : m_scratch(fs::absolute(_scratch))
{
    fs::create_directories(m_scratch);
}

Studio::~Studio()
{
    // An exception that left a destructor would end the program, so a folder that cannot be
    // removed simply stays.
    std::error_code ignored;
    fs::remove_all(m_scratch, ignored);
}

Stereo Studio::Perform(const std::string& _abc) const
{
    const fs::path tune = m_scratch / "tune.abc";
    const fs::path midi = m_scratch / "tune.mid";
    const fs::path take = m_scratch / "take.raw";
    WriteFile(tune, _abc);

    // A bar of the wrong length is only a warning to abc2midi, but it would put the players out of step.
    const std::string remarks = Run({"abc2midi", tune, "-o", midi});
    for (const std::string_view line : Split(remarks, "\n"))
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw std::runtime_error(std::string(line));

    if (!fs::exists(SOUND_FONT))
        throw std::runtime_error(std::string("the instruments are missing: ") + SOUND_FONT);
    // Reverb and chorus are switched off to keep the sound dry. Raw float output has no header,
    // which is what Deinterleave expects.
    Run({"fluidsynth", "-niq", "-R0", "-C0", "-g0.5", "-r" + std::to_string(SAMPLE_RATE), "-Traw", "-Ofloat", "-F",
         take, SOUND_FONT, midi});
    return Deinterleave(ReadFile(take));
}

Stereo Studio::Reverberate(Stereo _sound, int _room) const
{
    const fs::path wet = m_scratch / "wet.f32";
    const std::string room = std::to_string(_room);
    // The added silence gives the tail time to ring out, so the result is longer than the input.
    _sound.Resize(_sound.Size() + ToSampleCount(REVERB_TAIL_SECONDS));
    RunSox(_sound, {wet, "reverb", room, "50", room, "100", "12", "-2"});
    return Deinterleave(ReadFile(wet));
}

std::string Studio::Encode(const Stereo& _sound) const
{
    const fs::path ogg = m_scratch / "clip.ogg";
    RunSox(_sound, {"-C", "4", ogg});
    return ReadFile(ogg);
}

void Studio::RunSox(const Stereo& _input, const std::vector<std::string>& _arguments) const
{
    const fs::path dry = m_scratch / "dry.f32";
    WriteFile(dry, Interleave(_input));
    // Raw samples carry no rate or channel count, so both are given before the input file. With
    // -R, SoX repeats its random numbers and gives the same result each time.
    std::vector<std::string> command = {"sox", "-R", "-r", std::to_string(SAMPLE_RATE), "-c", "2", dry};
    command.insert(command.end(), _arguments.begin(), _arguments.end());
    Run(command);
}

// Taken by value because the spawn call wants writable words. The pointers lead into these
// strings, which must stay unchanged until the process is started.
std::string Studio::Run(std::vector<std::string> _command) const
{
    std::vector<char*> words;
    for (std::string& word : _command)
        words.push_back(word.data());
    words.push_back(nullptr);

    const fs::path log = m_scratch / "log.txt";
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, so that errors land in the same file as normal output.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, words[0], &redirection, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0)
        throw std::runtime_error("cannot run " + _command[0] + ": " + std::strerror(error));

    int status = 0;
    // The status is also nonzero when a signal ended the program.
    if (waitpid(process, &status, 0) < 0 || status != 0)
        throw std::runtime_error(_command[0] + " failed: " + ReadFile(log));
    return ReadFile(log);
}

} // namespace Kel::Pack
