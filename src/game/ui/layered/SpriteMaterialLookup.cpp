#include "game/ui/layered/SpriteMaterialLookup.h"

#include "engine/records/Format.h"

namespace Kel {

std::map<SpriteMaterialLookup::BlendModes, eMaterial> SpriteMaterialLookup::Index() const
{
    std::map<BlendModes, eMaterial> index;
    for (const auto& [blendMode, material] : materials)
        if (!index.emplace(blendMode, material).second)
            throw std::invalid_argument(Format("duplicated blendModes {0}\ninvalid SpriteMaterialLookup data",
                                               blendMode == BlendModes::Alpha ? "Alpha" : "Additive"));
    return index;
}

} // namespace Kel
