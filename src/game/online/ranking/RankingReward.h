#pragma once

#include "game/data/Kinds.h"
#include "game/data/Table.h"

namespace Kel {

/// The tiers that an operator is expected to publish. The game shows those of the server, not these.
class RankingReward : public Table<RankingReward> {
public:
    static constexpr std::string_view FILE_NAME = "RankingReward.csv";

    struct Book {
        int id = 0;
        std::string ranking_type;
        std::string range_type;
        int range_val = 0;
        eItemType reward_type = eItemType::none;
        int reward_amount = 0;
        KEL_FIELDS(id, ranking_type, range_type, range_val, reward_type, reward_amount)
    };
};

} // namespace Kel
