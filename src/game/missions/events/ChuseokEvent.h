#pragma once

#include "engine/records/Fields.h"
#include "game/core/DateTime.h"

namespace Kel {

/// The settings of the seasonal coin event, as the server's chart gives them.
class ChuseokEvent {
public:
    struct Product {
        int id = 0;
        std::string gain_item_type;
        std::string gain_item_amount;
        std::string need_coin;
        int daily_limit_cnt = 0;
    };

    /// The player's share in the event.
    struct Data {
        std::string total_coin;
        int daily_coin = 0;
        std::vector<int> display_id;
        std::vector<int> daily_used_cnt;
        KEL_FIELDS(total_coin, daily_coin, display_id, daily_used_cnt)
    };

    static inline DateTime StartDate;
    static inline DateTime ExpirationDate;
    static inline float DropChance = 0.2f;
    static inline int64_t DailyMaxCoin = 259000;
    static inline std::vector<Product> m_Products;

    /// False, with nothing changed, when the chart was not downloaded.
    static bool GetChart();
    /// Takes the settings from a row of the chart. A date or number that does not parse keeps its earlier value.
    static void ReadRow(const Json& _row);
};

} // namespace Kel
