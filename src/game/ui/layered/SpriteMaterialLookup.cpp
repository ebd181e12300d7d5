/*
 * Builds the map from blend mode to material on the first query; later edits to the list go
 * unseen.
 */
#include "game/ui/layered/SpriteMaterialLookup.h"

#include "engine/records/Format.h"

namespace Kel {

const std::map<SpriteMaterialLookup::BlendModes, eMaterial>& SpriteMaterialLookup::Index() const
{
    if (m_blendModeMaterials)
        return *m_blendModeMaterials;
    // Filled apart from the member, so a throw leaves the cache empty and the next query checks
    // again.
    std::map<BlendModes, eMaterial> index;
    for (const auto& [blendMode, material] : materials)
        if (!index.emplace(blendMode, material).second)
            throw std::invalid_argument(Format("duplicated blendModes {0}\ninvalid SpriteMaterialLookup data",
                                               blendMode == BlendModes::Alpha ? "Alpha" : "Additive"));
    return m_blendModeMaterials.emplace(std::move(index));
}

} // namespace Kel
