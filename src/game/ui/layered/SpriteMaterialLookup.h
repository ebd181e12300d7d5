#pragma once

#include "game/ui/layered/VelaSprite.h"

#include <map>
#include <optional>

namespace Kel {

/// The material of each blend mode, indexed at the first query and kept. A mode that is listed twice makes every
/// query throw.
class SpriteMaterialLookup {
public:
    using BlendModes = VelaSprite::Const::BlendModes;

    struct BlendModeMaterial {
        BlendModes blendMode;
        eMaterial material;
    };
    std::vector<BlendModeMaterial> materials;

    SpriteMaterialLookup() = default;
    explicit SpriteMaterialLookup(std::vector<BlendModeMaterial> _materials) : materials(std::move(_materials)) {}

    bool HasMaterial(BlendModes _blendMode) const { return Index().contains(_blendMode); }
    /// Throws for a mode without one.
    eMaterial GetMaterial(BlendModes _blendMode) const { return Index().at(_blendMode); }

private:
    const std::map<BlendModes, eMaterial>& Index() const;

    mutable std::optional<std::map<BlendModes, eMaterial>> m_blendModeMaterials;
};

} // namespace Kel
