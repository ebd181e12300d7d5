#pragma once

#include "engine/core/Event.h"
#include "game/data/ItemData.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"
#include "game/missions/contents/eContentsType.h"

namespace Kel {

/// Decides which menus, modes, mines and slots are open, announces those that open, and pays diamonds for them once.
class ContentsMap : public Table<ContentsMap>, public Saved<ContentsMap> {
public:
    static constexpr std::string_view FILE_NAME = "ContentsMap.csv";
    static constexpr std::string_view DB_TABLE_NAME = "ContentsMap";

    /// A condition of 0 does not apply.
    struct Book {
        int id = 0;
        std::string contents_type;
        int name_id = 0;
        int open_lv = 0;
        int open_stage = 0;
        /// The rubies that open a passive slot before its level.
        int instance_open_opal = 0;
        int open_weapon = 0;
        int guide_id = 0;
        int reward_dia = 0;
        KEL_FIELDS(id, contents_type, name_id, open_lv, open_stage, instance_open_opal, open_weapon, guide_id,
                   reward_dia)

        eContentsType contentsType = eContentsType::none;
        bool HasCondition(eContentsOpenType _openType) const;
    };
    /// By opening level.
    using Books = std::vector<Book>;
    static void Derive(Book& _book);
    static void AddBook(Books& _books, Book _book);
    static void CheckBook(const Book& _book);
    /// A content without a row gets one without conditions and reward.
    static const Book& GetBook(eContentsType _contentsType);

    struct Data {
        int id = 0;
        bool is_rewarded = false;
        KEL_FIELDS(id, is_rewarded)
    };
    struct State {
        /// By the id of the row.
        RecordMap<Data> m_Datas;
        /// As of the last check, to tell what has just opened.
        std::array<bool, ToInt(eContentsType::max)> m_IsOpens{};
        Event<> m_RewardStatusChanged;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    /// A reward has become available or was taken.
    static Event<>& RewardStatusChanged();

    static bool IsOpen(eContentsType _type) { return GetUnmetCondition(_type) == eContentsOpenType::none; }
    /// The first condition that keeps the content closed.
    static eContentsOpenType GetUnmetCondition(eContentsType _type);
    /// Whether it is a passive slot that the player has, which may be bought before its content opens.
    static bool IsOpenPassiveSlot(eContentsType _type);
    /// Looks for contents with that kind of condition that have just opened and hold a reward. With _popup they are
    /// announced, in the game scene.
    static void CheckOpen(eContentsOpenType _openType, bool _popup);

    /// True too for a content that has no reward.
    static bool IsRewarded(eContentsType _contentsType);
    static bool IsReadyToReward(eContentsType _type) { return IsOpen(_type) && !IsRewarded(_type); }
    static bool IsReadyToReward();
    /// Takes a reward that the caller knows to be ready, and saves. The caller grants it.
    static ItemData ApplyReward(eContentsType _contentsType);

private:
    static void SetRewarded(eContentsType _contentsType);
    /// Fills the open states from a loaded record.
    static void Check();
};

} // namespace Kel
