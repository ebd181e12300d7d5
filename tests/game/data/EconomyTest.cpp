#include "game/GameTest.h"

#include "engine/records/Enum.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/PlayerPotentiality.h"
#include "game/character/skills/Skill.h"
#include "game/data/Balance.h"
#include "game/data/CSVReader.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/summon/Summon.h"

namespace Kel {

namespace {

using enum eItemType;
using Row = std::map<std::string, std::string, std::less<>>;

constexpr int HEADER_LINE = 1;

/// The shipped table's rows after the packer has spelled them out, by column name.
std::vector<Row> ReadRows(std::string_view _file)
{
    const std::string text = DataMgr::LoadFile(_file);
    const std::vector<std::string_view> lines = CSVReader::SplitLines(text);
    std::vector<Row> rows;
    if (lines.size() <= HEADER_LINE)
        return rows;
    const std::vector<std::string_view> header = CSVReader::SplitCells(lines[HEADER_LINE]);
    for (size_t line = HEADER_LINE + 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = CSVReader::SplitCells(lines[line]);
        if (cells.size() < header.size())
            continue;
        Row& row = rows.emplace_back();
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row.emplace(header[i], cells[i]);
    }
    return rows;
}

double ToNumber(std::string_view _text)
{
    try {
        return std::stod(std::string(_text));
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<std::string> SplitList(std::string_view _text)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : _text) {
        if (c == ',') {
            parts.push_back(part);
            part.clear();
        } else if (c != '"' && c != ' ') {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

/// A row of the table names the item in a type column, alone or in a list, with an amount above 0 beside it.
std::function<bool()> Names(const char* _file, const char* _typeColumn, const char* _amountColumn, eItemType _item)
{
    return [=] {
        return std::ranges::any_of(ReadRows(_file), [&](const Row& _row) {
            const std::vector<std::string> types = SplitList(_row.at(_typeColumn));
            const std::vector<std::string> amounts = SplitList(_row.at(_amountColumn));
            for (size_t i = 0; i < types.size(); ++i)
                if (types[i] == ToName(_item) && i < amounts.size() && ToNumber(amounts[i]) > 0)
                    return true;
            return false;
        });
    };
}

/// A column that is an amount of one item, above 0 in some row.
std::function<bool()> Column(const char* _file, const char* _column)
{
    return [=] {
        return std::ranges::any_of(ReadRows(_file), [&](const Row& _row) { return ToNumber(_row.at(_column)) > 0; });
    };
}

std::function<bool()> Setting(eBalanceType _type)
{
    return [=] { return Balance::GetValue(_type) > 0; };
}

struct Flow {
    eItemType item;
    const char* source;
    std::function<bool()> hasSource;
    const char* use;
    std::function<bool()> hasUse;
};

using ComeAndGo = GameTest;

TEST_F(ComeAndGo, EveryCurrencyIsEarnedSomewhereAndSpentSomewhere)
{
    const Flow flows[] = {
        {ancient_coin, "store purchases", Column("iap.csv", "gain_ancient_coin"), "the ancient shop",
         Names("Shop.csv", "price_type", "price_amount", ancient_coin)},
        {dungeon_ticket, "quests", Names("Quest.csv", "reward_item_type", "reward_item_amount", dungeon_ticket),
         "dungeon entries", Column("Dungeon.csv", "need_ticket")},
        {ruby, "attendance", Names("Attendance.csv", "item_type", "item_amount", ruby), "treasures",
         Names("Treasure.csv", "price_item_type", "price", ruby)},
        {ruby, "familiar battles", Column("BattleCrew.csv", "reward_opal"), "skill levels",
         [] { return Skill::GetLvupNeedOpal(Skill::GetActiveSkills(eEquipType::scythe).front()) > 0; }},
        {dia, "the guide", Names("Guide.csv", "reward_item_type", "reward_item_amount", dia), "summons",
         [] { return Summon::GetPriceDia(eSummonGroup::accessories, Summon::MULTI_CNT) > 0; }},
        {gold, "stage drops", Column("Stage.csv", "drop_gold"), "abilities",
         [] { return PlayerAbility::GetLvupGold(1, 1) > 0; }},
        {exp, "stage drops", Column("Stage.csv", "drop_exp"), "player levels",
         [] { return User::GetLvupNeedExp(1) > 0; }},
        {stat_point, "player levels", Column("PlayerExpTable.csv", "add_stat_point"), "growths",
         Column("PlayerGrowth.csv", "max_lv")},
        {growth_stone, "stage drops", Column("Stage.csv", "drop_growth_stone"), "equipment levels",
         [] { return Equip::GetLvupGrowthStone(Equip::GetId(eEquipType::scythe, 1, 1)) > 0; }},
        {all_weapon_soul, "the guide", Names("Guide.csv", "reward_item_type", "reward_item_amount", all_weapon_soul),
         "the exchange", Names("Shop.csv", "price_type", "price_amount", all_weapon_soul)},
        {chip, "stage drops", Column("Stage.csv", "drop_chip"), "rerolled familiar bonuses",
         Setting(eBalanceType::crew_opt_reset_chip)},
        {dragon_dust, "the dragon's nest", Column("DungeonDragon.csv", "dragon_dust_per_line"), "potentials",
         [] { return PlayerPotentiality::GetLvupDragonDust(1) > 0; }},
        {rune, "merges", Column("Equip.csv", "merge_cnt"), "rune levels", Column("Rune.csv", "lvup_need_cnt")},
        {cash_dia, "store purchases", Names("Shop.csv", "gain_item_type", "gain_item_amount", cash_dia),
         "whatever diamonds buy", [] { return Summon::GetPriceDia(eSummonGroup::relic, 1) > 0; }},
        {cash_ruby, "store purchases", Names("Shop.csv", "gain_item_type", "gain_item_amount", cash_ruby),
         "whatever rubies buy", Names("Treasure.csv", "price_item_type", "price", ruby)},
    };
    for (const eItemType soul : {scythe_soul, claw_soul, hammer_soul, wing_soul, gun_soul}) {
        SCOPED_TRACE(ToName(soul));
        EXPECT_TRUE(Names("Mine.csv", "item_type", "item_chance", soul)()) << "no mine digs it";
        EXPECT_TRUE(Names("CrewPassiveSkill.csv", "lvup_need_item_type_1", "lvup_need_item_amount_1", soul)())
            << "no familiar skill takes it";
    }
    for (const Flow& flow : flows) {
        SCOPED_TRACE(ToName(flow.item));
        EXPECT_TRUE(flow.hasSource()) << "not earned from " << flow.source;
        EXPECT_TRUE(flow.hasUse()) << "not spent on " << flow.use;
    }
}

/// What a currency buys back of itself, round the exchanges, resets and refunds, never comes to more than it cost.
TEST_F(ComeAndGo, NoRoundOfExchangesPays)
{
    // Spare relics come back as diamonds, at less than a relic costs.
    EXPECT_LT(Balance::GetValue(eBalanceType::max_relic_to_dia) * Summon::MULTI_CNT,
              Summon::GetPriceDia(eSummonGroup::relic, Summon::MULTI_CNT));
    // Tickets over the cap turn into diamonds, and no shop sells a ticket for diamonds.
    EXPECT_FALSE(Names("Shop.csv", "price_type", "price_amount", dia)() &&
                 Names("Shop.csv", "gain_item_type", "gain_item_amount", dungeon_ticket)());

    // Every exchange leads towards rubies or away from coins; none leads back.
    std::map<std::string, std::set<std::string>> trades;
    for (const Row& row : ReadRows("Shop.csv"))
        if (row.at("price_type") != "INAPP" && row.at("price_type") != "ADS" && row.at("price_type") != "FREE")
            for (const std::string& gain : SplitList(row.at("gain_item_type")))
                trades[row.at("price_type")].insert(gain);
    const std::function<bool(const std::string&, const std::string&, int)> leadsTo = [&](const std::string& _from,
                                                                                         const std::string& _to,
                                                                                         int _depth) {
        const auto gains = trades.find(_from);
        return _depth > 0 && gains != trades.end() && std::ranges::any_of(gains->second, [&](const std::string& _gain) {
                   return _gain == _to || leadsTo(_gain, _to, _depth - 1);
               });
    };
    for (const auto& [paid, gains] : trades)
        EXPECT_FALSE(leadsTo(paid, paid, std::ssize(trades))) << paid << " buys itself back";

    // A rune's level costs one rune and the reset gives one back for each level.
    for (const Row& row : ReadRows("Rune.csv"))
        EXPECT_GE(ToNumber(row.at("lvup_need_cnt")), 1) << row.at("id");
}

/// Ability prices are powers of the level, fixed in code. Were the gold of a stage to grow as fast as its monsters, a
/// player would soon buy the last ability level for the gold of a few minutes, and gold would be worth nothing after.
TEST_F(ComeAndGo, LateGoldGrowsMoreSlowlyThanTheMonsters)
{
    constexpr size_t FIRST_SLOW_STAGE = 100;
    constexpr size_t SPAN = 10;
    const std::vector<Row> stages = ReadRows("Stage.csv");
    ASSERT_GT(stages.size(), FIRST_SLOW_STAGE + SPAN);
    const auto growth = [&](size_t _from, const char* _column) {
        return ToNumber(stages[_from + SPAN - 1].at(_column)) / ToNumber(stages[_from - 1].at(_column));
    };
    for (size_t stage = FIRST_SLOW_STAGE; stage + SPAN <= stages.size(); stage += SPAN) {
        SCOPED_TRACE(stage);
        for (const char* gold : {"drop_gold", "offline_gold"}) {
            EXPECT_LT(growth(stage, gold), growth(stage, "monster_hp")) << gold;
            EXPECT_LT(growth(stage, gold), growth(stage, "boss_hp")) << gold;
        }
    }
}

} // namespace

} // namespace Kel
