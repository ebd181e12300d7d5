/*
 * Builds a rig from a line of elements, bases first. Flatten merges the line into one element, and
 * Builder matches its bones with the parts of the art to fill the bone list and the draw order.
 * Read then adds the scale, hit box, clips and extras. The bones must be complete before the clip
 * tracks are resolved, because tracks are stored as bone indices.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/FigureLibrary.h"

namespace Kel {

namespace {

/// The attributes of the whole lineage, the later over the earlier, and the bones of the last that has any.
Element Flatten(const std::vector<const Element*>& _lineage)
{
    Element flat = *_lineage.back();
    flat.children.clear();
    for (const Element* ancestor : _lineage) {
        for (const Element::Attribute& attribute : ancestor->attributes)
            flat.Set(attribute.name, attribute.value);
        // Bones are replaced as a whole and not merged: a rig that lists a single bone loses all
        // those of its bases. The copied children can include other tags, which AddBones skips.
        if (std::any_of(ancestor->children.begin(), ancestor->children.end(),
                        [](auto& _child) { return _child.tag == "bone"; }))
            flat.children = ancestor->children;
    }
    flat.Remove("base");
    return flat;
}

class Builder {
public:
    Builder(Rig& _rig, const Element& _element)
        : m_rig(_rig), m_element(_element), m_art(_element.Require("art")), m_parts(Sprite::GetParts(m_art))
    {
        if (m_parts.empty())
            _element.Fail("expected art with parts, which " + m_art + " is not");
    }

    void Build()
    {
        // The root takes index 0 before all else, which is why 0 can be passed as the parent
        // below.
        m_rig.bones.push_back({"root"});
        AddBones(m_element, 0);
        // A part that the skeleton does not know hangs from the root.
        for (const Sprite::Part& part : m_parts)
            m_rig.drawOrder.push_back(m_rig.FindBone(part.name) >= 0 ? m_rig.FindBone(part.name) : AddPart(part, 0));
        // Attachments go in once all parts have their place. With the order {1, 2, 3}, bone 4
        // behind bone 2 gives {1, 4, 2, 3}. If no bone has the name, find returns the end and the
        // attachment is drawn in front of everything so far.
        for (const auto& [bone, before] : m_attachments) {
            std::vector<int>& order = m_rig.drawOrder;
            order.insert(std::find(order.begin(), order.end(), m_rig.FindBone(before)), bone);
        }
    }

private:
    void AddBones(const Element& _parent, int _parentBone)
    {
        for (const Element& element : _parent.children) {
            if (element.tag != "bone")
                continue;
            // The bone is added before its children, so a parent's index is always lower than
            // theirs.
            AddBones(element, AddBone(element, _parentBone));
            element.CheckAllRead();
        }
    }

    /// A bone that the art lacks is left out, so that one skeleton serves many figures.
    int AddBone(const Element& _bone, int _parent)
    {
        const std::string& name = _bone.Require("name");
        if (_bone.Has("grip"))
            return AddAttachment(_bone, _parent);
        const auto part = std::find_if(m_parts.begin(), m_parts.end(), [&](auto& _part) { return _part.name == name; });
        // Returning the parent for a missing part hangs its children one level higher: if the
        // upper arm is bone 3 and the art has no forearm, the hand gets parent 3.
        return part == m_parts.end() ? _parent : AddPart(*part, _parent);
    }

    int AddPart(const Sprite::Part& _part, int _parent)
    {
        // Bones are referred to by index, since the vector may move them as it grows.
        m_rig.bones.push_back({_part.name, _parent, _part.pivot, Sprite::Find(m_art + "#" + _part.name)});
        return static_cast<int>(m_rig.bones.size()) - 1;
    }

    int AddAttachment(const Element& _bone, int _parent)
    {
        // The grip is given as the artist sees it, with y down. The rig may set the sprite and its angle anew.
        const std::string& name = _bone.Require("name");
        const Vec2 grip = _bone.GetVec2("grip") * Vec2{1, -1};
        // For a bone named sword, the rig's attributes "sword" and "sword-rotation" take
        // precedence over the bone's own sprite and rotation. A derived rig can so change what is
        // held without repeating the skeleton.
        const float rotation = m_element.GetFloat(name + "-rotation", _bone.GetFloat("rotation"));
        m_rig.bones.push_back({name, _parent, grip, Sprite::Find(m_element.GetString(name, _bone.GetString("sprite"))),
                               Matrix::Place(grip, rotation, _bone.GetVec2("scale", {1, 1}))});
        return m_attachments.emplace_back(static_cast<int>(m_rig.bones.size()) - 1, _bone.GetString("behind")).first;
    }

    Rig& m_rig;
    const Element& m_element;
    std::string m_art;
    // Must stay declared after m_art, since members are initialised in order of declaration and
    // this one is read from it.
    std::vector<Sprite::Part> m_parts;
    std::vector<std::pair<int, std::string>> m_attachments;
};

std::vector<Element> ReadExtras(const Element& _rig)
{
    std::vector<Element> extras;
    std::copy_if(_rig.children.begin(), _rig.children.end(), std::back_inserter(extras),
                 [](const Element& _child) { return _child.tag != "bone" && _child.tag != "clip"; });
    return extras;
}

} // namespace

Rig Rig::Read(const std::vector<const Element*>& _lineage)
{
    const Element element = Flatten(_lineage);
    Rig rig{.name = element.Require("name")};
    Builder(rig, element).Build();

    const float scale = element.GetFloat("scale", 1);
    // Only x is mirrored. The box below uses the unsigned scale, so its width does not turn
    // negative.
    rig.scale = {element.GetBool("flip") ? -scale : scale, scale};
    const Rect art = Sprite::Find(element.Require("art")).Bounds();
    // Without a "box", art 100 wide that reaches 200 above the origin gives 60 by 180, and at
    // scale 2 it gives 120 by 360.
    rig.boxSize = element.GetVec2("box", {art.Width() * 0.6f, art.max.y * 0.9f}) * scale;

    // The shared set is copied, so the clips read into it next belong to this rig alone. They come
    // from the lineage and not from the flattened element, which keeps the children of one
    // ancestor only.
    if (element.Has("clips"))
        rig.clips = FigureLibrary::GetClips(element.Require("clips"));
    for (const Element* ancestor : _lineage) {
        ReadClips(*ancestor, rig.clips);
        if (std::vector<Element> extras = ReadExtras(*ancestor); !extras.empty())
            rig.extras = std::move(extras);
    }
    // Runs after all clips are in, so a clip may be followed by one that was read later.
    // trackBones grows in step with clips and shares its indices.
    for (const Clip& clip : rig.clips) {
        if (!clip.next.empty() && !FindClip(rig.clips, clip.next))
            element.Fail("expected a clip " + clip.next + " to follow " + clip.name);
        std::vector<int>& bones = rig.trackBones.emplace_back();
        for (const Clip::Track& track : clip.tracks)
            bones.push_back(rig.FindBone(track.part));
    }
    element.CheckAllRead();
    return rig;
}

int Rig::FindBone(std::string_view _name) const
{
    const auto bone = std::find_if(bones.begin(), bones.end(), [&](const Bone& _bone) { return _bone.name == _name; });
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

} // namespace Kel
