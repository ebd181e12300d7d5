/*
 * Drives the player-info and training popups by driver commands and then reads the static game
 * classes to see what the taps changed. The fixture's Do() fails the test when a command is
 * refused, and it lets the screen settle before the next one, so the order of taps matters.
 * Balances start at what the test gives, which is why exact amounts can be expected afterwards.
 */
#include "engine/records/Format.h"
#include "game/character/ScreenTest.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/profile/PopupPlayerInfo.h"
#include "game/character/training/PlayerTraining.h"
#include "game/character/training/PopupTraining.h"
#include "game/character/training/PopupTrainingResult.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

namespace {

using ProfileTest = CharacterScreenTest;
using TrainingScreensTest = CharacterScreenTest;

TEST_F(ProfileTest, ABoughtCostumeCanBeWornAndUnlocksItsPortrait)
{
    constexpr int COSTUME = 202;
    User::Instance().nickname = "Nightjar";
    Equip::SetOpenEquipType(eEquipType::scythe);
    // The test gives exactly one price, so a balance of 0 at the end means the costume was charged
    // once and in full.
    Give(Costume::GetBook(COSTUME).priceType, Costume::GetBook(COSTUME).price_amount);
    Open<PopupPlayerInfo>();
    Do("tidy");
    Do("tap InfoPage/Tab2");
    Do("tidy");

    Do("tap Tabs/Tab2");
    Do("tap Weapons/Tab2");
    Do("tap Costumes/Row2/Buy");
    Do("tap Pay");
    Do("tap Costumes/Row2/Wear");
    Do("tidy");

    Do("tap Tabs/Tab3");
    Do("tap Frames/Row3");
    Do("tidy");
    Do("tap Use1");
    Do("tap PhotoPage/Tab2");
    Do(Format("tap Portraits/Row{0}", Costume::GetPortraitID(COSTUME)));
    Do("tap Use2");
    Do("tidy");
    // The expectations come after Restart(), so they read state that outlived it and not what the
    // popup still held.
    Restart();

    EXPECT_EQ(Item::Get(Costume::GetBook(COSTUME).priceType), 0);
    EXPECT_EQ(Costume::GetSkinID(eEquipType::claw), COSTUME);
    // Wearing changes the skin id to 202 while the used id stays 201; the two are separate
    // settings.
    EXPECT_EQ(Costume::GetUsedID(eEquipType::claw), 201);
    EXPECT_EQ(User::GetPortrait(), Costume::GetPortraitID(COSTUME));
    EXPECT_EQ(PhotoFrame::GetUsedID(), 1);
}

TEST_F(ProfileTest, AFigureShowsSomethingForAnyIdsOfAnotherPlayer)
{
    Node& node = Build("<canvas><player-figure name='Hero'/></canvas>").Get("Hero");
    node.As<UIPlayerCharacterObj>().Set(9999, -7);
    // The same figure is set a second time, so it must also cope with replacing whatever the first
    // pair left.
    node.As<UIPlayerCharacterObj>().Set(506, 599);
    EXPECT_NE(node.GetComponentInChildren<Figure>()->GetRig(), nullptr);
}

TEST_F(TrainingScreensTest, OnlyTheFirstSuccessOfATrialIsRewarded)
{
    const BigInteger goal = PlayerTraining::GetBook(1).intGoal;
    const ItemData reward = PlayerTraining::GetRewardItem(1);
    // One point below the goal is a failure: Retry is offered and nothing is paid.
    Open<PopupTrainingResult>(1, goal - 1);
    Do("expect Retry");
    Do("back");
    EXPECT_EQ(Item::Get(reward.type), 0);

    Open<PopupTrainingResult>(1, goal);
    Do("until PopupReward 2");
    Do("run 1");
    Do("back");
    Do("tidy");
    Do("back");
    // The trial is passed a second time; the balance must still equal a single reward.
    Open<PopupTrainingResult>(1, goal);
    Do("back");
    EXPECT_EQ(Item::Get(reward.type), reward.amount);

    PlayerTraining::AddRecord(eEquipType::scythe, goal);
    Open<PopupTraining>();
    // Trial 1 has been passed and trial 2 has not, so row 2 can be started and row 3 cannot.
    Do("expect Trials/Row2/Start");
    Do("absent Trials/Row3/Start");
    Do("tidy");
    Do("tap History");
    Do("tidy");
}

TEST_F(TrainingScreensTest, TheLastTrialOffersNoNext)
{
    const int last = PlayerTraining::MAX_BOOK_CNT();
    PlayerTraining::SetRewarded(last);
    Open<PopupTrainingResult>(last, PlayerTraining::GetBook(last).intGoal);
    Do("absent Next");
    Do("tidy");
}

} // namespace

} // namespace Kel
