#pragma once

#include "engine/core/Callback.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// The levels and ranks of all skills add up to points, and the points to levels of skill damage. Nothing is saved:
/// every change of a skill's record checks it again.
class SkillMastery : public Table<SkillMastery> {
public:
    static constexpr std::string_view FILE_NAME = "SkillMastery.csv";

    struct Book {
        int id = 0;
        int lvup_need_pt = 0;
        int lvup_pt = 0;
        int rankup_pt = 0;
        /// Percent a level.
        int inc_skill_dmg = 0;
        KEL_FIELDS(id, lvup_need_pt, lvup_pt, rankup_pt, inc_skill_dmg)
    };
    /// The one row.
    static const Book& GetBook();

    /// Called after every Check.
    static Action& ProgressListener();

    /// Counts the points again.
    static void Check();
    static int GetLv();
    static int GetNeedLvupPt() { return GetBook().lvup_need_pt; }
    /// The points towards the next level, and those that a level takes.
    static void GetPt(int& _pt, int& _needPt);
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
};

} // namespace Kel
