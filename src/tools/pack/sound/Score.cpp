/*
 * Writes tunes as ABC notation with MIDI settings in the header. A Score checks the form once and
 * keeps it as a list of sections in playing order; WritePart walks that list for one melody,
 * harmony or beat, so that the parts stay in step. Harmony and beat turn patterns of characters
 * into notes bar by bar, while WriteNotes needs no Score.
 */
#include "tools/pack/sound/Score.h"

#include "engine/records/Strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include <fmt/core.h>

namespace Kel::Pack {

namespace {

constexpr int OCTAVE = 12;
constexpr int MIDDLE_C = 60;
/// Roots lie in the octave from this G up, and whole chords are inverted to stay in it, so that voices move by steps.
constexpr int LOWEST_CHORD_TONE = 55;

using Chord = std::array<int, 3>;

int Fold(int _pitch)
{
    // Adding five octaves keeps the remainder from going negative: C flat, which is -1, gives 55 +
    // 4 = 59. Results run from 55 to 66.
    return LOWEST_CHORD_TONE + (_pitch + 5 * OCTAVE - LOWEST_CHORD_TONE) % OCTAVE;
}

Chord ReadChord(std::string_view _name, const Element& _section)
{
    static const std::map<std::string_view, Chord> KINDS = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}}};
    // The position in this text is the number of semitones above C, with blanks for the black
    // keys: F is found at 5.
    const size_t letter = std::string_view("C D EF G A B").find(_name.substr(0, 1));
    const int accidental = _name.find('#') == 1 ? 1 : _name.find('b') == 1 ? -1 : 0;
    const auto kind = _name.empty() ? KINDS.end() : KINDS.find(_name.substr(accidental ? 2 : 1));
    if (letter == std::string_view::npos || kind == KINDS.end())
        _section.Fail(fmt::format("expected a chord such as C, F#m, Bbdim or Asus, not \"{}\"", _name));

    Chord chord = kind->second;
    // The root of F#m is 5 + 1 = 6, which folds to 66, so the chord is 66, 69, 73. Only the root
    // is folded here; WriteStep folds the other tones when it writes a whole chord.
    for (int& tone : chord)
        tone += Fold(static_cast<int>(letter) + accidental);
    return chord;
}

/// Always with its accidental, so that neither the key nor the bar so far matters.
std::string WritePitch(int _pitch)
{
    static constexpr const char* NAMES[] = {"=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"};
    // Capital letters are the octave from middle C up, so 60 is "=C", 48 is "=C,", 72 is "=c" and
    // 84 is "=c'".
    const int octaves = _pitch / OCTAVE - MIDDLE_C / OCTAVE;
    std::string name = NAMES[_pitch % OCTAVE];
    if (octaves <= 0)
        return name + std::string(-octaves, ',');
    name.back() = static_cast<char>(std::tolower(name.back()));
    return name + std::string(octaves - 1, '\'');
}

std::string WriteStep(char _step, const Chord& _chord, const Element& _part)
{
    // A dash gets here only at the start of a pattern; later ones lengthen the step before them in
    // WriteBar.
    if (_step == '.' || _step == '-')
        return "z";
    // Digits climb the chord and go on an octave higher: 1 to 3 are its tones, and 4 is the root
    // 12 semitones up.
    if (_step >= '1' && _step <= '9' && _part.tag == "harmony")
        return "!f!" + WritePitch(_chord[(_step - '1') % 3] + (_step - '1') / 3 * OCTAVE);
    if (_step != 'x' && _step != 'o')
        _part.Fail(fmt::format("expected x, o, a dot, a dash or a chord tone in the pattern, not {}", _step));

    const std::string dynamic = _step == 'x' ? "!f!" : "!p!";
    if (_part.tag == "beat")
        return dynamic + WritePitch(_part.GetInt("drum", MIDDLE_C));
    return dynamic + "[" + WritePitch(Fold(_chord[0])) + WritePitch(Fold(_chord[1])) + WritePitch(Fold(_chord[2])) +
           "]";
}

std::string WriteHeader(const Element& _part, std::string_view _meter, int _tempo, std::string_view _key,
                        int _semitones)
{
    const std::string voice = _part.Has("drum") ? "channel 10" : "program " + _part.Require("program");
    return fmt::format("X:1\nT:\nM:{}\nL:1/8\nQ:1/4={}\nK:{}\n%%MIDI {}\n%%MIDI transpose {}\n%%MIDI chordattack 0\n",
                       _meter, _tempo, _key, voice, _semitones + OCTAVE * _part.GetInt("octave"));
}

/// An empty line would end the tune.
std::string OnOneLine(std::string_view _abc)
{
    return Join(SplitWords(_abc), " ");
}

} // namespace

Score::Score(const Element& _music)
    : m_key(_music.Require("key")), m_tempo(_music.GetInt("tempo")), m_beats(_music.GetInt("beats", 4))
{
    // The list points into the element, which therefore has to outlive the Score. A section may
    // come up several times.
    for (const std::string& id : _music.GetWords("form")) {
        const auto section = std::find_if(_music.children.begin(), _music.children.end(), [&](const Element& _child) {
            return _child.tag == "section" && _child.Require("id") == id;
        });
        if (section == _music.children.end())
            _music.Fail("the form names no section " + id);
        // Seconds and the other parts count a section's bars by its chords, so a melody with more
        // or fewer bars would drift away from them.
        if (std::count(section->text.begin(), section->text.end(), '|') != std::ssize(section->GetWords("chords")))
            section->Fail("expected as many bars, each closed by |, as chords");
        m_form.push_back(&*section);
    }
    if (m_form.empty() || m_tempo <= 0 || m_beats <= 0)
        _music.Fail("expected a form, and a tempo and beats above 0");
}

double Score::Seconds() const
{
    size_t bars = 0;
    for (const Element* section : m_form)
        bars += section->GetWords("chords").size();
    // Eight bars of 4 beats at tempo 120 last 8 * 4 * 60 / 120 = 16 seconds. The silent bar that
    // WritePart adds at the end is not counted.
    return static_cast<double>(bars) * m_beats * 60 / m_tempo;
}

std::string Score::WritePart(const Element& _part) const
{
    // Places count from 1 along the form, and none given means everywhere. A part that pauses
    // still writes its bars as rests, to stay in time with the others.
    const std::vector<float> places = _part.GetFloats("in");
    std::string abc = WriteHeader(_part, fmt::format("{}/4", m_beats), m_tempo, m_key, 0);
    const std::string silentBar = fmt::format("z{}|\n", 2 * m_beats);
    for (size_t place = 0; place < m_form.size(); ++place) {
        const Element& section = *m_form[place];
        const bool plays = places.empty() || std::count(places.begin(), places.end(), static_cast<float>(place + 1));
        if (plays && _part.tag == "melody") {
            abc += OnOneLine(section.text) + "\n";
            continue;
        }
        for (size_t bar = 0; bar < section.GetWords("chords").size(); ++bar)
            abc += plays ? WriteBar(_part, section, bar) : silentBar;
    }
    return abc + silentBar;
}

std::string Score::WriteBar(const Element& _part, const Element& _section, size_t _bar) const
{
    const std::vector<std::string> patterns = _part.GetWords("pattern");
    if (patterns.empty())
        _part.Fail("expected a pattern");
    const std::string& pattern = patterns[_bar % patterns.size()];
    const std::string harmony = _section.GetWords("chords")[_bar];
    const std::vector<std::string_view> chords = Split(harmony, ",");

    std::string abc;
    for (size_t step = 0, next = 0; step < pattern.size(); step = next) {
        next = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
        // Chords share the bar evenly: with two chords and 8 steps, steps 0 to 3 take the first. A
        // held note keeps the chord it began on.
        const Chord chord = ReadChord(chords[step * chords.size() / pattern.size()], _section);
        // The bar's eighths are divided by the number of steps. In a 4-beat bar of 16 steps, "x--"
        // lasts 3 * 8 / 16 eighths, written as 3/2.
        const size_t eighths = (next - step) * 2 * m_beats;
        const size_t common = std::gcd(eighths, pattern.size());
        abc +=
            fmt::format("{}{}/{} ", WriteStep(pattern[step], chord, _part), eighths / common, pattern.size() / common);
    }
    return abc + "|\n";
}

std::string WriteNotes(const Element& _notes, int _semitones)
{
    // The default of 0.1 seconds becomes the tempo 60 / 0.2 = 300.
    const float step = _notes.GetFloat("step", 0.1f);
    if (step <= 0)
        _notes.Fail("expected a step above 0");

    // A step is an eighth note, and the tempo counts quarters a minute.
    const int tempo = static_cast<int>(std::lround(60 / (2 * step)));
    const std::string tune = _notes.Has("drum") ? WritePitch(_notes.GetInt("drum")) : _notes.text;
    return WriteHeader(_notes, "none", tempo, "C", _semitones) + "!f!" + OnOneLine(tune) + " z8\n";
}

} // namespace Kel::Pack
