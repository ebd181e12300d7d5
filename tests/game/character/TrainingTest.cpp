/*
 * Checks the training records: the sorted list kept per weapon, the daily registrations, the
 * repair of saved arrays and the recording done by a running battle. Most tests call
 * PlayerTraining directly, while the last one lets a driver play real attempts and counts what was
 * entered.
 */
#include "game/GameTest.h"
#include "game/battle/Game.h"
#include "game/character/training/PlayerTraining.h"
#include "game/data/User.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

using enum eEquipType;
using TrainingTest = GameTest;

TEST_F(TrainingTest, TheTopTenStaysSortedWithTheEarlierOfEqualsFirst)
{
    int lv = 0;
    // Thirteen scores compete for ten places, so 0, 1 and one of the two 2s drop out. The level
    // rises with each entry and marks it: the first 500 was made at level 1 and the second at
    // level 3, so a best record of level 1 proves that the earlier one leads.
    for (const int score : {500, 300, 500, 0, 1, 2, 3, 4, 5, 6, 7, 8, 2}) {
        User::SetLv(++lv);
        PlayerTraining::AddRecord(claw, score);
    }
    std::vector<int> scores;
    for (int order = 1; order <= PlayerTraining::MAX_RECORD_CNT; ++order)
        scores.push_back(PlayerTraining::GetRecord(claw, order).score.ToInt());

    EXPECT_EQ(scores, (std::vector{500, 500, 300, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(PlayerTraining::GetBestRecord().playerinfo.lv, 1);
    EXPECT_EQ(PlayerTraining::GetRecord(hammer, 1).score, 0);
}

TEST_F(TrainingTest, RegistrationsOfAllWeaponsShareTheDay)
{
    PlayerTraining::AddRecord(gun, 40);
    // Three registrations with different weapons use up one shared allowance of 3. ResetDaily()
    // gives the allowance back but keeps the registered score of 40.
    for (const eEquipType weaponType : {gun, claw, wing})
        PlayerTraining::DailyRegistry(weaponType);
    PlayerTraining::Save(false);
    Restart();

    int maxCnt = 0;
    EXPECT_EQ(PlayerTraining::GetRemainDailyRegistryCount(maxCnt), 0);
    PlayerTraining::ResetDaily();
    EXPECT_EQ(PlayerTraining::GetRemainDailyRegistryCount(maxCnt), 3);
    EXPECT_EQ(PlayerTraining::GetRegistRecord(gun).score, 40);
}

TEST_F(TrainingTest, ArraysOfAnyLengthAreBroughtToSize)
{
    // The first array is too short and its missing entries read as not rewarded. The sixth best
    // record lies past the weapons and is dropped, so 7 is the best score and not 99.
    ASSERT_TRUE(PlayerTraining::StringToSaveData(
        R"({"arr_rewarded":[true],"arr_best":[{},{},{},{},{},{"score":"99"}],"arr_history":[{"score":"7"}]})", false));
    EXPECT_TRUE(PlayerTraining::IsRewarded(1));
    EXPECT_FALSE(PlayerTraining::IsRewarded(PlayerTraining::MAX_BOOK_CNT()));
    EXPECT_EQ(PlayerTraining::GetBestRecord().score, 7);
}

int CountRecords(eEquipType _weaponType)
{
    int cnt = 0;
    for (int order = 1; order <= PlayerTraining::MAX_RECORD_CNT; ++order)
        cnt += PlayerTraining::GetRecord(_weaponType, order).score > 0;
    return cnt;
}

TEST_F(TrainingTest, FreeTrainingRecordsEveryWholeAttemptAndDropsOneCutShortByAWeaponChange)
{
    Driver driver{{}};
    ASSERT_TRUE(driver.Execute("enter")["ok"].AsBool());
    User::SetWeaponType(scythe);
    const float attempt = PlayerTraining::GetBook(1).battle_time;
    Game::Instance->StartBattle(eBattleType::training, 1, 0);

    // One and a half attempts: the first is recorded and the second is halfway through when the
    // weapon changes.
    driver.Run(attempt * 1.5f);
    EXPECT_EQ(Game::BattleType, eBattleType::training);
    EXPECT_EQ(CountRecords(scythe), 1);

    // The change starts a whole new attempt with the other weapon, so nothing is entered half an attempt later.
    User::SetWeaponType(claw);
    // The old attempt would have ended by now, at 0.5 + 0.75 = 1.25, so an unchanged scythe count
    // shows that it was dropped. The claw attempt ends in the next run, at 0.75 + 0.5.
    driver.Run(attempt * 0.75f);
    EXPECT_EQ(CountRecords(scythe), 1);
    EXPECT_EQ(CountRecords(claw), 0);
    driver.Run(attempt * 0.5f);
    EXPECT_EQ(CountRecords(scythe), 1);
    EXPECT_EQ(CountRecords(claw), 1);
    EXPECT_EQ(Game::BattleType, eBattleType::training);
}

} // namespace

} // namespace Kel
