#pragma once

#include "game/data/ItemData.h"

#include <vector>

namespace Kel {

/// What the logs and the log collector are told about summons.
class SummonReport {
public:
    /// The equipment type as the logs name it.
    static std::string GetTypeLabel(eEquipType _type);

    static void Paid(int _dia, std::string_view _name);
    /// A bonus of goods.
    static void Won(const ItemData& _item, std::string_view _name);
    /// _how is for the equipment log. A price of 0 stands for a free summon.
    static void Drawn(const std::vector<ItemData>& _items, std::string_view _how, std::string_view _content, int _dia);
    static void LevelRewarded(const std::vector<ItemData>& _items, int _lv);
};

} // namespace Kel
