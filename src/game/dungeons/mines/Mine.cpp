/*
 * Credits mining by elapsed server time. A record carries separate stamps for the last collection,
 * for experience and for stock; CheckExp and CheckValue each move their own stamp on, so that no
 * stretch of time is credited twice. StartMining sets all three on an idle mine, StopMining clears
 * them, and a stamp of 0 keeps both checks from doing anything. Collect reads the whole items
 * through GetValue and then has RestartMining empty the stock.
 */
#include "game/dungeons/mines/Mine.h"

#include "game/battle/tables/Stage.h"
#include "game/data/Chance.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/dungeons/mines/HeroSlave.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"

#include <numeric>

namespace Kel {

KEL_TABLE(Mine)
KEL_SAVED(Mine)

namespace {

constexpr int64_t TICKS_PER_MINUTE = 60 * DateTime::TICKS_PER_SECOND;

eContentsType ContentOf(int _id)
{
    // Relies on the content types of the mines following each other in the order of the mine ids.
    return Offset(eContentsType::gold_mine, _id - Mine::GOLD_MINE);
}

int64_t ScaleThreshold(float _threshold)
{
    // Thresholds become whole thousandths: 0.25 gives 250, and the product of two of them counts
    // millionths.
    return std::lrint(_threshold * Mine::THRESHOLD_MULTIPLY);
}

} // namespace

void Mine::CheckBook(const Book& _book)
{
    TableInfo::Expect(MAX_BOOK_CNT() == GEM_MINE, "three mines");
    TableInfo::Expect(_book.item_type.size() == _book.item_chance.size(), "a chance for each item type");
    TableInfo::Expect(std::accumulate(_book.item_chance.begin(), _book.item_chance.end(), 0) == 100,
                      "chances that sum to 100");
    // The gold rate divides by this rounded value, so one that rounds to 0 has to be refused.
    TableInfo::Expect(std::lrint(_book.amount_extra_threshold) >= 1 || _book.id != GOLD_MINE, "a divisor of 1 or more");
    TableInfo::Expect(_book.need_lvup_time > 0, "a time for the first level");
}

std::vector<Mine::Data> Mine::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void Mine::FromRecord(std::vector<Data> _records)
{
    std::map<int, Data> records;
    for (Data& record : _records) {
        // A mine or a hero that the tables have lost is dropped, and the rest of the save kept.
        if (record.id < 1 || record.id > MAX_BOOK_CNT())
            continue;
        std::erase_if(record.arr_slave, [](int _hero) { return _hero < 1 || _hero > HeroSlave::MAX_BOOK_CNT(); });
        // Stock is matched to item types by position, so its length is fitted to the table's
        // present row.
        record.arr_value.resize(GetBook(record.id).item_chance.size());
        records[record.id] = record;
    }
    GetState().m_Datas = std::move(records);
}

Mine::Data Mine::Get(int _id)
{
    const std::map<int, Data>& records = GetState().m_Datas;
    // A mine without a record reads as a default one with its id, and no record is created.
    Data data = records.contains(_id) ? records.at(_id) : Data{};
    data.id = _id;
    return data;
}

void Mine::Set(int _id, const Data& _data)
{
    GetState().m_Datas[_id] = _data;
}

Mine::Data& Mine::Edit(int _id)
{
    Data& data = GetState().m_Datas[_id];
    data.id = _id;
    return data;
}

bool Mine::IsOpen(int _id)
{
    return ContentsMap::IsOpen(ContentOf(_id));
}

int Mine::GetOpenLv(int _id)
{
    return ContentsMap::GetBook(ContentOf(_id)).open_lv;
}

Event<int>& Mine::LvChanged()
{
    return GetState().m_LvChanged;
}

int Mine::GetLv(int _id)
{
    // A level above the table's maximum is lowered in the record itself, so this read can write.
    if (Get(_id).lv > GetMaxLv(_id))
        Edit(_id).lv = GetMaxLv(_id);
    return Get(_id).lv;
}

int64_t Mine::GetNeedLvupTicks(int _id, int _lv)
{
    // With need_lvup_time at 60, level 0 needs 60 worker-seconds and level 2 needs 180, given in
    // ticks.
    return GetBook(_id).need_lvup_time * (_lv + 1) * DateTime::TICKS_PER_SECOND;
}

void Mine::GetExp(int _id, int64_t& _exp, int64_t& _maxExp)
{
    const Data data = Get(_id);
    _exp = data.exp;
    _maxExp = GetNeedLvupTicks(_id, data.lv);
}

void Mine::CheckExp(int _id)
{
    // A copy, because the old stamp and level are still needed after the record has been changed.
    const Data before = Get(_id);
    if (!IsOpen(_id) || before.exp_ticks <= 0 || before.lv >= GetMaxLv(_id) || before.arr_slave.empty())
        return;

    Data& data = Edit(_id);
    data.exp_ticks = ServerClock::UtcTime().Ticks;
    // If the clock now reads earlier than the stamp, the elapsed time counts as 0 and no
    // experience is lost.
    const int64_t elapsed = std::max<int64_t>(data.exp_ticks - before.exp_ticks, 0);
    data.exp = std::max<int64_t>(data.exp, 0) + elapsed * std::ssize(data.arr_slave);
    // One check can pass several levels. With 200 worker-seconds and a first need of 60, level 0
    // leaves 140, level 1 takes 120 and leaves 20, and level 2 would need 180, so the loop ends
    // there.
    while (data.lv < GetMaxLv(_id) && data.exp >= GetNeedLvupTicks(_id, data.lv))
        data.exp -= GetNeedLvupTicks(_id, data.lv++);

    if (data.lv != before.lv)
        LvChanged().Raise(_id);
}

void Mine::SetSlaves(int _id, std::vector<int> _slaves)
{
    Edit(_id).arr_slave = std::move(_slaves);
}

bool Mine::IsMiningMember(int _id, int _slave)
{
    const std::vector<int> slaves = GetSlaves(_id);
    return std::find(slaves.begin(), slaves.end(), _slave) != slaves.end();
}

bool Mine::IsMiningMember(int _slave)
{
    for (int id = 1; id <= MAX_BOOK_CNT(); ++id)
        if (IsMiningMember(id, _slave))
            return true;
    return false;
}

bool Mine::StartMining(int _id)
{
    Data& data = Edit(_id);
    if (data.arr_slave.empty()) {
        StopMining(_id);
        return false;
    }
    // A mine already at work keeps its stamps when its workers change, so neither the collection
    // time nor a partly worked minute starts again.
    if (data.start_ticks <= 0)
        data.start_ticks = data.exp_ticks = data.mining_ticks = ServerClock::UtcTime().Ticks;
    return true;
}

void Mine::StopMining(int _id)
{
    Data& data = Edit(_id);
    data.start_ticks = data.exp_ticks = data.mining_ticks = 0;
}

void Mine::RestartMining(int _id)
{
    Data& data = Edit(_id);
    // Only the collection stamp moves. Experience and stock keep theirs, so the part of a minute
    // already worked still counts.
    data.start_ticks = ServerClock::UtcTime().Ticks;
    std::fill(data.arr_value.begin(), data.arr_value.end(), 0);
    if (data.arr_slave.empty())
        StopMining(_id);
}

bool Mine::MendStamps(const StampMend& _mend)
{
    bool isMended = false;
    // Mend stands before the ||, so that each mine is mended even after an earlier one has
    // reported a change.
    for (auto& [id, data] : GetState().m_Datas)
        isMended = _mend.Mend(data.start_ticks, data.exp_ticks, data.mining_ticks) || isMended;
    return isMended;
}

int64_t Mine::GetElapsedSec(int _id)
{
    const int64_t start = Get(_id).start_ticks;
    return start <= 0 ? 0 : ServerClock::GetSecondsSince(start);
}

BigInteger Mine::GetValuePerMinute(int _id, int _heroCnt, int _lv)
{
    if (_heroCnt <= 0)
        return 0;
    const Book& book = GetBook(_id);
    // One worker at level 0 with both thresholds at 0.5 gives 1 * 1 * 500 * 500 = 250000, a
    // quarter of an item a minute, before the factor of the mine's kind.
    const BigInteger rate = BigInteger(_heroCnt) * (_lv + 1) * ScaleThreshold(book.amount_hero_threshold) *
                            ScaleThreshold(book.amount_lv_threshold);
    const int bestStage = User::Instance().best_stage;
    switch (_id) {
    case GOLD_MINE:
        // The offline gold is an addition that does not grow with workers or level. It is scaled
        // by UNIT before the division to keep the fraction: 7 gold with a divisor of 2 gives
        // 3500000.
        return rate * bestStage +
               Stage::GetBook(bestStage).offline_gold * UNIT / std::lrint(book.amount_extra_threshold);
    case SOUL_MINE:
        return rate * Stage::GetBook(bestStage).offline_weapon_soul;
    default:
        return rate;
    }
}

BigInteger Mine::GetValuePerMinute(int _id)
{
    const BigInteger rate = GetValuePerMinute(_id, static_cast<int>(GetSlaves(_id).size()), GetLv(_id));
    return GameData::Raise(rate, GameData::GetStatValue(Offset(eStatType::inc_gold_mining, _id - GOLD_MINE)));
}

void Mine::CheckValue(int _id)
{
    if (!IsOpen(_id) || Get(_id).mining_ticks <= 0 || GetSlaves(_id).empty())
        return;

    Data& data = Edit(_id);
    const int64_t now = ServerClock::UtcTime().Ticks;
    // A stamp ahead of the clock is pulled back to now, so the minutes cannot be negative.
    data.mining_ticks = std::min(data.mining_ticks, now);
    const int64_t minutes = (now - data.mining_ticks) / TICKS_PER_MINUTE;
    // The stamp moves by the credited minutes only: after 150 seconds 2 minutes are paid, and 30
    // seconds stay for a later check.
    data.mining_ticks += minutes * TICKS_PER_MINUTE;

    const std::vector<int>& chances = GetBook(_id).item_chance;
    // The roll is also made when no minute is complete, and then adds 0.
    if (const std::optional<int> vein = RollPercent(chances)) {
        data.arr_value.resize(chances.size());
        data.arr_value[*vein] += GetValuePerMinute(_id) * minutes;
    }
}

OrderedMap<eItemType, BigInteger> Mine::GetValue(int _id)
{
    const std::vector<eItemType>& types = GetBook(_id).item_type;
    const std::vector<BigInteger> stock = Get(_id).arr_value;
    OrderedMap<eItemType, BigInteger> items;
    for (size_t i = 0; i < types.size(); ++i)
        items[types[i]] = i < stock.size() ? stock[i] / UNIT : 0;
    return items;
}

std::vector<ItemData> Mine::Collect(int _id)
{
    std::vector<ItemData> items;
    for (const auto& [type, amount] : GetValue(_id))
        if (amount > 0)
            items.emplace_back(type, amount);
    if (!items.empty()) {
        RestartMining(_id);
        Save(true);
    }
    return items;
}

} // namespace Kel
