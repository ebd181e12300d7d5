/*
 * Renders every effect and piece of music described in the XML sources to an Ogg clip. The sources
 * are sorted into maps by name, then each sound is copied and expanded until it refers to nothing
 * else. Its spelling therefore covers all that shapes it and can serve as the cache key. Rendering
 * runs in parallel over the finished list, and the Sound folder is then reduced to the clips of
 * this run.
 */
#include "game/core/Util.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/sound/Mixdown.h"

#include <map>

#include <fmt/core.h>

namespace Kel::Pack {

namespace {

/// Raised whenever the same source would give another sound.
constexpr int FORMAT_VERSION = 1;
// Counts every level of elements, not only uses: the sound itself is level 0 and level 17 is
// refused.
constexpr int DEEPEST_NESTING = 16;

/// Everything in content/sound. Pieces and instruments are known in every file.
class SoundLibrary {
public:
    explicit SoundLibrary(const fs::path& _folder)
    {
        for (const fs::path& file : ListFiles(_folder, ".xml"))
            for (const Element& entry : Element::Parse(ReadFile(file), file.string()).children)
                Add(entry);
    }

    /// Each sound complete in itself, by the path of its clip.
    std::vector<std::pair<std::string, Element>> Expand() const
    {
        std::vector<std::pair<std::string, Element>> sounds(m_sounds.begin(), m_sounds.end());
        for (auto& [path, sound] : sounds)
            FillIn(sound, 0);
        return sounds;
    }

private:
    using Entries = std::map<std::string, Element>;

    void Add(const Element& _entry)
    {
        // The prefix added below keeps an effect and a piece of music of the same name apart and
        // becomes the folder of the clip, as in BGM/title.ogg.
        const std::string& name = _entry.Require("name");
        if (_entry.tag == "piece")
            Define(m_pieces, name, _entry);
        else if (_entry.tag == "instrument")
            Define(m_instruments, name, _entry);
        else if (_entry.tag == "effect" || _entry.tag == "music")
            Define(m_sounds, (_entry.tag == "music" ? "BGM/" : "SFX/") + name, _entry);
        else
            _entry.Fail("expected effect, music, piece or instrument");
    }

    static void Define(Entries& _entries, const std::string& _name, const Element& _entry)
    {
        if (!_entries.emplace(_name, _entry).second)
            _entry.Fail(_name + " is defined twice");
    }

    // The attribute's name is also the kind of entry in the complaint. The result points into the
    // map.
    static const Element& Look(const Entries& _entries, const Element& _user, const std::string& _attribute)
    {
        const auto entry = _entries.find(_user.Require(_attribute));
        if (entry == _entries.end())
            _user.Fail(fmt::format("there is no {} {}", _attribute, _user.Require(_attribute)));
        return entry->second;
    }

    void FillIn(Element& _element, int _depth) const
    {
        if (_depth > DEEPEST_NESTING)
            _element.Fail("a piece uses itself");
        // A use keeps its own attributes but takes the children of the piece. These may hold
        // further uses, which the recursion below expands; without the depth limit, a piece within
        // itself would never end.
        if (_element.tag == "use") {
            _element.tag = "group";
            _element.children = Look(m_pieces, _element, "piece").children;
        }
        if (_element.tag == "notes" || _element.tag == "melody" || _element.tag == "harmony" || _element.tag == "beat")
            for (const Element::Attribute& attribute : Look(m_instruments, _element, "instrument").attributes)
                if (attribute.name != "name")
                    _element.Set(attribute.name, attribute.value);
        // The nearest "in" wins. It is set before the descent, so that it reaches grandchildren
        // too.
        for (Element& child : _element.children) {
            if (_element.Has("in") && !child.Has("in"))
                child.Set("in", _element.Require("in"));
            FillIn(child, _depth + 1);
        }
    }

    Entries m_sounds;
    Entries m_pieces;
    Entries m_instruments;
};

// Serves only as input to the hash. Tag, attributes, children and text all take part, so a changed
// instrument or a new name also leads to another cached file.
std::string Spell(const Element& _element)
{
    std::string spelling = "<" + _element.tag;
    for (const Element::Attribute& attribute : _element.attributes)
        spelling += fmt::format(" {}='{}'", attribute.name, attribute.value);
    for (const Element& child : _element.children)
        spelling += Spell(child);
    return spelling + _element.text + ">";
}

} // namespace

void PackSound(const Folders& _folders)
{
    const auto sounds = SoundLibrary(_folders.source / "sound").Expand();
    const fs::path cache = _folders.Cache();
    const auto clipOf = [&](size_t _sound) { return _folders.output / "Sound" / (sounds[_sound].first + ".ogg"); };

    ForEachInParallel(sounds.size(), [&](size_t _sound) {
        const Element& sound = sounds[_sound].second;
        const fs::path cached = cache / fmt::format("{}-{}.ogg", Util::Md5Sum(Spell(sound)), FORMAT_VERSION);
        if (!fs::exists(cached)) {
            // Each render has a studio of its own, because a studio writes under fixed file names
            // such as tune.abc.
            const Studio studio(TemporaryName(cache / "studio"));
            WriteFile(cached, studio.Encode(MixDown(sound, studio)));
        }
        // Done for cached sounds too, which restores a deleted clip without rendering it.
        WriteFile(clipOf(_sound), ReadFile(cached));
    });

    std::set<fs::path> clips;
    for (size_t sound = 0; sound < sounds.size(); ++sound)
        clips.insert(clipOf(sound));
    RemoveAllBut(_folders.output / "Sound", clips);
}

} // namespace Kel::Pack
