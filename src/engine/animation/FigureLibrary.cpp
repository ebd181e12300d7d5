/*
 * Builds rigs, clip sets and effects from the XML files under figures, each at its first request,
 * and keeps them in static maps. The first lookup of any kind loads all the files into one index
 * by tag and name. A getter then collects the entry and its chain of bases, the furthest base
 * first, and passes that line to a reader. The references handed out stay valid as more entries
 * are read, since std::map does not move its nodes.
 */
#include "engine/animation/FigureLibrary.h"

#include "engine/core/Content.h"
#include "engine/records/Strings.h"

#include <fmt/core.h>

namespace Kel {

namespace {

constexpr size_t LONGEST_LINEAGE = 16;

template <class T>
using Named = std::map<std::string, T, std::less<>>;

/// By tag, then by name.
Named<Named<Element>> ReadSources()
{
    // Seeding the three tags makes contains() below the test for a permitted tag, and lets
    // GetSources use the result of find without a check. The tag it is given must therefore be one
    // of these.
    Named<Named<Element>> sources{{"rig", {}}, {"clips", {}}, {"effect", {}}};
    for (const std::string& file : Content::List("figures", ".xml")) {
        const Element root = Element::Load("figures/" + file + ".xml");
        for (const Element& entry : root.children) {
            if (!sources.contains(entry.tag))
                entry.Fail("expected <rig>, <clips> or <effect>");
            // emplace leaves an existing entry alone and reports false, so names are unique per
            // tag across all files. A rig and a clip set may share a name.
            if (!sources[entry.tag].emplace(entry.Require("name"), entry).second)
                entry.Fail("expected a name that no other has");
        }
    }
    return sources;
}

const Named<Element>& GetSources(std::string_view _tag)
{
    // Filled on the first call. If reading throws, the static stays uninitialised and the next
    // call reads the files again.
    static const Named<Named<Element>> sources = ReadSources();
    return sources.find(_tag)->second;
}

/// The entry, after those that it names as its base.
std::vector<const Element*> GetLineage(std::string_view _tag, std::string_view _name)
{
    std::vector<const Element*> lineage;
    // Each pass puts the base in front, so c based on b based on a gives {a, b, c}. The test for
    // an empty lineage forces one pass even for an empty name, so the result holds at least one
    // entry and callers may use back().
    for (std::string name(_name); lineage.empty() || !name.empty(); name = lineage.front()->GetString("base")) {
        const auto source = GetSources(_tag).find(name);
        if (source == GetSources(_tag).end())
            throw std::out_of_range(fmt::format("The figures have no <{}> named {}", _tag, name));
        // A cycle of bases would never reach an empty name. Sixteen entries are accepted, and a
        // seventeenth fails.
        if (lineage.size() == LONGEST_LINEAGE)
            source->second.Fail("is its own base");
        lineage.insert(lineage.begin(), &source->second);
    }
    return lineage;
}

template <class T>
const T& GetOnce(std::string_view _tag, std::string_view _name, T (*_read)(const std::vector<const Element*>&))
{
    // There is one map for each T, and the tag is not part of the key, so a type must always be
    // asked for with the same tag.
    static Named<T> read;
    const auto known = read.find(_name);
    // The reader runs before anything is stored, so an entry that throws is not cached and will be
    // read anew next time.
    return known != read.end() ? known->second : read.emplace(_name, _read(GetLineage(_tag, _name))).first->second;
}

std::vector<std::string> ListNames(std::string_view _tag)
{
    std::vector<std::string> names;
    for (const auto& [name, source] : GetSources(_tag))
        names.push_back(name);
    return names;
}

} // namespace

const Rig& FigureLibrary::GetRig(std::string_view _name)
{
    return GetOnce("rig", _name, &Rig::Read);
}

const ClipSet& FigureLibrary::GetClips(std::string_view _name)
{
    // T is spelled out because a lambda is not converted to a function pointer during template
    // deduction. That conversion also requires that it captures nothing.
    return GetOnce<ClipSet>("clips", _name, [](const std::vector<const Element*>& _lineage) {
        ClipSet clips;
        for (const Element* source : _lineage)
            ReadClips(*source, clips);
        return clips;
    });
}

const Effect& FigureLibrary::GetEffect(std::string_view _name)
{
    return GetOnce<Effect>("effect", _name, [](const std::vector<const Element*>& _lineage) {
        // The attributes are those of the entry alone, while the children are gathered from the
        // whole line, bases first.
        Element merged = *_lineage.back();
        merged.children.clear();
        for (const Element* source : _lineage)
            merged.children.insert(merged.children.end(), source->children.begin(), source->children.end());
        // Another branch of the family can be added to the line of bases, as a skill's accent to its weapon's hit.
        const std::string also = merged.GetString("also");
        // Every branch brings its own bases along, but an "also" within a branch is not followed.
        // The views point into the string above, which must outlive the loop.
        for (const std::string_view branch : also.empty() ? std::vector<std::string_view>{} : Split(also, " "))
            for (const Element* source : GetLineage("effect", branch))
                merged.children.insert(merged.children.end(), source->children.begin(), source->children.end());
        return Effect::Read(merged);
    });
}

bool FigureLibrary::HasRig(std::string_view _name)
{
    return GetSources("rig").contains(_name);
}

void FigureLibrary::PrepareArt(std::string_view _rig)
{
    if (HasRig(_rig))
        for (const Rig::Bone& bone : GetRig(_rig).bones)
            if (bone.sprite)
                bone.sprite.PrepareForFirstDrawing();
}

bool FigureLibrary::HasEffect(std::string_view _name)
{
    return GetSources("effect").contains(_name);
}

std::vector<std::string> FigureLibrary::ListRigs()
{
    // A base without art is only a pattern for others, and cannot be shown.
    const Named<Element>& rigs = GetSources("rig");
    std::vector<std::string> names = ListNames("rig");
    // If b is based on a, and a itself has no art, a is dropped. A rig without art that no other
    // names as its base stays listed. The loop runs over the index and erases from the copy.
    for (const auto& [name, rig] : rigs)
        if (const auto base = rigs.find(rig.GetString("base")); base != rigs.end() && !base->second.Has("art"))
            std::erase(names, base->first);
    return names;
}

std::vector<std::string> FigureLibrary::ListEffects()
{
    return ListNames("effect");
}

} // namespace Kel
