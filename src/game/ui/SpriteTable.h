#pragma once

#include "engine/draw/Sprite.h"
#include "game/data/Kinds.h"

namespace Kel {

/// The sprites of the things that tables name by an id or a kind. An id, grade or kind that the art has no picture for
/// is the caller's error: the getter throws std::out_of_range.
class SpriteTable {
public:
    /// Empty for the kinds that have no picture of their own.
    static Sprite GetItem(eItemType _type);

    static Sprite GetCardBg(eRank _rank);
    static Sprite GetCardFrame(eRank _rank);
    static Sprite GetCardStar(eRank _rank);
    static Sprite GetGachaEquipType(eEquipType _type);
    static Sprite GetWhiteEquipType(eEquipType _type);

    static Sprite GetEquip(int _id);
    static Sprite GetSkill(int _id);
    static Sprite GetCrewSkill(bool _active, int _id);
    /// The badge and the star of a class: one for each grade, and a second for legendary from two stars on.
    static Sprite GetNotoriety(eRank _rank, int _star);
    static Sprite GetNotorietyStar(eRank _rank, int _star);

    // These take the nearest picture for an id outside their range, and throw only when the art has none of them.
    static Sprite GetRelic(int _id);
    static Sprite GetTreasure(int _id);
    static Sprite GetPromotion(int _id);
    static Sprite GetPortrait(int _id);
    static Sprite GetPortraitFrame(int _id);
};

} // namespace Kel
