#pragma once

#include "engine/core/Event.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"
#include "game/missions/passes/PassRow.h"

namespace Kel {

class StampMend;

/// The reward track of the points that quests earn, in seasons. Rows go by their position, from 1.
class QuestPass : public Table<QuestPass>, public Saved<QuestPass> {
public:
    static constexpr std::string_view FILE_NAME = "QuestPass.csv";
    static constexpr std::string_view DB_TABLE_NAME = "QuestPass";
    static constexpr std::string_view IAP_TABLE_ID = "missionpass";
    /// The least length of a season, but for the first.
    static constexpr int RESET_LIMIT_DAY = 15;

    struct Book {
        int id = 0;
        int need_pt = 0;
        std::string free_item_type;
        int free_item_cnt = 0;
        std::string pass_item_type_1;
        int pass_item_cnt_1 = 0;
        std::string pass_item_type_2;
        int pass_item_cnt_2 = 0;
        KEL_FIELDS(id, need_pt, free_item_type, free_item_cnt, pass_item_type_1, pass_item_cnt_1, pass_item_type_2,
                   pass_item_cnt_2)

        eItemType freeItemType = eItemType::none;
        eItemType passItemType1 = eItemType::none;
        eItemType passItemType2 = eItemType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int64_t start_ticks = 0;
        int64_t pt = 0;
        bool is_pass_open = false;
        std::vector<bool> arr_is_free_rewarded;
        std::vector<bool> arr_is_pass_rewarded;
        KEL_FIELDS(start_ticks, pt, is_pass_open, arr_is_free_rewarded, arr_is_pass_rewarded)
    };
    struct State {
        Data m_Data;
        Event<> m_PointChanged;
        Event<> m_RewardStatusChanged;
    };
    static Data ToRecord();
    static void FromRecord(Data _record);
    static void Clear();

    static Event<>& PointChanged();
    static Event<>& RewardStatusChanged();

    static int64_t GetPt();
    static bool IsOpenPass();
    // The caller saves after these three.
    static void AddPt(int64_t _points);
    static void SetOpenPass(bool _isOpen);
    /// Begins a season: points, claims and the paid lane start over.
    static void Reset(int64_t _ticks);
    /// The season's first day, after a clock was set back.
    static bool MendStamps(const StampMend& _mend);

    static int64_t GetRemainResetDay();
    /// Every row is reached, and the season has lasted long enough.
    static bool IsResetable();

    static PassRow GetRow(int _n);
    static bool IsCleared(int _n) { return GetPt() >= GetBook(_n).need_pt; }
    static bool IsReadyToReward(int _n) { return GetRow(_n).IsReadyToReward(); }
    static bool IsReadyToReward();
    /// Claims what is due of a row that the caller knows to be reached. The caller grants it.
    static std::vector<ItemData> ApplyReward(int _n, bool _save);
    /// Claims the reached rows, and saves even when there were none.
    static std::vector<ItemData> ApplyReward();
};

} // namespace Kel
