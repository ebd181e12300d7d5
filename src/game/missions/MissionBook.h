#pragma once

#include "game/data/ItemData.h"
#include "game/data/Table.h"
#include "game/missions/eMissionType.h"

namespace Kel {

/// The columns that guide steps, quests and seven-day missions share.
struct MissionBook {
    int id = 0;
    std::string mission_type;
    int goal = 0;
    std::string reward_item_type;
    int reward_item_amount = 0;

    eMissionType missionType = eMissionType::none;
    eItemType rewardItemType = eItemType::none;

    /// Fills the two types from their names.
    void Derive();
    /// For the packer.
    void Check() const;

    ItemData GetReward() const { return {rewardItemType, reward_item_amount}; }
    /// The live value for a set type, otherwise what was counted.
    int64_t GetProgress(int64_t _stored) const;
};

/// Such rows by id, with the ids of each mission type and of each group (a difficulty, a kind or a day) in table order.
template <class Book>
struct MissionBooks : OrderedMap<int, Book> {
    OrderedMap<int, std::vector<int>> groups;
    OrderedMap<eMissionType, std::vector<int>> missionTypes;

    void Add(int _group, const Book& _book)
    {
        OrderedMap<int, Book>::Add(_book.id, _book);
        groups[_group].push_back(_book.id);
        missionTypes[_book.missionType].push_back(_book.id);
    }

    void clear() { *this = {}; }
};

/// The kind that a reward column names; "none" for anything else.
eItemType ParseRewardType(std::string_view _name);
/// For the packer: a reward without an id of its own must be something that the wallet holds.
void CheckReward(eItemType _type, int _amount);

} // namespace Kel
