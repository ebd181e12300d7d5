/*
 * Finds templates by name through an index that the first such lookup builds from the node's
 * children.
 */
#include "game/ui/assets/AssetLists.h"

namespace Kel {

KEL_COMPONENT(GameObjectData)

Node* GameObjectData::Get(std::string_view _name)
{
    if (m_GameObjects.empty()) {
        // Filled aside, so that a throw for a repeated name leaves the member empty and the next
        // lookup checks again.
        decltype(m_GameObjects) index;
        for (Node* source : GetNode().GetChildren())
            if (!index.emplace(source->GetName(), source).second)
                throw std::invalid_argument("Two templates are named " + source->GetPath());
        m_GameObjects = std::move(index);
    }
    const auto found = m_GameObjects.find(_name);
    return found == m_GameObjects.end() ? nullptr : found->second.Get();
}

} // namespace Kel
