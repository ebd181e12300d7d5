#pragma once

#include "game/ui/layered/VelaSprite.h"

namespace Kel {

/// The material of each blend mode. A mode that is listed twice makes every query throw.
class SpriteMaterialLookup {
public:
    using BlendModes = VelaSprite::Const::BlendModes;

    struct BlendModeMaterial {
        BlendModes blendMode;
        eMaterial material;
    };
    std::vector<BlendModeMaterial> materials;

    bool HasMaterial(BlendModes _blendMode) const { return Index().contains(_blendMode); }
    /// Throws for a mode without one.
    eMaterial GetMaterial(BlendModes _blendMode) const { return Index().at(_blendMode); }

private:
    std::map<BlendModes, eMaterial> Index() const;
};

} // namespace Kel
