/*
 * Turns the flat list of images into an index by set of art. The first query groups the images by
 * rsID, and UpdateImage fills three maps for each set: costumes by part, sprites by key, and keys
 * by sprite name. Later queries read that index, so changes to the list after the first one do not
 * show.
 */
#include "game/ui/layered/SpriteImageLookup.h"

#include "engine/records/Format.h"

namespace Kel {

int SpriteImageLookup::Image::CompareTo(const Image& _other) const
{
    // The ids are compared from left to right and the sprite is left out, so images that differ
    // only in their sprite count as equal.
    const auto order = std::tie(rsID, partID, cosID, imageName) <=>
                       std::tie(_other.rsID, _other.partID, _other.cosID, _other.imageName);
    return (order > 0) - (order < 0);
}

std::string SpriteImageLookup::Image::ToString() const
{
    return Format("{0}.{1}.{2}.{3}@{4}", rsID, partID, cosID, imageName, sprite ? sprite.Name() : "");
}

void SpriteImageLookup::ResSetImageInfo::UpdateImage(const Image& _image)
{
    const ImageKey key{_image.partID, _image.cosID, _image.imageName};
    AddPartCosID(_image.partID, _image.cosID);
    m_sprites[key] = _image.sprite;
    // Keyed by name, so a sprite used under two keys leads back to the later one.
    m_imageKeys[_image.sprite.Name()] = key;
}

void SpriteImageLookup::ResSetImageInfo::AddPartCosID(const std::string& _partID, const std::string& _cosID)
{
    std::vector<std::string>& costumes = m_partToCosIDs[_partID];
    // A search in a plain vector keeps the order of arrival, on which the default costume depends.
    if (std::find(costumes.begin(), costumes.end(), _cosID) == costumes.end())
        costumes.push_back(_cosID);
}

std::vector<std::string> SpriteImageLookup::ResSetImageInfo::GetPartIDs() const
{
    std::vector<std::string> parts;
    // The parts come out sorted by id, not in the order of the images.
    for (const auto& [part, costumes] : m_partToCosIDs)
        parts.push_back(part);
    return parts;
}

std::optional<std::string> SpriteImageLookup::ResSetImageInfo::GetDefaultCosID(const std::string& _partID) const
{
    const auto part = m_partToCosIDs.find(_partID);
    // front() needs a costume to be there: AddPartCosID, which alone creates a part's entry, puts
    // one in at once.
    return part == m_partToCosIDs.end() ? std::nullopt : std::optional(part->second.front());
}

Sprite SpriteImageLookup::ResSetImageInfo::GetSprite(const ImageKey& _key) const
{
    const auto found = m_sprites.find(_key);
    return found == m_sprites.end() ? Sprite() : found->second;
}

const std::map<std::string, SpriteImageLookup::ResSetImageInfo>& SpriteImageLookup::GetResSetImageInfos() const
{
    if (m_resSetImageInfos)
        return *m_resSetImageInfos;
    std::map<std::string, ResSetImageInfo>& sets = m_resSetImageInfos.emplace();
    // Later images win over earlier ones. Two images of one part with costumes "a" and then "b"
    // give the list a, b and the default "a".
    for (const Image& image : images)
        sets[image.rsID].UpdateImage(image);
    return sets;
}

std::optional<std::string> SpriteImageLookup::GetDefaultCosID(const std::string& _rsID,
                                                              const std::string& _partID) const
{
    // The set is tested for first, because GetResSetImageInfo throws for an unknown one.
    return HasResSetImageInfo(_rsID) ? GetResSetImageInfo(_rsID).GetDefaultCosID(_partID) : std::nullopt;
}

Sprite SpriteImageLookup::GetSprite(const std::string& _rsID, const std::string& _partID, const std::string& _cosID,
                                    const std::string& _imageName) const
{
    return HasResSetImageInfo(_rsID) ? GetResSetImageInfo(_rsID).GetSprite({_partID, _cosID, _imageName}) : Sprite();
}

} // namespace Kel
