#pragma once

#include "engine/records/Fields.h"

#include <map>

namespace Kel {

/// The saved level of one ability or growth stat.
struct LevelRecord {
    int id = 0;
    int64_t lv = 0;
    KEL_FIELDS(id, lv)

    /// By id. Ids outside 1.._maxId are left out, and of two records with one id the later counts.
    static std::map<int, LevelRecord> Index(const std::vector<LevelRecord>& _records, int _maxId)
    {
        std::map<int, LevelRecord> byId;
        for (const LevelRecord& record : _records)
            if (record.id >= 1 && record.id <= _maxId)
                byId[record.id] = record;
        return byId;
    }
};

} // namespace Kel
