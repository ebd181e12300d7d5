/*
 * Keeps each relic's level and pieces, and derives from them the stat values and the odds of an
 * upgrade. Table rows supply the limits and per-level amounts, while the saved state holds the
 * records beside a cache of sums per stat. Loading records and changing a level both rebuild that
 * cache, so levels must be written through SetLv. The setters leave saving to their caller;
 * CheckExchangeDia saves for itself.
 */
#include "game/equipment/relics/Relic.h"

#include "engine/core/Random.h"
#include "game/core/Localize.h"
#include "game/data/Balance.h"
#include "game/data/Stat.h"
#include "game/data/StatData.h"
#include "game/equipment/relics/PopupRelicToDia.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_TABLE(Relic)
KEL_SAVED(Relic)

namespace {

constexpr int TEXT_ALL_AT_MAX = 1200103;

} // namespace

void Relic::Derive(Book& _book)
{
    _book.statType = ParseEnum<eStatType>(_book.stat_type).value_or(eStatType::none);
}

void Relic::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.statType != eStatType::none, "a stat");
}

std::vector<Relic::Data> Relic::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void Relic::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<Relic>(_records);
    ResetStatValue();
}

int Relic::GetLv(int _id)
{
    return GetState().m_Datas.Get(_id).lv;
}

void Relic::SetLv(int _id, int _lv)
{
    GetState().m_Datas.Edit(_id).lv = _lv;
    ResetStatValue();
}

bool Relic::IsMaxLv(int _id)
{
    // At or above, so a saved level still counts as the top when the table's maximum is lower.
    return GetLv(_id) >= GetBook(_id).max_lv;
}

bool Relic::IsAllMaxLv()
{
    return GetIdsBelowMax().empty();
}

bool Relic::CheckAllMaxLv()
{
    if (!IsAllMaxLv())
        return true;
    Toast::Instance().Show(Localize::Get(TEXT_ALL_AT_MAX));
    return false;
}

float Relic::GetLvupChance(int _id)
{
    const Book& book = GetBook(_id);
    // With a drop of 2 per level and a floor of 10, level 30 gives 40 and level 50 gives 10
    // instead of 0.
    return std::max(100 - book.dec_lvup_chance * GetLv(_id), book.limit_lvup_chance);
}

int64_t Relic::GetCount(int _id)
{
    return GetState().m_Datas.Get(_id).cnt;
}

void Relic::SetCount(int _id, int64_t _count)
{
    // Pieces add nothing to a stat, so the cached sums stay as they are.
    GetState().m_Datas.Edit(_id).cnt = _count;
}

int Relic::GetRandom()
{
    const std::vector<int> ids = GetIdsBelowMax();
    // With every relic at its top level the draw falls back to the whole table, so the caller
    // still gets an id.
    return ids.empty() ? Random::Range(1, MAX_BOOK_CNT() + 1) : ids[Random::Range(0, static_cast<int>(ids.size()))];
}

void Relic::CheckExchangeDia(Action _onComplete)
{
    BigInteger total;
    for (const Book& book : GetBooks()) {
        if (IsMaxLv(book.id)) {
            total += GetCount(book.id);
            // Emptied as they are counted, so a second call finds nothing and pays nothing.
            SetCount(book.id, 0);
        }
    }
    if (total <= 0) {
        _onComplete();
        return;
    }
    // The emptied counts are saved before the popup grants the diamonds for them.
    Save(true);
    Popup::Make<PopupRelicToDia>().Show(total, Balance::GetValue(eBalanceType::max_relic_to_dia),
                                        std::move(_onComplete));
}

BigInteger Relic::GetValue(int _id)
{
    return StatData::GetValue(GetLv(_id), 0, GetBook(_id).stat_lvup_val, StatData::LINEAR);
}

BigInteger Relic::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

bool Relic::IsMultiplier(eStatType _statType)
{
    using enum eStatType;
    return _statType == inc_hp_recovery || _statType == critical || _statType == inc_dmg || _statType == inc_add_hp;
}

std::string Relic::GetDesc(int _id)
{
    const Book& book = GetBook(_id);
    if (book.desc_id <= 0)
        return Stat::GetDesc(book.statType, GetValue(_id));
    return Format("{0} {1}", Localize::Get(book.desc_id), Stat::ToString(book.statType, GetValue(_id)));
}

// Takes the per-level amount straight from the table, so the text is the same whatever level the
// relic has.
std::string Relic::GetDescDefault(int _id)
{
    const Book& book = GetBook(_id);
    if (book.desc_id <= 0)
        return Format(Stat::GetDesc(book.statType), book.stat_lvup_val);
    return Format("{0} {1}", Localize::Get(book.desc_id), Stat::ToStringFloat(book.statType, book.stat_lvup_val));
}

std::vector<int> Relic::GetIdsBelowMax()
{
    std::vector<int> ids;
    for (const Book& book : GetBooks())
        if (!IsMaxLv(book.id))
            ids.push_back(book.id);
    return ids;
}

void Relic::ResetStatValue()
{
    GetState().m_StatValues = SumRecords();
}

StatTally Relic::SumRecords()
{
    StatTally sums;
    for (const Book& book : GetBooks())
        sums.Add(book.statType, GetValue(book.id));
    return sums;
}

} // namespace Kel
