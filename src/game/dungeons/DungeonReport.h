#pragma once

#include "game/dungeons/Dungeon.h"

namespace Kel {

/// What the logs and the log collector are told about one play.
struct DungeonReport {
    eDungeonType type = eDungeonType::none;
    int subType = 1;
    int lv = 1;

    // The causes of wallet changes.
    std::string EntryLabel() const;
    std::string RewardLabel() const;
    std::string ContentName() const;

    void TicketsSpent(int _count) const;
    void Gained(const std::vector<ItemData>& _items) const;
    void Result(bool _success, const std::vector<ItemData>& _rewards) const;

    // What belongs to no play.
    static void AreaRewarded(const ItemData& _item);
    static void Mined(const std::vector<ItemData>& _items);
    static void WorkersAssigned();
};

} // namespace Kel
