/*
 * Works through the class popup as a player would: levelling, mounting, merging copies and
 * summoning, with the results read from the class records and the item balances. Tests add copies
 * and exact sums first, open PopupPlayerClass and then send touch commands. Where saving is the
 * point, Restart comes before the last checks. Five copies of a class merge into one of the next,
 * and the expected counts rest on that.
 */
#include "game/character/ScreenTest.h"
#include "game/character/classes/PlayerClass.h"
#include "game/character/classes/PlayerClassDetailReinforcePanel.h"
#include "game/character/classes/PopupGachaPlayerClass.h"
#include "game/character/classes/PopupPlayerClass.h"
#include "game/core/SndMgr.h"
#include "game/online/ServerClock.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/summon/Summon.h"

namespace Kel {

namespace {

class ClassScreensTest : public CharacterScreenTest {
protected:
    ClassScreensTest() { ReachLv(200); }

    // Adds up the copies of all classes, because a summon's draws are random and only their total
    // can be foretold.
    static int64_t CountCopies()
    {
        int64_t copies = 0;
        for (const PlayerClass::Data& data : PlayerClass::ToRecord().datas)
            copies += data.cnt;
        return copies;
    }
};

TEST_F(ClassScreensTest, AClassIsLevelledMountedAndMerged)
{
    PlayerClass::AddCount(1, 12);
    const BigInteger price = PlayerClass::GetLvupGrowthStone(1);
    // One stone short of twice the first price, so the hold buys one level and leaves price - 1.
    // The price is read beforehand because it depends on the level.
    Give(eItemType::growth_stone, price * 2 - 1);
    Open<PopupPlayerClass>();
    Do("tap Classes/Row1");
    Do("hold Lvup 1");
    Do("tap Mount");
    Do("tidy");
    Do("tap Tabs/Tab2");
    // Twelve copies allow two merges. One fewer uses five of them, which leaves 7 and adds one
    // copy of class 2.
    Do("tap Fewer");
    Do("tidy");
    Do("tap Merge");
    Do("back");
    Do("expect Classes/Row1/Copies 7/5");
    Do("tidy");
    Restart();

    EXPECT_EQ(PlayerClass::SaveDataToString(false),
              R"({"mount_id":1,"datas":[{"id":1,"lv":1,"cnt":7},{"id":2,"lv":0,"cnt":1}]})");
    EXPECT_EQ(Item::Get(eItemType::growth_stone), price - 1);
}

TEST_F(ClassScreensTest, AHeldLevelUpReportsTheStonesSpentAndThenTheLevelsBought)
{
    // The collector's records wait for the server's time.
    ServerClock::Synchronize(DateTime::UtcNow());
    PlayerClass::AddCount(1, 1);
    Give(eItemType::growth_stone, PlayerClass::GetLvupGrowthStone(1) * 100);
    Open<PopupPlayerClass>();
    Do("tap Classes/Row1");
    const auto& records = Telemetry::GetSink(Telemetry::eSink::collector).Latest();
    // Opening the popup may already have left records, so only those added after this point are
    // compared.
    const size_t start = records.size();
    Do("hold Lvup 1");

    std::vector<std::string> kinds;
    for (size_t i = start; i < records.size(); ++i)
        kinds.push_back(Json::Parse(records[i])["kind"].AsText());
    // The order counts as well as the number: one record of the money, then one of the levels, for
    // the whole hold.
    EXPECT_THAT(kinds, testing::ElementsAre("money_change", "resource_change"));
}

TEST_F(ClassScreensTest, AClassNotOwnedCannotBeMounted)
{
    PlayerClass::AddCount(1, 1);
    PlayerClass::SetMountID(1);
    Open<PopupPlayerClass>();
    Do("tap Classes/Row2");
    // Forgets the sounds of the taps so far, so that a count can come only from the mount attempt.
    SndMgr::Instance().OneShotCounts.clear();
    // Calls the handler itself, so that its own refusal is tested and not just whether a button
    // can be touched.
    Popup::GetShowing().back()->GetNode().GetComponentInChildren<PlayerClassDetailReinforcePanel>()->ClickMount();
    EXPECT_EQ(PlayerClass::GetMountID(), 1);
    EXPECT_EQ(SndMgr::Instance().OneShotCounts.count("SFX_UI_equip"), 0u) << "nothing was mounted";
}

TEST_F(ClassScreensTest, AClassNotYetOwnedSaysHowToGetItInPlaceOfItsButtons)
{
    PlayerClass::AddCount(2, 1);
    Open<PopupPlayerClass>();
    Do("tap Classes/Row1");
    Do("expect NotOwned");
    Do("absent Lvup");
    // Moves on to class 2, which is owned, within the same popup, so the panel has to swap the
    // notice for the buttons.
    Do("tap Next");
    Do("absent NotOwned");
    Do("expect Lvup");
    Do("tidy");
}

TEST_F(ClassScreensTest, TheBulkMergeTakesTheTickedGradesOrAllButTheLastClassWithCopiesCascading)
{
    for (const auto& [id, cnt] : {std::pair{1, 26}, {2, 4}, {4, 5}, {15, 5}, {16, 5}})
        PlayerClass::AddCount(id, cnt);
    Open<PopupPlayerClass>();
    Do("tap MergeAll");
    Do("tidy");
    // Of these classes only 4 belongs to the ticked grade: its five copies become one of class 5,
    // and class 1 keeps its 26.
    Do("tap Rank2");
    Do("tap MergeSelected");
    EXPECT_EQ(PlayerClass::GetCount(1), 26);
    EXPECT_EQ(PlayerClass::GetCount(4), 0);
    EXPECT_EQ(PlayerClass::GetCount(5), 1);

    // Class 1 turns 26 copies into 5 and keeps 1; class 2 then has 9, keeps 4 and gives one to
    // class 3. Class 15 passes one to class 16, which is the last and so keeps all 6.
    Do("tap PopupMerge/MergeAll");
    Do("back");
    Do("expect Classes/Row3/Copies 1/5");
    Restart();
    EXPECT_EQ(PlayerClass::SaveDataToString(false),
              R"({"mount_id":0,"datas":[{"id":1,"lv":0,"cnt":1},{"id":2,"lv":0,"cnt":4},{"id":3,"lv":0,"cnt":1},)"
              R"({"id":4,"lv":0,"cnt":0},{"id":5,"lv":0,"cnt":1},{"id":15,"lv":0,"cnt":0},{"id":16,"lv":0,"cnt":6}]})");
}

TEST_F(ClassScreensTest, ASummonIsSavedBeforeItsRevealWhichCannotBeLeft)
{
    constexpr eSummonGroup GROUP = eSummonGroup::player_class;
    Summon::AddPoint(GROUP, Summon::GetBook(GROUP, 1).need_pt);
    const int cards = Summon::MULTI_CNT + Summon::GetBook(GROUP, 1).bonus_cnt;
    // Pays for one multiple summon, so the second attempt on the reveal popup finds no dia and
    // adds no cards.
    Give(eItemType::dia, Summon::GetPriceDia(GROUP, Summon::MULTI_CNT));
    Open<PopupPlayerClass>();
    Do("tap Summon");
    Do("tidy");
    Do("tap Odds");
    Do("tidy");
    Do("back");

    Do("tap Eleven");
    // Checked while the reveal is still playing: the copies are added at the tap and don't wait
    // for the animation.
    EXPECT_EQ(CountCopies(), cards);
    Do("back");
    Do("until PopupGachaPlayerClass/Close 30");
    Do("tidy");
    Do("tap PopupGachaPlayerClass/Eleven");
    Do("tap PopupGachaPlayerClass/Close");
    EXPECT_EQ(CountCopies(), cards);

    Do("tap Rewards");
    Do("tidy");
    // The second level's reward is not earned yet, so this tap adds nothing and the final count
    // holds the first reward alone.
    Do("tap Levels/Row2");
    Do("tap Levels/Row1");
    Restart();
    EXPECT_EQ(CountCopies(), cards + Summon::GetBook(GROUP, 1).reward_cnt);
    EXPECT_EQ(Item::Get(eItemType::dia), 0);
}

TEST(ClassRevealTest, TheLastRowOfCardsIsCentred)
{
    EXPECT_EQ(PopupGachaPlayerClass::GetCardPosition(0, 1), (Vec2{0, 0}));
    EXPECT_EQ(PopupGachaPlayerClass::GetCardPosition(0, 11), (Vec2{-220, 130}));
    // Rows hold five cards, 110 apart, and lie 130 apart. Twelve cards leave two in the third row,
    // so the last one stands half a step right of the centre.
    EXPECT_EQ(PopupGachaPlayerClass::GetCardPosition(11, 12), (Vec2{55, -130}));
}

} // namespace

} // namespace Kel
