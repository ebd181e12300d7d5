/*
 * Keeps the listed atlases by name and answers a request within the call itself.
 */
#include "game/ui/assets/SpriteAtlasLoader.h"

#include "engine/core/Element.h"

namespace Kel {

KEL_COMPONENT(SpriteAtlasLoader)

void SpriteAtlasLoader::OnLoad(const Element& _element)
{
    for (const std::string& name : _element.GetWords("atlases"))
        m_SpriteAtlases.Add(name, {name});
}

void SpriteAtlasLoader::RequestAtlas(std::string_view _tag, const Callback<void(const SpriteAtlas&)>& _callback) const
{
    // An unknown tag gives an atlas without a name, which tests false.
    if (const SpriteAtlas atlas = m_SpriteAtlases.Get(_tag))
        _callback(atlas);
}

} // namespace Kel
