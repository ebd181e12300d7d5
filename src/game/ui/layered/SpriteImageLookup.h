#pragma once

#include "engine/draw/Sprite.h"
#include <map>
#include <optional>

namespace Kel {

/// The pictures of layered sprites: by set of art, part, costume and image.
class SpriteImageLookup {
public:
    struct Image {
        std::string rsID;
        std::string partID;
        std::string cosID;
        std::string imageName;
        Sprite sprite;

        int CompareTo(const Image& _other) const;
        std::string ToString() const;
    };

    /// One set of art. What gives a reference throws for an unknown key; the rest give nothing.
    class ResSetImageInfo {
    public:
        struct ImageKey {
            std::string partID;
            std::string cosID;
            std::string imageName;
            auto operator<=>(const ImageKey&) const = default;
        };

        /// Replaces an earlier image of the same key or sprite.
        void UpdateImage(const Image& _image);
        void AddPartCosID(const std::string& _partID, const std::string& _cosID);

        std::vector<std::string> GetPartIDs() const;
        /// In the order of their first appearance.
        const std::vector<std::string>& GetCosIDs(const std::string& _partID) const
        {
            return m_partToCosIDs.at(_partID);
        }
        std::optional<std::string> GetDefaultCosID(const std::string& _partID) const;
        Sprite GetSprite(const ImageKey& _key) const;
        const ImageKey& GetImageKey(const Sprite& _sprite) const { return m_imageKeys.at(_sprite.Name()); }

    private:
        std::map<std::string, std::vector<std::string>> m_partToCosIDs;
        std::map<ImageKey, Sprite> m_sprites;
        std::map<std::string, ImageKey> m_imageKeys;
    };

    std::vector<Image> images;

    SpriteImageLookup() = default;
    explicit SpriteImageLookup(std::vector<Image> _images) : images(std::move(_images)) {}

    // The sets are built from the images at the first query, and kept.
    bool HasResSetImageInfo(const std::string& _rsID) const { return GetResSetImageInfos().contains(_rsID); }
    const ResSetImageInfo& GetResSetImageInfo(const std::string& _rsID) const
    {
        return GetResSetImageInfos().at(_rsID);
    }
    std::optional<std::string> GetDefaultCosID(const std::string& _rsID, const std::string& _partID) const;
    Sprite GetSprite(const std::string& _rsID, const std::string& _partID, const std::string& _cosID,
                     const std::string& _imageName) const;

private:
    const std::map<std::string, ResSetImageInfo>& GetResSetImageInfos() const;

    mutable std::optional<std::map<std::string, ResSetImageInfo>> m_resSetImageInfos;
};

} // namespace Kel
