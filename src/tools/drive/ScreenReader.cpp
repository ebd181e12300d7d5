/*
 * Takes a snapshot of the named interface nodes and answers questions about it: which node a query
 * means, where it can be touched, and what looks wrong. The constructor walks the scene once and
 * fills the entries, which the searches and FindProblems then read. Entries hold plain node
 * pointers and go stale when the scene changes, so a new reader is needed after the game has moved
 * on. Touch points and covering are tested against the live scene, not the snapshot.
 */
#include "tools/drive/ScreenReader.h"

#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/AcquiredItemInfoMgr.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GuideHand.h"

namespace Kel {

namespace {

bool Matches(std::string_view _path, const std::vector<std::string_view>& _query)
{
    const std::vector<std::string_view> names = Split(_path, "/");
    auto name = names.begin();
    // Each earlier name of the query must turn up after the one before it, with gaps allowed:
    // "Hud/Exit" matches "Game/Hud/Group/Exit". The last name of the path is kept out of this
    // search, since it has to equal the last name of the query. A suffix is part of the name, so
    // "Exit" does not match "Exit#2".
    for (size_t i = 0; i + 1 < _query.size(); ++i, ++name)
        if ((name = std::find(name, names.end() - 1, _query[i])) == names.end() - 1)
            return false;
    return names.back() == _query.back();
}

/// Whether nothing of another canvas catches the touches over the node.
bool IsUncovered(const Node& _node)
{
    // Only the centre is tested, and a centre that nothing catches counts as uncovered.
    const Node* hit = HitTest(GetVisibleScreenRect(_node).Center());
    return !hit || hit->GetComponentInParent<Canvas>() == _node.GetComponentInParent<Canvas>();
}

bool HasPlaceholder(std::string_view _text)
{
    // Only a brace followed by a digit counts, so "{0}" is found and "{x}" is not. The cast is
    // needed because isdigit is undefined for negative characters.
    for (size_t open = _text.find('{'); open != std::string_view::npos; open = _text.find('{', open + 1))
        if (open + 1 < _text.size() && std::isdigit(static_cast<unsigned char>(_text[open + 1])))
            return true;
    return _text.find("[n_") != std::string_view::npos;
}

bool IsClipped(const Node* _node)
{
    return _node && (_node->IsClipping() || IsClipped(_node->GetParent()));
}

/// A line of the acquired-item feed slides in from beyond the left edge.
bool IsEntering(const Node& _node)
{
    const AcquiredItemInfoObj* entry = _node.GetComponentInParent<AcquiredItemInfoObj>();
    return entry && entry->IsEntering();
}

const char* FindProblem(const Text& _label)
{
    const TextLayout& layout = _label.GetLayout();
    const Rect rect = Screen::WorldToScreen().MapBounds(_label.GetNode().GetWorldRect());
    if (layout.IsOverflowing())
        return "overflows";
    if (layout.HasMissingGlyph())
        return "has a missing glyph";
    if (HasPlaceholder(_label.Get()))
        return "has an unfilled placeholder";
    const Rect screen = Screen::Bounds().Grown({1, 8});
    // Text inside a clipping node may lie beyond the edge, as rows of a scrolled list do, so it is
    // exempt, as is empty text. The grown bounds above let the rest stick out a little.
    if (!rect.IsEmpty() && !IsClipped(&_label.GetNode()) && !IsEntering(_label.GetNode()) &&
        !(screen.Contains(rect.min) && screen.Contains(rect.max)))
        return "is cut by the edge of the screen";
    return nullptr;
}

/// The group of the interface that the node is drawn with.
const SortingGroup* GroupOf(const Node& _node)
{
    // The nearest group on the way up wins; groups on other layers are passed over.
    for (const Node* node = &_node; node; node = node->GetParent())
        if (const SortingGroup* group = node->GetSortingGroup(); group && group->GetLayer() == Canvas::LAYER)
            return group;
    return nullptr;
}

/// The popup drawn above all others, or null.
const Popup* FindTopPopup()
{
    const Popup* top = nullptr;
    // With equal orders the later popup in the list wins: of 10, 20 and 20 it is the third.
    for (const Popup* popup : Popup::GetShowing())
        if (!top || popup->GetNode().GetSortingGroup()->GetOrder() >= top->GetNode().GetSortingGroup()->GetOrder())
            top = popup;
    return top;
}

} // namespace

ScreenReader::ScreenReader()
{
    std::vector<std::string> paths;
    for (Node* node : Scene::Root().GetChildren())
        Collect(*node, {}, paths);
}

void ScreenReader::Collect(Node& _node, const std::string& _parentPath, std::vector<std::string>& _siblingPaths)
{
    // A hidden or fully transparent node takes its whole subtree out of the snapshot.
    if (!_node.IsActiveSelf() || _node.GetAlpha() <= 0)
        return;
    const char* kind = _node.GetComponent<Control>() ? "Control" : _node.GetComponent<Text>() ? "Text" : "";
    const std::string name = _node.GetName().empty() ? kind : ReplaceAll(_node.GetName(), " ", "_");
    if (name.empty()) {
        // A node without name, label or control leaves no trace in paths. Its children join the
        // siblings of the level above, so that equal names are numbered together there.
        for (Node* child : _node.GetChildren())
            Collect(*child, _parentPath, _siblingPaths);
        return;
    }

    // The list keeps the path without its suffix, and only the copy gets one. The third "List/Row"
    // therefore counts three and becomes "List/Row#3", while the first stays bare. Children
    // inherit the suffix, as in "List/Row#3/Buy".
    std::string path = _siblingPaths.emplace_back(_parentPath.empty() ? name : _parentPath + "/" + name);
    if (const auto count = std::count(_siblingPaths.begin(), _siblingPaths.end(), path); count > 1)
        path += Format("#{0}", count);
    const Rect visible = GetVisibleScreenRect(_node);
    // Zero width or height still makes an entry; a negative size does not. A node left out here is
    // still searched for children, and its name stays in their paths.
    if (Canvas::UnitsPerPixel(_node) == 1 && visible.Width() >= 0 && visible.Height() >= 0)
        m_entries.push_back({&_node, path});

    std::vector<std::string> childPaths;
    for (Node* child : _node.GetChildren())
        Collect(*child, path, childPaths);
}

std::vector<ScreenReader::Entry> ScreenReader::FindAll(std::string_view _query) const
{
    const std::vector<std::string_view> query = Split(_query, "/");
    std::vector<Entry> found;
    for (const Entry& entry : m_entries) {
        // An exact path wins alone, even over partial matches already collected, so a full path is
        // never ambiguous.
        if (entry.path == _query)
            return {entry};
        if (Matches(entry.path, query))
            found.push_back(entry);
    }
    return found;
}

ScreenReader::Entry ScreenReader::Find(std::string_view _query) const
{
    const std::vector<Entry> found = FindAll(_query);
    if (found.empty())
        throw std::out_of_range("nothing of that name is on screen");

    std::vector<Entry> uncovered = found;
    std::erase_if(uncovered, [](const Entry& _entry) { return !IsUncovered(*_entry.node); });
    // A lone match is returned even when covered, so that the caller can say what is in the way.
    // Covering only decides between several.
    if (found.size() == 1 || uncovered.size() == 1)
        return found.size() == 1 ? found.front() : uncovered.front();
    // At least two matches are left at this point, so both indexes exist.
    throw std::out_of_range(Format("that could be {0} or {1}", found[0].path, found[1].path));
}

std::optional<Vec2> ScreenReader::FindTouchPoint(Node& _node)
{
    const Rect rect = GetVisibleScreenRect(_node);
    const Control* own = FindTapTarget(&_node);
    // The centre is tried first, then points near the four edges, for a node that is partly
    // covered. With a corner at (100, 200) and a size of 200 by 50, the second point is (130,
    // 225).
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}}) {
        const Vec2 point = rect.min + rect.Size() * share;
        Node* hit = HitTest(point);
        // When the node belongs to a control, hitting any part of that control will do; otherwise
        // the hit must lie inside the node itself.
        if (hit && (own ? FindTapTarget(hit) == own : hit->IsInside(_node)))
            return point;
    }
    return std::nullopt;
}

std::string ScreenReader::GetText(const Node& _node)
{
    std::vector<std::string> texts;
    for (const Text* label : _node.GetComponentsInChildren<Text>())
        if (label->IsActiveAndEnabled() && !label->Get().empty())
            texts.push_back(ReplaceAll(label->GetLayout().GetShownText(), "\n", " "));
    return Join(texts, " ");
}

std::vector<std::string> ScreenReader::FindProblems() const
{
    std::vector<std::string> problems;
    for (const Entry& entry : m_entries)
        if (const Text* label = entry.node->GetComponent<Text>(); label && !label->Get().empty())
            if (const char* problem = FindProblem(*label))
                problems.push_back(Format("{0} {1}: {2}", entry.path, problem, label->Get()));

    // The popup on top veils all beneath it, and only its own parts and the overlays are drawn over that.
    if (const Popup* top = FindTopPopup()) {
        const std::vector<SortingGroup*> groups = SortingGroup::Sorted(Canvas::LAYER);
        // Groups are sorted from the lowest to the highest, so whatever comes after the popup's
        // own group is drawn over it.
        const auto above = std::ranges::find(groups, top->GetNode().GetSortingGroup());
        for (const Entry& entry : m_entries) {
            const SortingGroup* group = GroupOf(*entry.node);
            const auto* canvas = dynamic_cast<const Canvas*>(group);
            // The test against the end must stay before the search from above + 1, which would
            // otherwise step past the end.
            if (!group || (canvas && canvas->IsOverlay()) || entry.node->IsInside(top->GetNode()) ||
                GetVisibleScreenRect(*entry.node).IsEmpty() || above == groups.end() ||
                std::find(above + 1, groups.end(), group) == groups.end())
                continue;
            problems.push_back(Format("{0} draws over the veil of {1}", entry.path, top->ClassName()));
        }
    }

    // A guide's hand hides nothing that a player may want to tap instead.
    for (const GuideHand* hand : Scene::Root().GetComponentsInChildren<GuideHand>())
        for (const Control* control : hand->FindCoveredControls())
            if (const auto entry = std::ranges::find(m_entries, &control->GetNode(), &Entry::node);
                entry != m_entries.end())
                problems.push_back(Format("{0} is hidden by the guide's hand", entry->path));
    return problems;
}

} // namespace Kel
