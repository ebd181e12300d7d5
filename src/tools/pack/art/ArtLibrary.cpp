/*
 * Loads the drawings and materials once in the constructor and afterwards only reads them.
 * Fingerprint walks the references of a drawing through CollectPieces and hashes the digests of
 * all it reaches, together with the materials, so that a caller can tell whether earlier results
 * still hold.
 */
#include "tools/pack/art/ArtLibrary.h"

#include "game/core/Util.h"

namespace Kel::Pack {

ArtLibrary::ArtLibrary(const fs::path& _folder)
{
    for (const fs::path& file : ListFiles(_folder, ".svg")) {
        const std::string text = ReadFile(file);
        m_drawings[file.lexically_relative(_folder).replace_extension()] = {Element::Parse(text, file.string()),
                                                                            Util::Md5Sum(text)};
    }
    for (const fs::path& file : ListFiles(_folder, ".xml")) {
        const Element materials = Element::Parse(ReadFile(file), file.string());
        for (const Element& material : materials.children) {
            const std::vector<std::string> colors = material.GetWords("colors");
            // The parsing is only a check here; the colours are kept as they were written.
            if (colors.size() != 3 || !std::all_of(colors.begin(), colors.end(), &Color::Parse))
                material.Fail("expected a base, a shade and a rim colour");
            if (!m_materials.emplace(material.Require("name"), Material{colors[0], colors[1], colors[2]}).second)
                material.Fail("expected a name that no other material has");
        }
    }
}

std::vector<std::string> ArtLibrary::ListDrawings() const
{
    std::vector<std::string> names;
    // The slash put in front lets one search find the underscore at any level: "_base" and
    // "ui/_parts/leaf" are left out, "ui/big_leaf" stays.
    for (const auto& [name, drawing] : m_drawings)
        if (("/" + name).find("/_") == std::string::npos)
            names.push_back(name);
    return names;
}

Element ArtLibrary::GetDrawing(const std::string& _name, const Element& _asker) const
{
    const auto drawing = m_drawings.find(_name);
    if (drawing == m_drawings.end())
        _asker.Fail("the art has no file " + _name + ".svg");
    return drawing->second.root;
}

const Material* ArtLibrary::FindMaterial(std::string_view _name) const
{
    const auto material = m_materials.find(_name);
    return material == m_materials.end() ? nullptr : &material->second;
}

void ArtLibrary::CollectPieces(const Element& _element, std::set<std::string>& _names) const
{
    for (const Element::Attribute& attribute : _element.attributes) {
        // For example, "leaf#tip" means exactly "leaf", while "leaf-$size" takes in "leaf-big" and
        // "leaf-small". A reference that starts with "#" has an empty stem and adds nothing.
        if (attribute.name != "href")
            continue;
        // A name with a parameter in it may come to mean any drawing that starts the same.
        const std::string stem = attribute.value.substr(0, attribute.value.find_first_of("$#"));
        const bool isOpen = attribute.value.find('$') == stem.size();
        // The map is sorted, so names with the same start lie next to each other and the first
        // that differs ends the search.
        for (auto drawing = m_drawings.lower_bound(stem); drawing != m_drawings.end(); ++drawing) {
            if (isOpen ? !drawing->first.starts_with(stem) : drawing->first != stem)
                break;
            // Only a newly added name is followed, which also ends the walk when drawings refer to
            // each other in a circle.
            if (_names.insert(drawing->first).second)
                CollectPieces(drawing->second.root, _names);
        }
    }
    for (const Element& child : _element.children)
        CollectPieces(child, _names);
}

std::string ArtLibrary::Fingerprint(const std::string& _name) const
{
    std::set<std::string> names{_name};
    CollectPieces(m_drawings.at(_name).root, names);

    std::string all = _name;
    for (const std::string& name : names)
        all += m_drawings.at(name).digest;
    // All materials go in, whether used or not, so changing one changes the fingerprint of every
    // drawing.
    for (const auto& [name, colors] : m_materials)
        all += name + colors[0] + colors[1] + colors[2];
    return Util::Md5Sum(all);
}

} // namespace Kel::Pack
