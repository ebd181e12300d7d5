#pragma once

#include "game/core/BigInteger.h"
#include "game/data/ItemData.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

/// What the passive skills and the special moves share: a saved flag and level for each row of their table.
/// T declares OnChanged(), which follows every change.
template <class T>
class CrewSkillLevels : public Table<T>, public Saved<T> {
public:
    struct Data {
        int id = 0;
        bool is_open = false;
        int lv = 0;
        KEL_FIELDS(id, is_open, lv)
    };

    static std::vector<Data> ToRecord() { return GetDatas().ToVector(T::MAX_BOOK_CNT()); }
    static void FromRecord(const std::vector<Data>& _records)
    {
        GetDatas() = RecordMap(_records);
        T::OnChanged();
    }

    static bool IsOpen(int _id) { return GetDatas().Get(_id).is_open; }
    static void SetOpen(int _id)
    {
        GetDatas().Edit(_id).is_open = true;
        T::OnChanged();
    }

    static int GetLv(int _id) { return GetDatas().Get(_id).lv; }
    static bool IsMaxLv(int _id) { return GetLv(_id) >= T::GetBook(_id).max_lv; }
    /// The caller checks the maximum.
    static void AddLv(int _id)
    {
        ++GetDatas().Edit(_id).lv;
        T::OnChanged();
    }

protected:
    /// A level costs the table's amount times the level that is bought.
    static ItemData ScalePrice(int _id, eItemType _type, int _amount)
    {
        return {_type, BigInteger(_amount) * (GetLv(_id) + 1)};
    }

private:
    static RecordMap<Data>& GetDatas() { return Saved<T>::GetState().m_Datas; }
};

} // namespace Kel
