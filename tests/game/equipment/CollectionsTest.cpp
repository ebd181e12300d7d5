/*
 * Checks that owned relics, runes, treasures, scrolls, crew and equipment add the right amounts to
 * the player's stats, and that their saves survive reloading. The tests with exact numbers first
 * replace the tables with small ones, then set levels or ownership through the static classes and
 * read the totals from GameData. Stat totals are held in thousandths, so a bonus of 2.5 reads as
 * 2500. The broader tests walk lists of save books, treasure options or shipped rows and compare
 * complete snapshots taken before and after.
 */
#include "engine/records/Format.h"
#include "game/GameTest.h"
#include "game/core/BigInteger.h"
#include "game/data/Balance.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/Saved.h"
#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/options/CrewOpt.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/runes/Rune.h"
#include "game/equipment/sets/EquipSet.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/summon/Summon.h"
#include "game/summon/store/Shop.h"

namespace Kel {

namespace {

using enum eStatType;
using CollectionsTest = GameTest;

// Relic 1 adds to a stat total, while relic 2 multiplies the finished hp. Its max_lv of 2 lets a
// test finish it quickly.
constexpr char RELICS[] = "id,max_lv,dec_lvup_chance,limit_lvup_chance,stat_type,stat_lvup_val\n"
                          "1,20,5,20,inc_gold,0.5\n2,2,0,0,inc_add_hp,50\n";

TEST_F(CollectionsTest, RelicsAddToTotalsOrMultiplyTheResult)
{
    UseTable<Relic>(RELICS);
    const BigInteger plainHp = GameData::GetHp();
    Relic::SetLv(1, 4);
    Relic::SetLv(2, 2);
    // Level 4 at 0.5 a level gives 2.0, read as 2000.
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 2000);
    EXPECT_EQ(GameData::GetStatValue(inc_add_hp), 0);
    // Two levels of 50 percent double the hp, although the stat total of inc_add_hp stays 0.
    EXPECT_EQ(GameData::GetHp(), plainHp * 2);

    // The chance falls by 5 a level: 100 - 4 * 5 = 80. At level 19 that would leave 5, so the
    // limit of 20 applies.
    EXPECT_EQ(Relic::GetLvupChance(1), 80);
    Relic::SetLv(1, 19);
    EXPECT_EQ(Relic::GetLvupChance(1), 20);
}

TEST_F(CollectionsTest, AFinishedRelicIsNoLongerDrawnAndItsPiecesBecomeDiamonds)
{
    UseTable<Relic>(RELICS);
    // Relic 2 is at its highest level with 3 pieces to spare, relic 1 can still grow, and 9 has no
    // row.
    Relic::StringToSaveData(R"({"items":[{"id":1,"cnt":4},{"id":2,"lv":2,"cnt":3},{"id":9,"lv":1,"cnt":1}]})", false);
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Relic::GetRandom(), 1);

    Relic::CheckExchangeDia();
    // The second call finds no spare pieces and must not pay for them again.
    Relic::CheckExchangeDia();
    Restart();
    // Read after a Restart, so the payment and the emptied count must both have reached the store.
    // Only the 3 pieces of the finished relic are paid for; relic 1 keeps its 4.
    EXPECT_EQ(Item::Get(eItemType::dia), 3 * Balance::GetValue(eBalanceType::max_relic_to_dia));
    EXPECT_EQ(Relic::GetCount(1), 4);
    EXPECT_EQ(Relic::GetCount(2), 0);
    EXPECT_EQ(Relic::GetCount(9), 0) << "a record without a row is dropped";
}

TEST_F(CollectionsTest, ARuneGivesItsBaseFromItsFirstLevelEvenAfterAReset)
{
    UseTable<Rune>("id,max_lv,stat_type,stat_base_val,stat_lvup_val\n1,50,inc_gold,1,0.5\n2,50,inc_exp,2,1\n");
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 0);
    Rune::SetLv(1, 3);
    // Base 1 plus 3 levels of 0.5 gives 2.5. Before the first level the base does not count, hence
    // the 0 above.
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 2'500);

    Rune::Reset();
    Rune::Save(false);
    // The first pass reads the totals as the reset left them, the second reads those rebuilt from
    // the save.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(GameData::GetStatValue(inc_gold), 0);
        EXPECT_EQ(GameData::GetStatValue(inc_exp), 0);
        Restart();
    }
}

TEST_F(CollectionsTest, RecordsOfRowsThatTheTablesLackAreDroppedAsTheyAreRead)
{
    // Each text holds first a record of a row that the shipped tables have, then those of rows that none has.
    struct Case {
        // The name under which SaveBook::Find looks up the book.
        std::string_view system;
        std::string text;
        // Pieces of text that must be gone from the save once it has been read and written again.
        std::vector<std::string> lacking{"99999"};
    };
    const std::vector<Case> cases{
        {"Relic", R"({"items":[{"id":1,"lv":1},{"id":99999,"lv":1,"cnt":1}]})"},
        {"Rune", R"({"items":[{"id":1,"lv":1},{"id":99999,"lv":1}]})"},
        {"Treasure", R"({"items":[{"id":1,"is_open":true},{"id":99999,"is_open":true}]})"},
        {"ScrollBuff", R"({"items":[{"id":1,"lv":1},{"id":99999,"lv":1}]})"},
        {"EquipSet", R"({"items":[{"id":1,"is_open":true},{"id":99999,"is_open":true}]})"},
        {"CrewList", R"({"items":[{"id":101,"is_open":true},{"id":99999,"is_open":true}]})"},
        {"Shop", R"({"items":[{"id":1001,"buy_cnt":1},{"id":99999,"buy_cnt":1}]})"},
        {"Quest", R"({"items":[{"id":101,"lv":1},{"id":99999,"lv":1}]})"},
        {"ContentsMap", R"({"items":[{"id":1,"is_rewarded":true},{"id":99999,"is_rewarded":true}]})"},
        {"LvPass", R"({"datas":[{"id":1,"is_free_rewarded":true},{"id":99999,"is_free_rewarded":true}]})"},
        {"Day7Mission", R"({"start_ticks":1,"datas":[{"id":102,"progress":1},{"id":99999,"progress":1}]})"},
        {"Summon", R"({"items":[{"group":1,"lv":1},{"group":99,"lv":1}]})", {R"("group":99)"}},
        // Preset times 100 plus rank: no preset 0 or 9, and no rank 99.
        {"PlayerPromotionOpt",
         R"({"used_slot":1,"datas":[{"id":101,"type":1,"value":1000},{"id":0,"type":1,"value":1000},)"
         R"({"id":199,"type":1,"value":1000},{"id":999,"type":1,"value":1000}]})",
         {R"("id":0,)", R"("id":199,)", R"("id":999,)"}},
        // Weapon times 1000, tray times 100, slot: no slot 6, tray 4 or weapon 6.
        {"SkillSlot",
         R"({"is_opens":[true],"datas":[{"id":1101,"skill_id":0},{"id":1106,"skill_id":0},{"id":1401,"skill_id":0},)"
         R"({"id":6101,"skill_id":0},{"id":99999,"skill_id":0}]})",
         {"1106", "1401", "6101", "99999"}},
    };
    for (const auto& [system, text, lacking] : cases) {
        const SaveBook& book = *SaveBook::Find(system);
        ASSERT_TRUE(book.StringToSaveData(text, false)) << system;
        const std::string saved = book.SaveDataToString(false);
        // Cuts out the start of the first record up to its first comma, such as {"id":1 for Relic.
        // Searching for "[{" skips the plain is_opens array of SkillSlot. Without this check, a
        // book that dropped every record would pass.
        const size_t first = text.find("[{") + 1;
        EXPECT_THAT(saved, testing::HasSubstr(text.substr(first, text.find(',', first) - first))) << system;
        for (const std::string& record : lacking)
            EXPECT_THAT(saved, testing::Not(testing::HasSubstr(record))) << system;
    }
}

TEST_F(CollectionsTest, ScrollsStackExpireAndFollowTheirTreasures)
{
    // One scroll with a base of 50 percent, 25 more at its only level, and a level price of 2
    // experience.
    UseTable<ScrollBuff>("id,type,daily_limit_cnt,duration,base_val,add_lvup_val,max_lv,lvup_need_exp\n"
                         "1,inc_gold,2,100,50,25,1,2\n");
    UseTable<Treasure>("id,opt_type,opt_val\n1,add_scroll_buff_use_cnt_gold,3\n"
                       "2,add_scroll_buff_duraion_growth_gold,60\n");
    const auto gold = [] { return GameData::GetGoods(false, eItemType::gold, 100, eBattleType::none, false); };

    ScrollBuff::Apply(1, true);
    ScrollBuff::Apply(1, false);
    // Both uses stack to 2 * 100, but only one of them counts against the daily limit of 2.
    EXPECT_EQ(ScrollBuff::GetRemainDuration(1), 200);
    EXPECT_EQ(ScrollBuff::GetRemainDailyCnt(1), 1);
    EXPECT_EQ(gold(), 150);
    // Takes off one more than is left. The remainder must stop at 0, or the next use would come
    // out at 159 instead of 160.
    ScrollBuff::AddRemainDuration(1, -201);
    EXPECT_EQ(gold(), 100);

    Treasure::SetOpen(1);
    Treasure::SetOpen(2);
    ScrollBuff::Apply(1, false);
    ScrollBuff::AddLv(1);
    ScrollBuff::ResetDaily();
    // The base duration of 100 plus the 60 that treasure 2 grants.
    EXPECT_EQ(ScrollBuff::GetRemainDuration(1), 160);
    // After the daily reset the whole limit is back: 2 from the table and 3 from treasure 1.
    EXPECT_EQ(ScrollBuff::GetRemainDailyCnt(1), 5);
    // Three uses gave 3 experience and the level took 2 of it.
    EXPECT_EQ(ScrollBuff::GetExp(1), 1);
    // At level 1 the bonus is 50 + 25 percent, so 100 gold becomes 175.
    EXPECT_EQ(gold(), 175);
}

/// What every reader of a treasure option answers, in the order of the options they read.
std::vector<int64_t> ReadOptionReaders()
{
    // The order of the pushes fixes the reader numbers used by the cases below: 0 to 2 daily
    // scroll uses, 3 and 4 shop limits, 5 to 10 gear levels, 11 to 13 free summons, 14 the ancient
    // shop, 15 to 17 scroll durations, 18 and 19 the package. A push inserted in the middle shifts
    // every later number.
    std::vector<int64_t> values;
    for (int id = 1; id <= 3; ++id)
        values.push_back(ScrollBuff::GetMaxDailyCnt(id));
    values.push_back(Shop::GetBuyLimitCnt(1));
    values.push_back(Shop::GetBuyLimitCnt(2));
    // The first item of each gear type stands for the whole type.
    for (int type = 1; type <= 6; ++type)
        values.push_back(Equip::GetMaxLv(Equip::GetListIds(static_cast<eEquipType>(type)).front()));
    values.push_back(Summon::GetMaxFreeCount(eSummonGroup::weapon));
    values.push_back(Summon::GetMaxFreeCount(eSummonGroup::accessories));
    values.push_back(Summon::GetMaxFreeCount(eSummonGroup::player_class));
    values.push_back(Shop::GetRewardItem(3).front().amount.ToLong());
    for (int id = 1; id <= 3; ++id)
        values.push_back(ScrollBuff::GetDuration(id));
    values.push_back(Shop::GetBuyLimitCnt(4));
    values.push_back(Shop::GetRewardItem(4).front().amount.ToLong());
    return values;
}

TEST_F(CollectionsTest, EachTreasureRaisesWhatItNamesAndNothingElse)
{
    UseTable<ScrollBuff>("id,type,daily_limit_cnt,duration,base_val,add_lvup_val,max_lv,lvup_need_exp\n"
                         "1,inc_gold,2,100,50,25,1,2\n2,inc_exp,2,100,50,25,1,2\n3,inc_growth_stone,2,100,50,25,1,2\n");
    UseTable<Shop>("id,main_type,buy_limit_type,buy_limit_cnt,gain_item_type,gain_item_amount,price_type,price_amount\n"
                   "1,exchange,daily,3,opal,1,all_weapon_soul,10\n2,exchange,daily,3,opal,1,dungeon_ticket,1\n"
                   "3,ancient,daily,3,ruby,100,ancient_coin,5\n4,package,daily,3,ruby,100,dia,5\n");
    // Taken before any treasure is open, so that each case differs from it by its own option
    // alone.
    const std::vector<int64_t> plain = ReadOptionReaders();

    // Where each option shows among the readers; the rest are read elsewhere, or by nothing at all.
    struct Case {
        std::string option;
        // Index into the answers of ReadOptionReaders, or -1 when none of them may change.
        int reader;
        int64_t gain;
    };
    std::vector<Case> cases{{"add_scroll_buff_use_cnt_gold", 0, 7},
                            {"add_scroll_buff_use_cnt_exp", 1, 7},
                            {"add_scroll_buff_use_cnt_growth_stone", 2, 7},
                            {"add_exchange_cnt_soul_to_opal", 3, 7},
                            {"add_exchange_cnt_ticket_to_opal", 4, 7},
                            {"add_max_lv_scythe", 5, 7},
                            {"add_max_lv_claw", 6, 7},
                            {"add_max_lv_hammer", 7, 7},
                            {"add_max_lv_wing", 8, 7},
                            {"add_max_lv_gun", 9, 7},
                            {"add_max_lv_accessories", 10, 7},
                            {"add_max_ads_show_cnt_accessories", -1, 0},
                            {"add_max_ads_show_cnt_class", -1, 0},
                            {"inc_ancient_coin_shop_gain_amount", 14, 7},
                            {"add_scroll_buff_duraion_growth_gold", 15, 7},
                            {"add_scroll_buff_duraion_growth_exp", 16, 7},
                            {"add_scroll_buff_duraion_growth_stone", 17, 7}};
    // The five weapon options all raise the one free count of the weapon summon, reader 11.
    for (const char* weapon : {"scythe", "claw", "hammer", "wing", "gun"})
        cases.push_back({Format("add_max_ads_show_cnt_{0}", weapon), 11, 7});

    for (const Case& each : cases) {
        UseTable<Treasure>("id,opt_type,opt_val\n1," + each.option + ",7\n");
        // Each round reuses id 1 for another option, so the treasure opened in the round before
        // has to be closed first.
        Treasure::Clear();
        Treasure::SetOpen(1);
        std::vector<int64_t> expected = plain;
        if (each.reader >= 0)
            expected[each.reader] += each.gain;
        // The whole list is compared, so an option that also leaks into a second reader fails
        // here. No case expects a change in the package row, which catches bonuses that reach too
        // far into the shop.
        EXPECT_EQ(ReadOptionReaders(), expected) << each.option;
    }
}

std::vector<std::string> ReadTotals()
{
    std::vector<std::string> totals{GameData::GetAtk(0).ToString(), GameData::GetHp().ToString()};
    // Walks the enum from atk up to but not including max, so a new stat between them is covered
    // without a change here.
    for (eStatType type = atk; type < max; type = Offset(type, 1))
        totals.push_back(GameData::GetStatValue(type).ToString());
    return totals;
}

void CollectEverything()
{
    // Gives the player a part of every collection that feeds the totals, at uneven levels, so that
    // a source lost in a save shows up as a different total.
    User::SetWeaponType(eEquipType::scythe);
    Equip::SetOpenEquipType(eEquipType::scythe);
    for (const auto& [id, book] : Equip::GetBooks()) {
        Equip::AddCount(id, 1);
        // Spreads the gear over levels 0 to 6: id 8 gets level 1, id 14 gets level 0.
        Equip::SetLv(id, id % 7);
    }
    for (const auto& [id, book] : CrewList::GetBooks())
        CrewList::SetOpen(id);
    for (int id = 1; id <= Crew::TYPE_CNT; ++id) {
        EquipSet::SetRewarded(id);
        Relic::SetLv(id, id);
        Rune::SetLv(id, id);
        CrewOpt::SetOpt(id, 1, inc_atk, 10);
        for (int level = 0; level < 6; ++level) {
            Crew::AddPassiveLv(id, 1);
            Crew::AddSpecialLv(id);
        }
    }
    CrewOpt::ResetStatValue();
}

TEST_F(CollectionsTest, TotalsSurviveARestartAndADownloadInAnyOrder)
{
    const std::vector<std::string> plain = ReadTotals();
    CollectEverything();
    const std::vector<std::string> totals = ReadTotals();
    // If collecting changed nothing, the comparisons below would prove nothing.
    ASSERT_NE(totals, plain);

    std::vector<std::pair<const SaveBook*, std::string>> copies;
    // Each book is written to the device for the Restart and also copied as text for the simulated
    // download.
    for (const SaveBook* book : SaveBook::All()) {
        book->Save(false);
        copies.emplace_back(book, book->SaveDataToString(false));
    }
    Restart();
    EXPECT_EQ(ReadTotals(), totals);

    // The first round loads the books in their listed order, the second in reverse, since a total
    // fed by several books must not depend on which arrives first.
    for (int order = 0; order < 2; ++order) {
        DeviceStore::DeleteAll();
        Restart();
        // The totals must be back at their starting values, so that whatever follows can only come
        // from the copies.
        ASSERT_EQ(ReadTotals(), plain);
        for (const auto& [book, text] : copies)
            book->StringToSaveData(text, false);
        EXPECT_EQ(ReadTotals(), totals);
        std::ranges::reverse(copies);
    }
}

} // namespace

} // namespace Kel
