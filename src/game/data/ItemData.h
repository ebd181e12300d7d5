#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

namespace Kel {

/// One entry of a reward or a cost.
struct ItemData {
    ItemData() = default;
    ItemData(eItemType _type, BigInteger _amount) : ItemData(_type, ToInt(_type), std::move(_amount)) {}
    ItemData(eItemType _type, int _id, BigInteger _amount) : type(_type), id(_id), amount(std::move(_amount)) {}

    /// Equipment, relics and classes are told apart by their id, and are not kept in the wallet.
    static bool HasOwnId(eItemType _type)
    {
        return _type == eItemType::equip || _type == eItemType::relic || _type == eItemType::player_class;
    }

    std::string ToString() const;
    bool operator==(const ItemData&) const = default;

    eItemType type = eItemType::none;
    /// The table id, for the kinds that have one; otherwise the number of the type.
    int id = 0;
    BigInteger amount;
};

} // namespace Kel
