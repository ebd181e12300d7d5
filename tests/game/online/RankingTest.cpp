/*
 * Checks the ranking boards from both ends: strangers put scores straight into the service, while
 * the player's own go through Ranking and its popup. Scores that cannot be sent yet are held by
 * Ranking, and downloads are reused for a time, so several tests move the clock between steps.
 * Frames have to run after a request before its result is read.
 */
#include "game/online/SocialTest.h"
#include "game/online/ranking/PopupRanking.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {

class RankingTest : public SocialTest {
protected:
    static void Offer(int _stage)
    {
        Ranking::UploadData(true, eRankingType::stage, _stage, {});
        RunFor(1);
    }
    // An empty string means that nothing is held, as the default TempData stands in for a missing
    // one.
    static std::string HeldScore()
    {
        return Ranking::GetTempData(eRankingType::stage).value_or(Ranking::TempData{}).score;
    }
    static std::string Label(std::string_view _path) { return Top().GetNode().Get(_path).As<Text>().Get(); }
};

// The scores 30, 20 and 10 put Broken first, the player second and Liar third, although one
// stranger's player info is no JSON and the other's holds values such as a level of -5.
TEST_F(RankingTest, OthersShowInOrderWhateverTheySentAboutThemselves)
{
    Stranger(*this, "Broken").Score("RankingStage", 30, "{not json");
    Stranger(*this, "Liar")
        .Score("RankingStage", 10,
               R"({"lv":-5,"portrait_id":999,"photo_frame_id":-1,"costume_id":777,"mounted_weapon_id":601})");
    Offer(20);

    PopupRanking::CheckShow();
    RunFor(2);
    EXPECT_EQ(Label("Winner1/Nickname"), "Broken");
    EXPECT_EQ(Label("Page1/Row2/Nickname"), "Me");
    EXPECT_EQ(Label("Winner3/Nickname"), "Liar");
    EXPECT_EQ(Label("Mine/Score"), "Stage 20");
    EXPECT_FALSE(Top().GetNode().Get("Vacant").IsActiveSelf());
    TapTop("Tab3");
    EXPECT_FALSE(Top().GetNode().Get("Winner1").IsActiveSelf());
    EXPECT_TRUE(Top().GetNode().Get("Vacant").IsActiveSelf());
    EXPECT_TRUE(Top().GetNode().Get("Mine/Status1").IsActiveSelf());
}

TEST_F(RankingTest, AScoreTooLongForItsFieldIsDrawnSmaller)
{
    // As far as a double goes, 309 digits, where the operator lets a board take that.
    Stranger giant(*this, "Giant");
    for (const char* table : {"RankingStage", "RankingPlayerLv", "RankingGhostTomb"}) {
        // The ceiling goes up before the score is sent, because Stranger::Score expects every
        // request to succeed.
        Operate().SetScoreCeiling(table, 1.7e308);
        giant.Score(table, 1.7e308, "{}");
    }
    Offer(20);

    PopupRanking::CheckShow();
    RunFor(2);
    for (const char* tab : {"Tab1", "Tab2", "Tab3"}) {
        TapTop(tab);
        EXPECT_THAT(ScreenReader().FindProblems(), testing::IsEmpty()) << tab;
    }
}

TEST_F(RankingTest, ALookUpThatFindsNoOneFailsAndIsNotKept)
{
    Stranger(*this, "Other").Score("RankingStage", 3, "{}");
    int found = 0;
    int failed = 0;
    const auto lookUp = [&] {
        Network().GetRankingData(
            "RankingStage", "Other", [&](const Json&) { ++found; }, [&] { ++failed; });
        RunFor(1);
    };
    m_server.Fail(Protocol::Op::FIND_USER, 200);
    lookUp();
    EXPECT_EQ(failed, 1);
    // Had the first outcome been kept, this second look-up would fail too and found would stay 0.
    lookUp();
    EXPECT_EQ(found, 1);
}

TEST_F(RankingTest, TheBestFailedScoreIsHeldUntilItHasBeenSent)
{
    Clock::PassRealTime(10.5 * 3600);
    Offer(9);
    Offer(7);
    EXPECT_EQ(HeldScore(), "9");

    Clock::PassRealTime(3600);
    RunFor(1);
    // Neither the 7 nor this later 8 displaces the held 9. Once the download has run, nothing is
    // held and the player's own score reads 9.
    Offer(8);
    EXPECT_EQ(HeldScore(), "9");

    Ranking::DownloadRankingDataAll(nullptr, nullptr);
    RunFor(2);
    EXPECT_EQ(HeldScore(), "");
    EXPECT_EQ(Ranking::GetMyData(eRankingType::stage).score, 9);
    Ranking::Clear();
    EXPECT_EQ(Ranking::GetMyData(eRankingType::stage).score, 0);
}

TEST_F(RankingTest, ADownloadIsUsedForTenMinutes)
{
    const auto countRanked = [] {
        Ranking::DownloadGhostTombRanking(nullptr, nullptr);
        RunFor(1);
        return Ranking::GetData(eRankingType::ghost_tomb).size();
    };
    EXPECT_EQ(countRanked(), 0u);
    Stranger(*this, "Late").Score("RankingGhostTomb", 5, "{}");
    // Still 0 although Late has scored: an empty board is kept like any other download until
    // UPDATE_SEC has passed.
    EXPECT_EQ(countRanked(), 0u);
    Clock::PassRealTime(Ranking::UPDATE_SEC);
    EXPECT_EQ(countRanked(), 1u);
}

} // namespace Kel
