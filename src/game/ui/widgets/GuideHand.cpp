#include "game/ui/widgets/GuideHand.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"

namespace Kel {

KEL_COMPONENT(GuideHand)

namespace {

/// Moments of the motion that the check looks at; the hand moves by a few pixels from one to the next.
constexpr int MOMENTS = 12;
/// Where the hand is at least this opaque it hides what lies beneath.
constexpr float OPAQUE = 0.5f;
/// The points of a control, as shares of its width and height, that the hand should leave in sight: all but its rim.
constexpr std::array POINTS{0.2f, 0.5f, 0.8f};
/// A control is hidden when a third of those points are, or its middle.
constexpr int HIDDEN = 3;
/// The sizes of the hand, as shares of the drawn one, that may point; the first is used where it hides nothing.
constexpr std::array SIZES{1.0f, 0.75f};
/// How far the hand reaches from its fingertip, in lengths of its own diagonal, as it moves and swells.
constexpr float REACH = 1.5f;

/// The group of the interface that the node is drawn with.
const SortingGroup* ScreenOf(const Node& _node)
{
    for (const Node* node = &_node; node; node = node->GetParent())
        if (const SortingGroup* group = node->GetSortingGroup(); group && group->GetLayer() == Canvas::LAYER)
            return group;
    return nullptr;
}

bool IsSeen(const Node& _node)
{
    for (const Node* node = &_node; node; node = node->GetParent())
        if (node->GetAlpha() <= 0)
            return false;
    return _node.IsActiveInHierarchy();
}

/// The controls at and under the node, in layout order, without walking what is hidden: a screen holds thousands of
/// nodes, most of them in panels and lists that are not up.
std::vector<Control*> FindShownControls(Node& _screen)
{
    std::vector<Control*> controls;
    std::vector<Node*> stack{&_screen};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (!node->IsActiveInHierarchy())
            continue;
        if (Control* control = node->GetComponent<Control>())
            controls.push_back(control);
        stack.insert(stack.end(), node->GetChildren().rbegin(), node->GetChildren().rend());
    }
    return controls;
}

float DistanceTo(const Rect& _rect, Vec2 _point)
{
    const Vec2 nearest{std::clamp(_point.x, _rect.min.x, _rect.max.x), std::clamp(_point.y, _rect.min.y, _rect.max.y)};
    return (nearest - _point).Length();
}

/// What the clip does to the part at a share of its length; nothing without a clip.
Pose PoseOf(const Clip* _clip, std::string_view _part, float _share)
{
    Pose pose;
    if (_clip)
        for (const Clip::Track& track : _clip->tracks)
            if (track.part == _part)
                pose[track.channel] = track.curve.At(_share);
    return pose;
}

} // namespace

std::vector<Control*> GuideHand::FindCoveredControls() const
{
    std::vector<Control*> covered;
    const std::vector<Matrix> motion = FindMotion();
    for (const Neighbour& neighbour : FindNeighbours())
        if (CountHidden(neighbour, motion) >= HIDDEN)
            covered.push_back(neighbour.control);
    return covered;
}

void GuideHand::TurnAway()
{
    // The side that hides the least. Down to the right first, as the hand is drawn; then mirrored, then from above;
    // then each of those turned an eighth either way, which points the finger straight down, up or across. Where
    // every side hides some control, a smaller hand is tried.
    struct Side {
        Vec2 scale{1, 1};
        float degrees = 0;
        /// The controls hidden, then the weight of the points hidden.
        std::pair<int, int> hides{INT_MAX, INT_MAX};
    };
    const std::vector<Neighbour> neighbours = FindNeighbours();
    Side best;
    for (const float size : SIZES) {
        for (const float degrees : {0.0f, 45.0f, -45.0f})
            for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
                Side side{mirror * size, degrees};
                GetNode().SetScale(side.scale);
                GetNode().SetRotation(side.degrees);
                const std::vector<Matrix> motion = FindMotion();
                side.hides = {0, 0};
                for (const Neighbour& neighbour : neighbours) {
                    const int hidden = CountHidden(neighbour, motion);
                    side.hides.first += hidden >= HIDDEN;
                    side.hides.second += hidden;
                }
                if (side.hides < best.hides)
                    best = side;
            }
        if (best.hides.first == 0)
            break;
    }
    GetNode().SetScale(best.scale);
    GetNode().SetRotation(best.degrees);
}

std::vector<GuideHand::Neighbour> GuideHand::FindNeighbours() const
{
    std::vector<Neighbour> neighbours;
    const Node* target = GetTarget();
    const SortingGroup* screen = target ? ScreenOf(*target) : nullptr;
    if (!screen || !IsSeen(*m_hand))
        return neighbours;
    // However it is turned, the hand stays within this of its fingertip.
    const Vec2 fingertip = Screen::WorldToScreenPoint(GetNode().GetWorldPosition());
    const float reach = GetVisibleScreenRect(*m_hand).Size().Length() * REACH;
    for (Control* control : FindShownControls(screen->GetNode())) {
        const Node& node = control->GetNode();
        if (!control->IsActiveAndEnabled() || !control->TakesTaps() || !IsSeen(node) || target->IsInside(node) ||
            node.IsInside(*target))
            continue;
        const Rect rect = GetVisibleScreenRect(node);
        if (rect.IsEmpty() || DistanceTo(rect, fingertip) > reach)
            continue;
        // Only what a player sees of it counts: where a panel lies over it the hand hides nothing more.
        Neighbour neighbour{control, {}};
        for (const float x : POINTS)
            for (const float y : POINTS)
                if (const Vec2 point = rect.min + rect.Size() * Vec2{x, y}; FindTapTarget(HitTest(point)) == control)
                    neighbour.points.push_back({point, x == 0.5f && y == 0.5f ? HIDDEN : 1});
        if (!neighbour.points.empty())
            neighbours.push_back(std::move(neighbour));
    }
    return neighbours;
}

int GuideHand::CountHidden(const Neighbour& _neighbour, const std::vector<Matrix>& _motion) const
{
    int hidden = 0;
    for (const auto& [point, weight] : _neighbour.points)
        hidden += Hides(_motion, point) ? weight : 0;
    return hidden;
}

std::vector<Matrix> GuideHand::FindMotion() const
{
    // The clip moves and swells the hand about its place in the layout; what it shows now is one moment of that.
    const Animator* animator = GetNode().GetComponent<Animator>();
    const Animator::Moment now = animator ? animator->Now() : Animator::Moment{};
    const Pose shown = PoseOf(now.clip, m_hand->GetName(), now.share);
    const Matrix toScreen = Screen::WorldToScreen() * m_hand->GetParent()->GetWorldMatrix();
    const Matrix placed = m_hand->GetLocalMatrix();
    std::vector<Matrix> motion;
    for (int moment = 0; moment <= MOMENTS; ++moment) {
        const Pose pose = PoseOf(now.clip, m_hand->GetName(), static_cast<float>(moment) / MOMENTS);
        const Vec2 growth{pose.Scale().x / shown.Scale().x, pose.Scale().y / shown.Scale().y};
        const Matrix local{placed.xAxis * growth.x, placed.yAxis * growth.y,
                           placed.origin + pose.Offset() - shown.Offset()};
        motion.push_back((toScreen * local).Inverse());
    }
    return motion;
}

bool GuideHand::Hides(const std::vector<Matrix>& _motion, Vec2 _point) const
{
    const Sprite& sprite = m_hand->As<Image>().GetSprite();
    const Rect rect = m_hand->GetRect();
    return std::ranges::any_of(_motion, [&](const Matrix& _fromScreen) {
        const Vec2 local = _fromScreen * _point;
        const Vec2 share{(local.x - rect.min.x) / rect.Width(), (local.y - rect.min.y) / rect.Height()};
        return sprite.AlphaAt(share) >= OPAQUE;
    });
}

} // namespace Kel
