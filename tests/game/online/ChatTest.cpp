/*
 * Drives the chat panel against the test server, with Stranger objects speaking, scoring and
 * storing profiles as other players. Tests open the panel, say something and then call Bubbles,
 * which both waits for the lines to arrive and returns their texts. Ranks and profiles are fetched
 * apart from the lines, so several tests check that a line's name follows a later change of rank.
 */
#include "game/online/SocialTest.h"
#include "game/online/chat/ChatPanel.h"
#include "game/online/ranking/Ranking.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

class ChatTest : public SocialTest {
protected:
    // The panel is built first and tapped open by its bar; the waits on either side leave time for
    // joining and for the lines to come.
    void OpenPanel()
    {
        m_panel = &Build(R"(<canvas><include layout="Panel/ChatPanel"/></canvas>)");
        RunFor(2);
        Tap(m_panel->Get("Bar"));
        RunFor(2);
    }

    // No time is run after the tap, so two calls in a row send at the same moment.
    void Type(std::string_view _text)
    {
        Tap(m_panel->Get("Input"));
        Input::Text(_text);
        Tap(m_panel->Get("Send"));
    }

    // Some tests call this for its two-second wait alone and drop the result.
    std::vector<std::string> Bubbles()
    {
        RunFor(2);
        std::vector<std::string> texts;
        for (Node* line : m_panel->FindAll("Page1/Line"))
            texts.push_back(line->Get("Message").As<Text>().Get());
        return texts;
    }

    Ref<Node> m_panel;
};

TEST_F(ChatTest, LinesComeInOrderWithoutMarkupAndOnlyThirtyStay)
{
    Stranger other(*this, "Other");
    other.Say("안녕하세요");
    other.Say("<b>สวัสดี</b>");
    OpenPanel();
    Type("hi /there");
    Type("too soon");
    // The characters <, > and / are taken out and the rest is kept, so the bold tag leaves its two
    // letters b. "too soon" is missing because it was sent right after another line.
    EXPECT_THAT(Bubbles(), testing::ElementsAre("안녕하세요", "bสวัสดีb", "hi there"));

    for (int line = 0; line < 28; ++line)
        other.Say(std::to_string(line));
    const std::vector<std::string> bubbles = Bubbles();
    // Three lines and 28 more make 31, so the oldest one has gone and the second is now in front.
    ASSERT_EQ(bubbles.size(), 30u);
    EXPECT_EQ(bubbles.front(), "bสวัสดีb");
}

TEST_F(ChatTest, ASendersCardShowsWhatIsSoundOfTheProfileAndBlocks)
{
    Stranger other(*this, "Other");
    other.Score("RankingStage", 3, "{}");
    // Item 101 is sound, while 7777 and promotion 999 stand for ids that the card has to leave out
    // without failing as a whole.
    other.Ask(Calls::InsertRow(NetworkMgr::PUBLIC_PLAYER_INFO_TABLE_NAME,
                               {{"data", R"({"lv":42,"promotion_id":999,"equips":[{"id":101,"lv":3},{"id":7777}]})"}}));
    OpenPanel();
    EXPECT_TRUE(m_panel->Get("Page1/Quiet").IsActiveSelf()) << "an empty tab says so";
    other.Say("first");
    RunFor(3);
    EXPECT_FALSE(m_panel->Get("Page1/Quiet").IsActiveSelf());

    Tap(m_panel->Get("Line1/Sender"));
    EXPECT_EQ(Top().GetNode().Get("Name").As<Text>().Get(), "Lv.42/ Rank 1/ Other");
    EXPECT_TRUE(Top().GetNode().Get("Equip1").IsActiveSelf());
    EXPECT_FALSE(Top().GetNode().Get("Equip2").IsActiveSelf());
    TapTop("Block");
    other.Say("unheard");
    EXPECT_EQ(Bubbles().size(), 1u);

    Tap(m_panel->Get("Blocked"));
    TapTop("Row1/Unblock");
    EXPECT_FALSE(Popup::IsShowing());
    other.Say("again");
    // Unblocking lets new lines in, but "unheard", said during the block, does not come back.
    EXPECT_THAT(Bubbles(), testing::ElementsAre("first", "again"));

    Type("mine");
    Bubbles();
    Tap(m_panel->Get("Line3/Sender"));
    EXPECT_FALSE(Top().GetNode().Get("Block").IsActiveSelf()) << "no one blocks themselves";
}

TEST_F(ChatTest, ThePlayersOwnLineShowsTheRankThatOthersSee)
{
    // The Stranger is gone at the end of this statement, but its score of 3 stays on the server as
    // the one to beat.
    Stranger(*this, "Other").Score("RankingStage", 3, "{}");
    OpenPanel();
    Type("before");
    Bubbles();
    EXPECT_THAT(m_panel->Get("Line1/Name").As<Text>().Get(), testing::EndsWith("/ Unranked/ Me"));

    // A new best stage is read again, though the service had no rank of the player before.
    Ranking::UploadData(true, eRankingType::stage, 9, {});
    RunFor(2);
    Type("after");
    Bubbles();
    // The score of 9 beats 3. Line1 was written while the player was unranked and must change
    // along with the new line.
    for (const char* line : {"Line1", "Line2"})
        EXPECT_THAT(m_panel->Get(line).Get("Name").As<Text>().Get(), testing::EndsWith("/ Rank 1/ Me")) << line;
    Tap(m_panel->Get("Line2/Sender"));
    EXPECT_THAT(Top().GetNode().Get("Name").As<Text>().Get(), testing::EndsWith("/ Rank 1/ Me"));
}

TEST_F(ChatTest, ThePlayersOwnLinesTakeANewRankWithoutAnotherLine)
{
    Stranger(*this, "Other").Score("RankingStage", 3, "{}");
    Ranking::UploadData(true, eRankingType::stage, 2, {});
    RunFor(2);
    OpenPanel();
    Type("before");
    Bubbles();
    // A score of 2 lies below the other's 3, hence the second rank until 9 is uploaded.
    EXPECT_THAT(m_panel->Get("Line1/Name").As<Text>().Get(), testing::EndsWith("/ Rank 2/ Me"));

    // As the line stands, and as it is drawn again.
    Ranking::UploadData(true, eRankingType::stage, 9, {});
    Bubbles();
    EXPECT_THAT(m_panel->Get("Line1/Name").As<Text>().Get(), testing::EndsWith("/ Rank 1/ Me"));
    // Closing the panel and opening it again makes it draw its lines anew, which must not bring
    // back the old rank.
    Tap(m_panel->Get("Close"));
    RunFor(1);
    Tap(m_panel->Get("Bar"));
    Bubbles();
    EXPECT_THAT(m_panel->Get("Line1/Name").As<Text>().Get(), testing::EndsWith("/ Rank 1/ Me"));
}

TEST_F(ChatTest, ItComesBackAfterAPause)
{
    OpenPanel();
    Scene::SetPaused(true);
    EXPECT_FALSE(ChatMgr::Instance->ChatJoind());
    Stranger(*this, "Other").Say("meanwhile");
    Scene::SetPaused(false);
    // The line was said while this player was out of the chat, so it can only come from the recent
    // lines fetched on return.
    EXPECT_THAT(Bubbles(), testing::ElementsAre("meanwhile"));
}

// The lines that were said before the player came ask for each sender once: every rank before any profile.
TEST_F(ChatTest, TheRecentLinesAskForTheirSendersRanksThenTheirProfiles)
{
    Stranger ann(*this, "Ann");
    Stranger bo(*this, "Bo");
    ann.Say("one");
    bo.Say("two");
    ann.Say("three");
    // Taken before the panel opens, so that only requests caused by it are looked at.
    const size_t before = m_server.Received.size();
    OpenPanel();
    EXPECT_THAT(Bubbles(), testing::ElementsAre("one", "two", "three"));

    std::vector<std::string> asked;
    for (size_t i = before; i < m_server.Received.size(); ++i) {
        const Protocol::Request& request = m_server.Received[i];
        // Reads of other tables are skipped, since the order of ranks and profiles is all that
        // counts here.
        if (request.operation == Protocol::Op::USER_RANK)
            asked.push_back("rank");
        else if (request.operation == Protocol::Op::READ_ROWS &&
                 request.body.find(NetworkMgr::PUBLIC_PLAYER_INFO_TABLE_NAME) != std::string::npos)
            asked.push_back("profile");
    }
    // Three lines come from two senders, so Ann's second line must ask for nothing more.
    EXPECT_THAT(asked, testing::ElementsAre("rank", "rank", "profile", "profile"));
}

TEST_F(ChatTest, AReportOfSomeoneTheServiceCannotFindSaysSo)
{
    Stranger other(*this, "Other");
    OpenPanel();
    // The toast is one shared object that keeps its last text. It is emptied first, so an empty
    // result means that no message was shown, and an earlier refusal cannot be mistaken for a new
    // one.
    const auto report = [&](std::string_view _nickname) {
        Toast& toast = Toast::Instance();
        toast.GetNode().Get("Message").As<Text>().Set("");
        ChatMgr::Instance->Chat("/신고 " + std::string(_nickname));
        RunFor(0.5f);
        return toast.GetNode().Get("Message").As<Text>().Get();
    };
    const std::string refusal = Localize::Get(1200072);
    EXPECT_EQ(report("Other"), "");
    EXPECT_EQ(report("Nobody"), refusal);
    // A reply that finds no one, though it is no error.
    m_server.Fail(Protocol::Op::FIND_USER, 200);
    EXPECT_EQ(report("Other"), refusal);
}

TEST_F(ChatTest, AClosedChatIsToldOfAndClosesThePanel)
{
    // The chat is shut before the panel first opens, so the player meets the closed state on
    // joining.
    Operate().SetChatOpen(false);
    OpenPanel();
    RunFor(60);
    TapTop("OK");
    EXPECT_FALSE(ChatPanel::IsOpenMaximum());
}

} // namespace Kel
