#pragma once

#include "engine/core/Event.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"
#include "game/missions/passes/PassRow.h"

namespace Kel {

/// The reward track of the player's level, in nine steps. Each step has a paid lane of its own, and opens when the
/// step before it has been passed.
class LvPass : public Table<LvPass>, public Saved<LvPass> {
public:
    static constexpr std::string_view FILE_NAME = "LvPass.csv";
    static constexpr std::string_view DB_TABLE_NAME = "LvPass";
    static constexpr int MAX_STEP_CNT = 9;
    /// The product that opens each step's lane.
    static constexpr std::array<std::string_view, MAX_STEP_CNT> ARR_IAP_TABLE_ID{
        "levelpass01", "levelpass02", "levelpass03", "levelpass03", "levelpass03",
        "levelpass03", "levelpass03", "levelpass03", "levelpass03"};

    struct Book {
        int id = 0;
        int step = 0;
        int lv = 0;
        std::string free_item_type;
        int free_item_cnt = 0;
        std::string pass_item_type_1;
        int pass_item_cnt_1 = 0;
        KEL_FIELDS(id, step, lv, free_item_type, free_item_cnt, pass_item_type_1, pass_item_cnt_1)

        eItemType freeItemType = eItemType::none;
        eItemType passItemType1 = eItemType::none;
    };
    using Books = OrderedMap<int, Book>;
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);
    /// Empty for an id that the table lacks.
    static const Book& GetBook(int _id) { return GetBooks().Get(_id); }

    struct Data {
        int id = 0;
        bool is_free_rewarded = false;
        bool is_pass_rewarded = false;
        KEL_FIELDS(id, is_free_rewarded, is_pass_rewarded)
    };
    struct SaveData {
        std::vector<bool> arr_is_pass_open;
        std::vector<Data> datas;
        KEL_FIELDS(arr_is_pass_open, datas)
    };
    struct State {
        std::vector<bool> m_IsPassOpens = std::vector<bool>(MAX_STEP_CNT);
        RecordMap<Data> m_Datas;
        Event<> m_PointChanged;
        Event<> m_RewardStatusChanged;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);

    static Event<>& PointChanged();
    static Event<>& RewardStatusChanged();
    /// To be called when the level has changed; raises the events.
    static void CheckPt();

    static std::vector<int> GetIDs(int _step);
    static PassRow GetRow(int _id);
    static bool IsCleared(int _id);
    /// True too for a step without rows.
    static bool IsStepCleared(int _step);
    static bool IsStepOpened(int _step) { return _step <= 1 || IsStepCleared(_step - 1); }

    static bool IsOpenPass(int _step);
    /// The caller saves.
    static void SetOpenPass(int _step, bool _isOpen);

    static bool IsReadyToReward(int _id) { return GetRow(_id).IsReadyToReward(); }
    static bool IsReadyToRewardStep(int _step);
    static bool IsReadyToReward();
    /// Claims what is due of a row that the caller knows to be reached. The caller grants it.
    static std::vector<ItemData> ApplyReward(int _id, bool _save);
    /// Claims the reached rows of a step, and saves even when there were none.
    static std::vector<ItemData> ApplyReward(int _step);
};

} // namespace Kel
