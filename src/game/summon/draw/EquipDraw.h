#pragma once

#include "game/data/ItemData.h"

#include <vector>

namespace Kel {

/// The draw that every equipment summon is made of.
class EquipDraw {
public:
    /// Adds the pieces to the collection, saves it and tells the missions. Each piece is of one of the types, by the
    /// odds level of that type.
    static std::vector<int> Draw(const std::vector<eEquipType>& _types, int _cnt);
    /// A summon that costs nothing: the draw and its reports, without points or bonuses.
    static std::vector<int> DrawFree(const std::vector<eEquipType>& _types, int _cnt);

    /// One entry for each id, in the order of first appearance.
    static std::vector<ItemData> Tally(const std::vector<int>& _ids, int _multiply = 1);
    static std::vector<eEquipType> GetOpenWeaponTypes();
};

} // namespace Kel
