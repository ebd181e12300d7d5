/*
 * Turns layout paths into live node trees. A path is loaded and expanded on first use and then
 * remembered; Build makes hidden nodes from the expanded elements, and Instantiate activates the
 * tree once it is complete. The factories that attach components come from two registries, one for
 * tags and one for class names, which are filled while static objects are initialised.
 */
#include "engine/scene/Layout.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/core/Content.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/LayoutExpansion.h"
#include "engine/scene/NodeAttributes.h"
#include "engine/scene/Scene.h"

#include <list>

#include <fmt/core.h>

namespace Kel {

namespace {

using Factories = std::map<std::string, ComponentFactory, std::less<>>;

// A static inside the function exists as soon as the first registration asks for it, whatever the
// order in which source files are initialised. Tags relies on the same.
Factories& Classes()
{
    static Factories classes;
    return classes;
}

Factories& Tags()
{
    static Factories tags;
    return tags;
}

bool IsData(const Element& _element)
{
    const auto tag = Tags().find(_element.tag);
    return tag != Tags().end() && !tag->second;
}

/// Nodes point into the expanded layouts, so one that is defined again is only forgotten, never freed.
std::list<Element> expanded;
// Leads to the latest expansion of each path; the list above keeps the addresses stable.
std::map<std::string, const Element*, std::less<>> expandedByPath;

const Element& Remember(std::string _path, const Element& _source)
{
    Element& layout = expanded.emplace_back(ExpandLayout(_source));
    // "Popup/PopupOK" names its root "PopupOK". Without a slash, npos + 1 wraps to 0 and the whole
    // path is taken.
    if (!layout.Has("name"))
        layout.Set("name", _path.substr(_path.rfind('/') + 1));
    expandedByPath[std::move(_path)] = &layout;
    return layout;
}

const Element& GetLayout(std::string_view _path)
{
    // A path given to Define is found here, so its file is not loaded.
    const auto known = expandedByPath.find(_path);
    return known != expandedByPath.end() ? *known->second : Remember(std::string(_path), LoadLayoutSource(_path));
}

/// Puts the place in the layout in front of an error that does not name one.
template <class Work>
void Located(const Element& _element, Work _work)
{
    try {
        _work();
    } catch (const std::logic_error& error) {
        _element.Fail(error.what());
    }
}

} // namespace

bool RegisterComponent(const char* _name, ComponentFactory _factory)
{
    // The first registration of a name stays; a second one changes nothing and returns false.
    return Classes().emplace(_name, _factory).second;
}

bool RegisterElement(const char* _tag, ComponentFactory _factory)
{
    return Tags().emplace(_tag, _factory).second;
}

eTagKind KindOfTag(std::string_view _tag)
{
    const auto tag = Tags().find(_tag);
    // An unregistered tag other than "node" counts as a piece, and ReplaceUse then looks for its
    // file.
    if (tag == Tags().end())
        return _tag == "node" ? eTagKind::node : eTagKind::piece;
    return tag->second ? eTagKind::node : eTagKind::data;
}

Node& Layout::Instantiate(std::string_view _path, Node* _parent)
{
    Node& node = Build(GetLayout(_path), _parent ? *_parent : Scene::Root());
    // Comes last, so that no create or enable hook meets a half-built tree.
    node.RefreshActive();
    return node;
}

void Layout::PrepareArt(std::string_view _path)
{
    // Looked at without being read, so that the check for attributes that nothing reads still sees them. A picture
    // that is already on its way is left as it is.
    const auto prepare = [](const auto& _self, const Element& _element) -> void {
        for (const Element::Attribute& attribute : _element.attributes) {
            if (attribute.name == "sprite" && Sprite::Exists(attribute.value))
                Sprite::Find(attribute.value).PrepareForFirstDrawing();
            if (attribute.name == "rig")
                FigureLibrary::PrepareArt(attribute.value);
        }
        for (const Element& child : _element.children)
            _self(_self, child);
    };
    prepare(prepare, GetLayout(_path));
}

std::vector<std::string> Layout::List()
{
    std::vector<std::string> paths = Content::List("layouts", ".xml");
    std::erase_if(paths, [](const std::string& _path) { return _path == "Theme" || _path.starts_with(PIECE_FOLDER); });
    return paths;
}

void Layout::Define(std::string _path, std::string_view _xml)
{
    const Element source = Element::Parse(_xml, _path);
    Remember(std::move(_path), source);
}

// The element must outlive the nodes, which keep pointers into it. If building fails, the partial
// subtree is destroyed before the error goes on to the caller.
Node& Layout::Build(const Element& _element, Node& _parent)
{
    Node& node = _parent.AddHiddenChild({});
    try {
        BuildInto(node, _element);
    } catch (...) {
        node.DestroyNow();
        throw;
    }
    return node;
}

// The order matters. Components are attached before the children are built, so children can
// already find them above; they are bound and loaded afterwards, when the names they look for
// exist.
void Layout::BuildInto(Node& _node, const Element& _element)
{
    _node.m_element = &_element;
    _node.m_name = _element.GetString("name");
    _node.m_isActiveSelf = !_element.GetBool("hidden");
    _node.m_isPieceDetail = _element.Has(PIECE_DETAIL_MARK);

    if (const auto tag = Tags().find(_element.tag); tag != Tags().end())
        _node.Attach(tag->second());
    for (const std::string& name : _element.GetWords("class")) {
        const auto factory = Classes().find(name);
        if (factory == Classes().end())
            _element.Fail(fmt::format("expected a class registered with KEL_COMPONENT, not {}", name));
        _node.Attach(factory->second());
    }
    ApplyNodeAttributes(_node, _element);

    // Data children make no node and stay in the element for the load hooks to read.
    for (const Element& child : _element.children)
        if (!IsData(child))
            BuildInto(_node.AddHiddenChild({}), child);

    // Iterates over a copy, so a load hook may attach further components without invalidating the
    // loop.
    for (Component* component : std::vector(_node.m_components)) {
        Located(_element, [&] {
            component->BindChildren();
            component->OnLoad(_element);
        });
    }
    // Has to follow the load hooks, since they read attributes too.
    _element.CheckAllRead();
}

} // namespace Kel
