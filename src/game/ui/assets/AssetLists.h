#pragma once

#include "engine/scene/Child.h"
#include "game/ui/assets/SpriteAtlas.h"

namespace Kel {

/// Named things in a fixed order. Asking for one that is not there gives an empty one; of equal names the first counts.
template <class Asset>
class AssetList {
public:
    void Add(std::string _name, Asset _asset) { m_entries.emplace_back(std::move(_name), std::move(_asset)); }
    int Length() const { return static_cast<int>(m_entries.size()); }

    Asset Get(int _idx) const { return _idx >= 0 && _idx < Length() ? m_entries[_idx].second : Asset{}; }
    Asset Get(std::string_view _name) const
    {
        for (const auto& [name, asset] : m_entries)
            if (name == _name)
                return asset;
        return {};
    }

private:
    std::vector<std::pair<std::string, Asset>> m_entries;
};

using SpriteAtlasData = AssetList<SpriteAtlas>;
using TextAssetData = AssetList<std::optional<std::string>>;

class SpriteData : public AssetList<Sprite> {
public:
    Sprite GetSprite(int _idx) const { return Get(_idx); }
    Sprite GetSprite(std::string_view _name) const { return Get(_name); }
};

/// The children of its node as templates to clone, by position or by name. Their names have to differ.
class GameObjectData : public Component {
public:
    int Length() const { return static_cast<int>(GetNode().GetChildren().size()); }
    /// Throws for an index outside the list.
    Node* Get(int _idx) const { return GetNode().GetChildren().at(_idx); }
    /// Null when there is none.
    Node* Get(std::string_view _name);
    bool ContainsKey(std::string_view _name) { return Get(_name) != nullptr; }

    /// Null when the template has no such component; throws when there is no such template.
    template <class T>
    T* Get(auto _key)
    {
        return Ref(Get(_key))->template GetComponent<T>();
    }

private:
    std::map<std::string, Ref<Node>, std::less<>> m_GameObjects;
};

} // namespace Kel
