/*
 * Puts mails, coupons and notices into the service as its operator would, then fetches and claims
 * them through the game's own popups and network calls. A test arms a lost reply before the
 * request it should hit, and runs frames afterwards so that answers can arrive. What counts is the
 * end state: the items held, the entries listed, the links opened and the callbacks run.
 */
#include "engine/device/Platform.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/online/SocialTest.h"
#include "game/online/mail/PopupMailbox.h"
#include "game/online/notices/PopupNotice.h"
#include "game/online/notices/PopupNoticeDetail.h"
#include "game/online/ranking/Ranking.h"

namespace Kel {

class MailTest : public SocialTest {
protected:
    void Mail(std::string _item) { Operate().SendMail({.title = "Gift", .items = {std::move(_item)}}); }
};

// Ten of the twelve mails are listed at first, and the claims then run with one lost reply for a
// single mail and one for all of them.
TEST_F(MailTest, EachMailPaysOnceEvenWhenAReplyIsLost)
{
    for (int mail = 0; mail < 12; ++mail)
        Mail("dia:10");
    PopupMailbox::CheckShow();
    RunFor(1);
    EXPECT_EQ(Network().GetPostItems().size(), 10u);

    m_server.LoseReply(Protocol::Op::RECEIVE_MAIL);
    m_server.LoseReply(Protocol::Op::RECEIVE_ALL_MAIL);
    TapTop("Mail1/Receive");
    EXPECT_EQ(Item::Get(eItemType::dia), 10);
    TapTop("OK");
    TapTop("ClaimAll");
    TapTop("OK");
    // 12 mails of 10 make 120, so the two beyond the listed ten are claimed as well. A mail paid
    // twice would give 130.
    EXPECT_EQ(Item::Get(eItemType::dia), 120);
    EXPECT_TRUE(Top().GetNode().Get("ClaimAllCover").IsActiveSelf());
}

TEST_F(MailTest, WhatTheServerHandedOutIsGrantedAfterTheMailboxHasGone)
{
    Mail("ruby:7");
    PopupMailbox::CheckShow();
    RunFor(1);
    // Called directly, because TapTop would run half a second of frames after the tap. Here no
    // frame runs between the claim and the destruction of the popup, so the grant cannot depend on
    // the mailbox.
    dynamic_cast<PopupMailbox&>(Top()).ClickReceiveAll();
    Top().GetNode().DestroyNow();
    RunFor(1);
    EXPECT_EQ(Item::Get(eItemType::ruby), 7);
}

TEST_F(MailTest, ACouponPaysOnceAndThenIsRefused)
{
    Operate().AddCoupon({.code = "MOON", .items = {"dia:5", "101:2"}});
    std::vector<ItemData> paid;
    m_server.LoseReply(Protocol::Op::REDEEM_COUPON);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The callback appends, so a coupon paid on both attempts would leave four entries instead
        // of two. The code "101:2" comes back as an equip entry, while "dia:5" keeps its type
        // name.
        Network().UseCoupon(
            "MOON", [&](const std::vector<ItemData>& _items) { paid.insert(paid.end(), _items.begin(), _items.end()); },
            nullptr);
        RunFor(1);
    }
    EXPECT_THAT(paid, testing::ElementsAre(ItemData(eItemType::dia, 5), ItemData(eItemType::equip, 101, 2)));
    EXPECT_TRUE(Popup::IsShowing());
}

TEST_F(MailTest, EntriesThatCannotBeGrantedAreSkipped)
{
    // The bad entries cover counts that are text, zero or too large, ids that cannot be granted, a
    // missing item and a bare number. The good one stands last, which shows that reading goes on
    // past them, and its 1.5e3 becomes 1500.
    const Json entries = Json::Parse(R"([
        {"item":{"item_id":"dia"},"itemCount":"lots"}, {"item":{"item_id":"dia"},"itemCount":"1e999999999"},
        {"item":{"item_id":"dia"},"itemCount":"0"}, {"item":{"item_id":"relic"},"itemCount":"1"},
        {"item":{"item_id":"pony"},"itemCount":"1"}, {"item":{"equip_id":"9999"},"itemCount":"1"},
        {"item":{"equip_id":"101"},"itemCount":"1e30"}, {"itemCount":"1"}, 7,
        {"item":{"item_id":"gold"},"itemCount":"1.5e3"}])");
    EXPECT_THAT(PostItem::ReadItems(entries), testing::ElementsAre(ItemData(eItemType::gold, 1500)));
}

TEST_F(MailTest, TheRankingMailReadsInThePlayersLanguage)
{
    Ranking::UploadData(true, eRankingType::ghost_tomb, 4321, {}, nullptr, nullptr);
    RunFor(1);
    EXPECT_EQ(Operate().Settle(), 1);
    // The language changes only after the settlement, so the Korean text cannot have been fixed
    // when the mail was made.
    Localize::Refresh(eLanguage::Korean);
    Network().GetPostList([] {}, [] {});
    RunFor(1);

    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(Network().GetPostItems().size(), 1u);
    const PostItem& mail = Network().GetPostItems().front();
    EXPECT_EQ(mail.title, "망령의 무덤 랭킹");
    EXPECT_EQ(mail.content, "오늘의 최종 순위는 1위입니다.");
    Localize::Refresh(eLanguage::English);
}

TEST_F(MailTest, NoticesComeInPagesBeforeEventsAndLinkOnlyToWhatTheDesktopOpens)
{
    // The event is published first and still comes last: the 25 notices take places 1 to 25, which
    // leaves it Notice26.
    Operate().PublishNotice({.isEvent = true, .title = "Event", .content = "Soon", .linkUrl = "https://example.org/"});
    for (int notice = 0; notice < 25; ++notice)
        Operate().PublishNotice({.title = "Notice", .content = "Text"});
    PopupNotice::CheckShow(true, nullptr);
    RunFor(1);
    EXPECT_EQ(Top().GetNode().Get("Notice26/Name").As<Text>().Get(), "Event");
    EXPECT_FALSE(User::Instance().is_show_notice_popup);

    const std::pair<std::string, bool> links[] = {{"https://example.org/", true},
                                                  {"mailto:events@example.org", true},
                                                  {"file:///etc/passwd", false},
                                                  {"https://example.org/a b", false},
                                                  {"", false}};
    // Static, so that the opener can write to it without a capture and it outlives this function.
    static std::string opened;
    Platform::SetUrlOpener([](const std::string& _url) { opened = _url; });
    for (const auto& [link, hasButton] : links) {
        PopupNoticeDetail& detail = Popup::Make<PopupNoticeDetail>();
        detail.Show(NetAnnouncement(Json::Object().Set("linkUrl", link)));
        EXPECT_EQ(detail.GetNode().Get("Link").IsActiveSelf(), hasButton) << link;
        opened.clear();
        // Clicked even where the button is hidden, so the handler itself has to refuse the link.
        detail.ClickNext();
        EXPECT_EQ(opened, hasButton ? link : "");
    }
}

TEST_F(MailTest, AFailedFetchOfNoticesStillLetsTheCallerGoOn)
{
    int closed = 0;
    m_server.LoseReply(Protocol::Op::LIST_EVENTS);
    // Counts its calls, so a callback run twice fails as surely as one never run.
    PopupNotice::CheckShow(true, [&] { ++closed; });
    RunFor(1);
    EXPECT_EQ(closed, 1);
}

} // namespace Kel
