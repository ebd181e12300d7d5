/*
 * Keeps a list of attached groups, which each joins on attaching and leaves on destruction.
 * Sorting filters that list by activity and layer afresh on each call, so changes to layer or
 * order need no notice.
 */
#include "engine/scene/SortingGroup.h"

#include "engine/core/Element.h"

namespace Kel {

KEL_ELEMENT("group", SortingGroup)
KEL_COMPONENT(SortingGroup)

namespace {

std::vector<SortingGroup*>& AllGroups()
{
    static auto* groups = new std::vector<SortingGroup*>;
    return *groups;
}

} // namespace

SortingGroup::~SortingGroup()
{
    std::erase(AllGroups(), this);
}

void SortingGroup::OnAttach()
{
    GetNode().m_sortingGroup = this;
    AllGroups().push_back(this);
}

void SortingGroup::OnLoad(const Element& _element)
{
    m_layer = _element.GetString("layer", m_layer);
    m_order = _element.GetInt("order");
}

const std::string& SortingGroup::GetLayer() const
{
    // Starts at its own node, so a layer of its own wins; with none up to the root, the result is
    // empty.
    for (const Node* node = &GetNode(); node; node = node->GetParent())
        if (const SortingGroup* group = node->GetSortingGroup(); group && !group->m_layer.empty())
            return group->m_layer;
    return m_layer;
}

std::vector<SortingGroup*> SortingGroup::Sorted(std::string_view _layer)
{
    std::vector<SortingGroup*> groups;
    for (SortingGroup* group : AllGroups())
        if (group->IsActiveAndEnabled() && group->GetLayer() == _layer)
            groups.push_back(group);
    std::stable_sort(groups.begin(), groups.end(), [](auto* _a, auto* _b) { return _a->m_order < _b->m_order; });
    // Walks a copy, as the loop reorders the list itself. With A, B, C and A drawn above C, the
    // result is B, C, A.
    for (SortingGroup* group : std::vector(groups)) {
        const auto above = std::ranges::find(groups, group->m_drawnAbove.Get());
        if (!group->m_drawnAbove || above == groups.end() || *above == group)
            continue;
        std::erase(groups, group);
        // Looked up again, since the erasure shifted the places.
        groups.insert(std::ranges::find(groups, group->m_drawnAbove.Get()) + 1, group);
    }
    return groups;
}

} // namespace Kel
