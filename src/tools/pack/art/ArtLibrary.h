#pragma once

#include "engine/core/Element.h"
#include "tools/pack/Files.h"

#include <map>

namespace Kel::Pack {

/// Base, shade and rim colour.
using Material = std::array<std::string, 3>;

/// The sources in content/art, read once: the drawings by their path without the extension, and the materials.
class ArtLibrary {
public:
    explicit ArtLibrary(const fs::path& _folder);

    /// Those that become sprites: all but the pieces, whose names or folders start with "_".
    std::vector<std::string> ListDrawings() const;
    /// A copy, so that threads can read it side by side. A fault is reported at the element that asked.
    Element GetDrawing(const std::string& _name, const Element& _asker = {}) const;
    /// Null for a name that is no material.
    const Material* FindMaterial(std::string_view _name) const;

    /// Changes whenever the drawing, a piece that it uses or a material does.
    std::string Fingerprint(const std::string& _name) const;

private:
    struct Drawing {
        Element root;
        std::string digest;
    };

    void CollectPieces(const Element& _element, std::set<std::string>& _names) const;

    std::map<std::string, Drawing> m_drawings;
    std::map<std::string, Material, std::less<>> m_materials;
};

} // namespace Kel::Pack
