#include "game/ui/SpriteTable.h"

#include "engine/records/Format.h"

#include <array>

namespace Kel {

namespace {

constexpr int EQUIP_IDS_PER_TYPE = 100;

/// Of the getters that take the index as it comes: one beyond the pictures that the art has is the caller's error, and
/// what the caller was doing is abandoned rather than shown with a hole.
Sprite FindListed(const std::string& _name)
{
    if (!Sprite::Exists(_name))
        throw std::out_of_range(Format("The art has no sprite {0}", _name));
    return Sprite::Find(_name);
}

/// Of the sprites that are numbered from 1 after a prefix.
Sprite FindNearest(std::string_view _prefix, int _id)
{
    int id = std::max(_id, 1);
    if (!Sprite::Exists(Format("{0}{1}", _prefix, id)))
        id = std::clamp(static_cast<int>(Sprite::List(_prefix).size()), 1, id);
    return FindListed(Format("{0}{1}", _prefix, id));
}

/// From 1 to 8.
int GetNotorietyNumber(eRank _rank, int _star)
{
    if (_rank < eRank::legendary || (_rank == eRank::legendary && _star <= 1))
        return ToInt(_rank);
    return ToInt(std::min(_rank, eRank::ultimate)) + 1;
}

} // namespace

Sprite SpriteTable::GetItem(eItemType _type)
{
    switch (_type) {
    case eItemType::none:
        throw std::out_of_range("No item has the type none");
    case eItemType::equip:
    case eItemType::player_class:
        return {};
    case eItemType::cash_dia:
        return GetItem(eItemType::dia);
    case eItemType::cash_ruby:
        return GetItem(eItemType::ruby);
    default:
        return FindListed(Format("items/{0}", _type));
    }
}

Sprite SpriteTable::GetCardBg(eRank _rank)
{
    return FindListed(Format("ui/card-{0}", _rank));
}

Sprite SpriteTable::GetCardFrame(eRank _rank)
{
    return FindListed(Format("ui/frame-{0}", _rank));
}

Sprite SpriteTable::GetCardStar(eRank _rank)
{
    // Every grade's card shows the same gold star; its colours and ornaments tell the grade.
    static constexpr std::array<std::string_view, ToInt(eRank::ultimate)> CARD_STARS{
        "icons/star", "icons/star", "icons/star", "icons/star", "icons/star", "icons/star", "icons/star"};
    return Sprite::Find(CARD_STARS.at(ToInt(_rank) - 1));
}

Sprite SpriteTable::GetGachaEquipType(eEquipType _type)
{
    return FindListed(Format("icons/type-{0}", _type));
}

Sprite SpriteTable::GetWhiteEquipType(eEquipType _type)
{
    return FindListed(Format("icons/white-{0}", _type));
}

Sprite SpriteTable::GetEquip(int _id)
{
    const auto type = static_cast<eEquipType>(_id / EQUIP_IDS_PER_TYPE);
    return FindListed(Format("equipment/{0}-{1}", IsWeapon(type) ? type : eEquipType::acc, _id % EQUIP_IDS_PER_TYPE));
}

Sprite SpriteTable::GetSkill(int _id)
{
    return FindListed(Format("skills/{0}", _id));
}

Sprite SpriteTable::GetCrewSkill(bool _active, int _id)
{
    return FindListed(Format("crew-skills/{0}-{1}", _active ? "active" : "passive", _id));
}

Sprite SpriteTable::GetNotoriety(eRank _rank, int _star)
{
    return FindListed(Format("classes/{0}", GetNotorietyNumber(_rank, _star)));
}

Sprite SpriteTable::GetNotorietyStar(eRank _rank, int _star)
{
    return FindListed(Format("ui/class-star-{0}", GetNotorietyNumber(_rank, _star)));
}

Sprite SpriteTable::GetRelic(int _id)
{
    return FindNearest("relics/", _id);
}

Sprite SpriteTable::GetTreasure(int _id)
{
    return FindNearest("treasures/", _id);
}

Sprite SpriteTable::GetPromotion(int _id)
{
    return FindNearest("ranks/", _id);
}

Sprite SpriteTable::GetPortrait(int _id)
{
    return FindNearest("portraits/", _id);
}

Sprite SpriteTable::GetPortraitFrame(int _id)
{
    return FindNearest("frames/", _id);
}

} // namespace Kel
