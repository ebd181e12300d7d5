/*
 * Checks how the item store spends, caps and loads amounts. Item::Check both tests a cost and
 * takes it, so the tests read the balances afterwards to see what was taken.
 */
#include "game/GameTest.h"

#include "game/data/Balance.h"
#include "game/data/Item.h"

namespace Kel {

namespace {

using ItemTest = GameTest;
using enum eItemType;

TEST_F(ItemTest, ACostTakesThePaidPartFirstOrNothingAtAll)
{
    // Get(dia) counts both kinds, 18 at the start. A cost of 15 uses up the 8 paid ones and then 7
    // of the others, leaving 3. A cost above the total or below 0 is refused and takes nothing.
    const std::tuple<int, bool, int, int> cases[] = {
        {5, true, 13, 3}, {15, true, 3, 0}, {19, false, 18, 8}, {-4, false, 18, 8}};
    for (const auto& [cost, isPaid, left, paidLeft] : cases) {
        Item::Set("", dia, 10);
        Item::Set("", cash_dia, 8);
        EXPECT_EQ(Item::Check("", dia, cost, false, false), isPaid);
        EXPECT_EQ(Item::Get(dia), left);
        EXPECT_EQ(Item::Get(cash_dia), paidLeft);
    }
}

TEST_F(ItemTest, OneShortSoulLeavesAllFiveUntouched)
{
    for (const eItemType soul : {scythe_soul, claw_soul, hammer_soul, wing_soul, gun_soul})
        Item::Set("", soul, soul == wing_soul ? 50 : 500);
    // The cost is due from each of the five souls, so the 50 wing souls block 100 but allow 50.
    EXPECT_FALSE(Item::Check("", all_weapon_soul, 100, false, false));
    EXPECT_EQ(Item::Get(scythe_soul), 500);
    EXPECT_TRUE(Item::Check("", all_weapon_soul, 50, false, false));
    EXPECT_EQ(Item::Get(gun_soul), 450);
}

TEST_F(ItemTest, TicketsAboveTheCapBecomeDiamonds)
{
    UseTable<Balance>("type,value\ndungeon_ticket_max_cnt,10\ndungeon_ticket_to_dia,7");
    Item::Set("", dia, 0);
    Item::Set("", dungeon_ticket, 9);
    // 9 + 3 is 2 over the cap of 10; Add returns that excess, which pays 2 * 7 diamonds.
    EXPECT_EQ(Item::Add("", dungeon_ticket, 3), 2);
    EXPECT_EQ(Item::Get(dungeon_ticket), 10);
    EXPECT_EQ(Item::Get(dia), 14);
}

TEST_F(ItemTest, ABadRecordCostsOnlyItself)
{
    ASSERT_TRUE(Item::StringToSaveData(R"({"items":[{"id":"gold","amount":"1"},{"id":"ruby","amount":"lots"},
        {"id":"pebbles","amount":"4"},{"id":"chip","amount":"-5"},{"id":"gold","amount":"9"}]})",
                                       false));
    // The later of two gold records wins.
    EXPECT_EQ(Item::Get(gold), 9);
    EXPECT_EQ(Item::Get(ruby) + Item::Get(chip), 0);
}

} // namespace

} // namespace Kel
