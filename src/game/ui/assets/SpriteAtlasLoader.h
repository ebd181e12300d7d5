#pragma once

#include "game/ui/assets/AssetLists.h"

namespace Kel {

/// Hands out the atlases that its scene lists.
///
///     <node class="SpriteAtlasLoader" atlases="shop items"/>
class SpriteAtlasLoader : public Component {
public:
    static inline Ref<SpriteAtlasLoader> Instance;

    /// Does nothing for a name that it does not hold.
    void RequestAtlas(std::string_view _tag, const Callback<void(const SpriteAtlas&)>& _callback) const;

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override { Instance = this; }

    SpriteAtlasData m_SpriteAtlases;
};

} // namespace Kel
