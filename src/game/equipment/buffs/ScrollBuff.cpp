/*
 * Keeps the level, uses and remaining time of each scroll and derives its limit, duration and
 * value from the table. Apply books a use and adds time, AddRemainDuration takes time off, and
 * GetStatValue pays out only while some is left. Changes to a single record go through Edit, which
 * marks the data dirty; saving is left to the caller.
 */
#include "game/equipment/buffs/ScrollBuff.h"

#include "game/data/StatData.h"
#include "game/equipment/treasures/Treasure.h"

namespace Kel {

KEL_TABLE(ScrollBuff)
KEL_SAVED(ScrollBuff)

namespace {

/// By id.
constexpr std::array STAT_TYPES{eStatType::inc_gold, eStatType::inc_exp, eStatType::inc_growth_stone};

} // namespace

void ScrollBuff::Derive(Book& _book)
{
    _book.statType = ParseEnum<eStatType>(_book.type).value_or(eStatType::none);
}

void ScrollBuff::CheckBook(const Book& _book)
{
    // GetStatValue turns a position in STAT_TYPES into an id, so the rows must keep this order. An
    // id outside 1 to 3 makes at throw.
    TableInfo::Expect(_book.statType == STAT_TYPES.at(_book.id - 1), "inc_gold, inc_exp and inc_growth_stone in turn");
    TableInfo::Expect(_book.lvup_need_exp > 0, "at least one use to a level");
}

std::vector<ScrollBuff::Data> ScrollBuff::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void ScrollBuff::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<ScrollBuff>(_records);
}

Event<>& ScrollBuff::Changed()
{
    return GetState().m_Changed;
}

ScrollBuff::Data ScrollBuff::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

ScrollBuff::Data& ScrollBuff::Edit(int _id)
{
    Data& data = GetState().m_Datas.Edit(_id);
    IsDirty = true;
    return data;
}

int ScrollBuff::GetLvupNeedExp(int _id)
{
    return GetBook(_id).lvup_need_exp;
}

bool ScrollBuff::IsMaxLv(int _id)
{
    return GetLv(_id) >= GetBook(_id).max_lv;
}

void ScrollBuff::AddLv(int _id)
{
    Data& data = Edit(_id);
    ++data.lv;
    // With 12 uses and 10 needed, 2 remain. Callers check IsEnableLvup first, as neither the
    // maximum level nor a negative rest is tested here.
    data.exp -= GetLvupNeedExp(_id);
}

int ScrollBuff::GetMaxDailyCnt(int _id)
{
    // The treasure options lie in the order of the scroll ids, so scroll 2 reads the one right
    // after gold.
    const eTreasureType option = Offset(eTreasureType::add_scroll_buff_use_cnt_gold, _id - 1);
    return GetBook(_id).daily_limit_cnt + Treasure::GetOptValue(option);
}

void ScrollBuff::ResetDaily()
{
    for (const Book& book : GetBooks())
        Edit(book.id).daily_cnt = 0;
}

int ScrollBuff::GetDuration(int _id)
{
    const eTreasureType option = Offset(eTreasureType::add_scroll_buff_duraion_growth_gold, _id - 1);
    return GetBook(_id).duration + Treasure::GetOptValue(option);
}

float ScrollBuff::AddRemainDuration(int _id, float _seconds)
{
    return Edit(_id).remain_duraion_t += _seconds;
}

void ScrollBuff::Apply(int _id, bool _free)
{
    Data& data = Edit(_id);
    ++data.exp;
    ++(_free ? data.free_used_cnt : data.daily_cnt);
    // Time stacks: 30 seconds left and a duration of 600 make 630. A remainder of -0.4 counts as
    // 0, so the overshoot of the countdown does not shorten the new use.
    data.remain_duraion_t = std::max(data.remain_duraion_t, 0.0f) + GetDuration(_id);
    Changed().Raise();
}

BigInteger ScrollBuff::GetValue(int _id)
{
    const Book& book = GetBook(_id);
    return StatData::GetValue(GetLv(_id), book.base_val, book.add_lvup_val, StatData::LINEAR);
}

BigInteger ScrollBuff::GetStatValue(eStatType _statType)
{
    for (int id = 1; id <= std::ssize(STAT_TYPES); ++id)
        if (STAT_TYPES[id - 1] == _statType && IsRunning(id))
            return GetValue(id);
    return 0;
}

} // namespace Kel
