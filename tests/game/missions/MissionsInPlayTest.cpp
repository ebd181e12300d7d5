/*
 * Plays the game through its screens: the tests set up saved data directly, drive the interface
 * with Do scripts, then check nodes, popups or the wallet. The two guide tests load a guide record
 * by its id, tap GuideHolder/Guide and look at the target that GameTouchMgr then reports. The pass
 * and time-away tests use Crash followed by Enter, so that their last checks see what a new start
 * reads back and not what was still in memory.
 */
#include "engine/ui/Control.h"
#include "game/battle/hud/GameTouchMgr.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/passes/QuestPass.h"
#include "game/online/OnlineTest.h"
#include "game/summon/levels/PopupPayBack.h"
#include "game/summon/store/Iap.h"
#include "game/ui/widgets/GuideHand.h"

namespace Kel {

using MissionsInPlayTest = OnlineTest;

TEST_F(MissionsInPlayTest, EveryKindOfShippedGuideStepPointsAtAControlThatCanBeTapped)
{
    // One step of each kind that wants the hand, with a goal out of reach.
    std::string rows =
        "id,order,difficulty,mission_type,goal,reward_item_type,menu_type,menu_sub_tab,menu_sub_extra_tab,"
        "popup_type,display_pointer\n";
    // The rows are gathered from the present table before UseTable puts them in its place. Each id
    // serves as its own order, and the goal of 999999 keeps a step from finishing while it is
    // being looked at.
    for (const auto& [type, ids] : Guide::GetBooks().missionTypes)
        if (const Guide::Book& step = Guide::GetBook(ids.front()); step.display_pointer > 0)
            rows += Format("{0},{0},1,{1},999999,dia,{2},{3},{4},{5},1\n", step.id, type, step.menu_type,
                           step.menu_sub_tab, step.menu_sub_extra_tab, step.popup_type);
    UseTable<Guide>(rows);

    Enter();
    // Level and stage are raised before CheckContentsByLv, which is handed neither of them.
    User::SetLv(200);
    User::Instance().best_stage = 100;
    User::CheckContentsByLv(false);
    for (const eItemType goods :
         {eItemType::gold, eItemType::dia, eItemType::stat_point, eItemType::growth_stone, eItemType::exp})
        Item::Add("", goods, BigInteger::Pow(10, 15));
    for (const eEquipType type : {eEquipType::scythe, eEquipType::acc})
        for (const int star : {1, 2})
            Equip::AddCount(Equip::GetId(type, 1, star), 9);
    Item::Add("", ItemData(eItemType::relic, 1, 9), false);

    // Each step finds the menus as the one before left them.
    for (const auto& [id, step] : Guide::GetBooks()) {
        // The doubled braces come out of Format as single ones, so id 5 gives {"curr_id":5}.
        Guide::StringToSaveData(Format(R"({{"curr_id":{0}}})", id), false);
        Do("enter");
        Do("run 0.2\ntap GuideHolder/Guide\nrun 0.5");

        // The target is tested for null before it is dereferenced, and the message tells a missing
        // target from a covered one.
        Node* target = GameTouchMgr::Instance().GetGuideTarget();
        EXPECT_TRUE(target && ScreenReader::FindTouchPoint(*target))
            << step.mission_type << (target ? " is covered" : " has no target");
        for (const GuideHand* hand : Scene::Root().GetComponentsInChildren<GuideHand>())
            for (const Control* control : hand->FindCoveredControls())
                ADD_FAILURE() << step.mission_type << ": the hand hides " << control->GetNode().GetPath();
    }
}

TEST_F(MissionsInPlayTest, TheGuidesHandStaysUnderEachDialogThatOpensOverTheBattle)
{
    Enter();
    Guide::StringToSaveData(R"({"curr_id":5})", false);
    Do("enter\nrun 0.2\ntap GuideHolder/Guide\nrun 0.5\nexpect GuideHand/Hand\ntidy");
    // None of them is opened by a touch, which would hide the hand.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"PopupExit", [&] { Do("back"); }},
        {"PopupOK", [] { Network().ShowErrorPopup("error"); }},
        {"PopupPayBack", [] { Popup::Make<PopupPayBack>().Show(900, nullptr); }},
        {"PopupOK", [&] { Do("network off\nrun 1.5"); }},
    };
    // The entry that turns the network off stands last, because nothing here turns it on again.
    for (const auto& [name, open] : dialogs) {
        open();
        Do(Format("run 0.5\nexpect {0}", name));
        // Without a target the tidy check below would say nothing about the hand, so the test
        // stops here.
        ASSERT_NE(GameTouchMgr::Instance().GetGuideTarget(), nullptr) << name;
        EXPECT_NO_THROW(Do("tidy")) << name;
        Do("back\nrun 0.5");
    }
}

TEST_F(MissionsInPlayTest, APassPurchasePaysItsCoinsEvenWithNoRowToClaim)
{
    Enter();
    Popup::Make<Popup>("PopupBattlePass").Show();
    for (const char* button :
         {"PopupBattlePass/Tabs/Tab2", "Page2/BuyLane", "PopupBattlePassBuyConfirm/Buy", "Pay", "PopupReward/OK"})
        Do(Format("run 1\ntap {0}", button));
    Do("run 1\ntap PopupOK/OK\nrun 1\nabsent PopupBattlePassBuyConfirm\nexpect Page2/LaneStatus2");

    Crash();
    Enter();
    EXPECT_TRUE(QuestPass::IsOpenPass());
    // Equality also catches a second payment, which would leave twice the amount.
    EXPECT_EQ(Item::Get(eItemType::ancient_coin), Iap::GetBook(QuestPass::IAP_TABLE_ID).gain_ancient_coin);
}

TEST_F(MissionsInPlayTest, TimeAwayPaysOnceAfterAPauseAsAfterARestart)
{
    const auto collect = [&](std::string_view _time) {
        Do(Format("run 3\ntap OfflineReward\nrun 1\nexpect PopupOfflineReward/Time {0}\ntidy\ntap "
                  "PopupOfflineReward/OK\nrun 1\nabsent OfflineReward",
                  _time));
    };
    Enter();

    // The second pause comes before the game has counted the first.
    Do("away 3600\nrun 0.3\naway 1810");
    // The pauses add up to 3600 + 1810 = 5410 seconds, or 1h 30m with 10 seconds dropped. Counting
    // only one of them would show 1h 0m or 0h 30m.
    collect("1h 30m");

    Crash();
    Clock::PassRealTime(7210);
    Enter();
    collect("2h 0m");
    // No time is passed before this start, so an OfflineReward here would be the same absence
    // offered again.
    Enter();
    Do("absent OfflineReward");
}

} // namespace Kel
