/*
 * Keeps the owned classes and derives the stats they grant. Changes of level, count or ownership
 * go through Set, which drops the class's kept tables and rebuilds both sums when stats are
 * affected. GetStatValue then just adds the two cached sums. Loading fills the records directly,
 * so it clears the tables and rebuilds the sums itself.
 */
#include "game/character/classes/PlayerClass.h"

#include "game/character/WeightedDraw.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"

namespace Kel {

KEL_TABLE(PlayerClass)
KEL_SAVED(PlayerClass)

namespace {

constexpr int TEXT_TIER = 1013;
constexpr float ALL_CHANCES = 100;
constexpr int PER_MILLE = 1000;

std::vector<eStatType> ParseStatTypes(const std::vector<std::string>& _names)
{
    std::vector<eStatType> statTypes;
    // Unknown names are dropped without a word, which is why CheckBook tests the original names
    // and not the parsed list.
    for (const std::string& name : _names)
        if (const std::optional<eStatType> statType = ParseEnum<eStatType>(name))
            statTypes.push_back(*statType);
    return statTypes;
}

PlayerClass::Stats MakeStats(const std::vector<eStatType>& _statTypes, int _lv, float _base, float _add,
                             float _threshold)
{
    PlayerClass::Stats stats;
    // A stat named twice gets one entry, so it is granted once.
    for (const eStatType statType : _statTypes)
        stats[statType].Set(_lv, _base, _add, _threshold);
    return stats;
}

PlayerClass::Stats MakeMountStats(int _id, int _lv)
{
    const PlayerClass::Book& book = PlayerClass::GetBook(_id);
    return MakeStats(book.mountStatTypes, _lv, book.mount_stat_base_val, book.mount_stat_add_val,
                     book.mount_stat_add_threshold);
}

PlayerClass::Stats MakeOwnStats(int _id, int _lv)
{
    const PlayerClass::Book& book = PlayerClass::GetBook(_id);
    return MakeStats(book.ownStatTypes, _lv, book.own_stat_base_val, book.own_stat_add_val,
                     book.own_stat_add_threshold);
}

void AddStats(StatTally& _bonus, const PlayerClass::Stats& _stats)
{
    for (const auto& [statType, stat] : _stats)
        _bonus.Add(statType, stat.GetValue());
}

} // namespace

void PlayerClass::Derive(Book& _book)
{
    _book.mountStatTypes = ParseStatTypes(_book.mount_stat_type);
    _book.ownStatTypes = ParseStatTypes(_book.own_stat_type);
}

void PlayerClass::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.id >= 1 && _book.id <= MAX_LISTED_CNT,
                      Format("an id from 1 to {0}, as the odds of the summon list", MAX_LISTED_CNT));
    for (const auto& names : {_book.mount_stat_type, _book.own_stat_type})
        for (const std::string& name : names)
            ExpectStatType(name);
}

PlayerClass::SaveData PlayerClass::ToRecord()
{
    return {GetMountID(), ValuesOf(GetState().m_Datas)};
}

void PlayerClass::FromRecord(const SaveData& _record)
{
    auto& datas = GetState().m_Datas;
    // The tables are cleared along with the records, or the sums below would be built from the
    // levels held before.
    datas.clear();
    GetState().m_StatDataMounts.clear();
    GetState().m_StatDataOwns.clear();
    for (const Data& data : _record.datas)
        if (data.id >= 1 && data.id <= MAX_BOOK_CNT())
            datas[data.id] = data;
    ResetOwnStatValue();
    // Comes after the records, since IsOpen looks in them. A mount that is not among them becomes
    // 0, which SetMountID accepts, so the mount sum is rebuilt in either case.
    SetMountID(IsOpen(_record.mount_id) ? _record.mount_id : 0);
}

std::vector<int> PlayerClass::GetIDs(int _rank)
{
    std::vector<int> ids;
    for (const Book& book : GetBooks())
        if (book.rank == _rank)
            ids.push_back(book.id);
    return ids;
}

std::string PlayerClass::GetFullName(int _id)
{
    const Book& book = GetBook(_id);
    return Format("<color=#{0}>[{1}]</color> {2}", Global::GetHtmlStringRankColor(static_cast<eRank>(book.rank)),
                  Localize::Get(TEXT_TIER, _id), Localize::Get(book.name_id));
}

int PlayerClass::GetRandom()
{
    std::vector<float> chances;
    for (const Book& book : GetBooks())
        chances.push_back(book.gacha_chance);
    // The draw answers a position counted from 0 and ids start at 1, so the books must stand in id
    // order without gaps.
    return DrawWeighted(chances, ALL_CHANCES) + 1;
}

PlayerClass::Data PlayerClass::Get(int _id)
{
    // A class that is not owned reads as level 0 with no copies, and asking does not create a
    // record, which would make it owned.
    return IsOpen(_id) ? GetState().m_Datas.at(_id) : Data{.id = _id};
}

void PlayerClass::Set(int _id, Data _data)
{
    // Compared before the record is overwritten. A new class counts as a change even at level 0,
    // since owning it grants stats; another copy at the same level skips the rebuilding.
    const bool changesStats = !IsOpen(_id) || GetLv(_id) != _data.lv;
    GetState().m_Datas[_id] = _data;
    if (changesStats) {
        // The kept tables must go before the sums are rebuilt, because the sums read them through
        // GetOwnStatData and GetMountStatData.
        GetState().m_StatDataMounts.erase(_id);
        GetState().m_StatDataOwns.erase(_id);
        ResetOwnStatValue();
        ResetMountStatValue();
    }
}

bool PlayerClass::IsOpen(int _id)
{
    return GetState().m_Datas.contains(_id);
}

bool PlayerClass::Merge(int _id, int64_t _mergeCnt)
{
    // Everything is tested before the first change. With 12 copies at most 2 merges are possible:
    // they take 10, leave 2 and add 2 of the next class, which becomes owned if it was not.
    if (_mergeCnt <= 0 || _id >= MAX_BOOK_CNT() || _mergeCnt > GetEnableMergeCount(_id))
        return false;
    AddCount(_id, -_mergeCnt * MERGE_OFFSET_COUNT);
    AddCount(_id + 1, _mergeCnt);
    return true;
}

BigInteger PlayerClass::GetLvupGrowthStone(int _id)
{
    const Book& book = GetBook(_id);
    // Whole thousandths keep the power in integers. With a threshold of 0.5 the factor is 1500, so
    // a base of 100 at level 2 costs 100 * 2250000 / 1000000 = 225. Multiplying before dividing
    // leaves a single rounding, at the end.
    const int factor = static_cast<int>(PER_MILLE * book.growth_stone_threshold + PER_MILLE);
    return book.base_growth_stone * BigInteger::Pow(factor, GetLv(_id)) / BigInteger::Pow(PER_MILLE, GetLv(_id));
}

int PlayerClass::GetMountID()
{
    return GetState().m_mountId;
}

void PlayerClass::SetMountID(int _id)
{
    // 0 passes without a record, which is how a class is unmounted.
    if (_id != 0 && !IsOpen(_id))
        return;
    GetState().m_mountId = _id;
    ResetMountStatValue();
}

// The reference holds until the class's level changes or a record is loaded; tables added for
// other classes do not move it, as a std::map keeps its elements in place.
const PlayerClass::Stats& PlayerClass::GetMountStatData(int _id)
{
    auto& tables = GetState().m_StatDataMounts;
    const auto kept = tables.find(_id);
    return kept != tables.end() ? kept->second : tables.emplace(_id, MakeMountStats(_id, GetLv(_id))).first->second;
}

const PlayerClass::Stats& PlayerClass::GetOwnStatData(int _id)
{
    auto& tables = GetState().m_StatDataOwns;
    const auto kept = tables.find(_id);
    return kept != tables.end() ? kept->second : tables.emplace(_id, MakeOwnStats(_id, GetLv(_id))).first->second;
}

BigInteger PlayerClass::GetStatValue(eStatType _statType)
{
    // The mounted class counts in both sums, once for being owned and once for being mounted.
    return GetState().m_OwnStatValues.Get(_statType) + GetState().m_MountStatValues.Get(_statType);
}

StatTally PlayerClass::SumRecords()
{
    // From the levels themselves, not from the tables kept for them.
    StatTally sums;
    for (const auto& [id, data] : GetState().m_Datas)
        AddStats(sums, MakeOwnStats(id, GetLv(id)));
    if (GetState().m_mountId >= 1)
        AddStats(sums, MakeMountStats(GetState().m_mountId, GetLv(GetState().m_mountId)));
    return sums;
}

StatTally PlayerClass::SumOwnStats()
{
    StatTally sums;
    // GetOwnStatData may add a table meanwhile, but to another map than the one being walked.
    for (const auto& [id, data] : GetState().m_Datas)
        AddStats(sums, GetOwnStatData(id));
    return sums;
}

StatTally PlayerClass::SumMountStats()
{
    StatTally sums;
    // Without a mount the sum stays empty, and storing it wipes the stats of the class mounted
    // before.
    if (GetState().m_mountId >= 1)
        AddStats(sums, GetMountStatData(GetState().m_mountId));
    return sums;
}

void PlayerClass::ResetOwnStatValue()
{
    GetState().m_OwnStatValues = SumOwnStats();
}

void PlayerClass::ResetMountStatValue()
{
    GetState().m_MountStatValues = SumMountStats();
}

} // namespace Kel
