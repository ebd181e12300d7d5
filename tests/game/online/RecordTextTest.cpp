/*
 * Fills five kinds of record, some by field and some from JSON, and compares the text of ToString
 * with an exact copy. A changed label, order, separator or line break therefore fails here.
 */
#include "game/online/NetChartItem.h"
#include "game/online/mail/PostItem.h"
#include "game/online/notices/NetNoticeItem.h"
#include "game/online/profiles/NetPlayerInfo.h"

#include <gtest/gtest.h>

namespace Kel {

namespace {

// Twelve past nine on a January morning.
const DateTime MORNING = DateTime::FromDate(2027, 1, 4).AddSeconds(9 * 3600 + 12 * 60 + 5);

TEST(RecordTextTest, EachRecordFromTheServiceReadsFieldByField)
{
    // The two fields left out, chartExplain and old, still print their labels with nothing after
    // them.
    const NetChartItem chart{.isChartUpload = true, .chartName = "ShopEvent_2", .selectedChartFileId = 81};

    PostItem mail{.title = "Gift", .author = "Team", .content = "For you", .nickname = "Me", .inDate = "p-7"};
    mail.expirationDate = MORNING.AddDays(7);
    mail.reservationDate = MORNING;
    mail.sentDate = MORNING;
    // The expected text calls ToString on these items, so only their place and line breaks in the
    // mail are fixed here, not their own format.
    mail.items = {{eItemType::dia, 300}, {eItemType::equip, 101, 2}};

    // The "y" of isPublic reads as true, while the event below has no such key and prints false.
    // Keys missing here, such as linkUrl, print as empty text.
    NetNoticeItem notice(Json::Parse(R"({"title":"Update","content":"New towers","inDate":"n-1","uuid":"u-1",
                                          "isPublic":"y","author":"Team"})"));
    notice.postingDate = MORNING;
    NetEventItem event(Json::Parse(R"({"title":"Festival","content":"Double gold","inDate":"e-1","uuid":"u-2",
                                        "linkUrl":"https://example.org/e","linkButtonName":"Go"})"));
    // The JSON carries no dates, so they are set by hand. Three days after the 4th gives an
    // endDate of the 7th at the same time of day.
    event.postingDate = event.startDate = MORNING;
    event.endDate = MORNING.AddDays(3);

    // The zero costume and the zero equip are there on purpose: they print as "-id : 0" and "-id :
    // 0, lv : 0" rather than being skipped.
    const NetPlayerInfo::Data profile{.lv = 42,
                                      .promotion_id = 3,
                                      .portrait_id = 5,
                                      .photo_frame_id = 2,
                                      .use_weapon_type = 1,
                                      .costume_ids = {7, 0},
                                      .equips = {{101, 3}, {0, 0}}};

    // The texts are made as this table is built, so the records must be complete before it.
    const std::pair<std::string, std::string> cases[] = {
        {chart.ToString(),
         "chartName: ShopEvent_2\nchartExplain: \nisChartUpload: true\nselectedChartFileId: 81\nold: \n"},
        {mail.ToString(),
         "Gift / Team / For you / 2027-01-11 09:12:05 / 2027-01-04 09:12:05 / 2027-01-04 09:12:05 / Me / "
         "p-7\nItemList : \n" +
             mail.items[0].ToString() + "\n" + mail.items[1].ToString() + "\n"},
        {notice.ToString(),
         "title : Update\ncontents : New towers\npostingDate : 2027-01-04 09:12:05\nimageKey : \ninDate : "
         "n-1\nuuid : u-1\nlinkUrl : \nisPublic : true\nlinkButtonName : \nauthor : Team"},
        {event.ToString(),
         "uuid : u-2\ncontent : Double gold\ncontentImageKey : \npopUpImageKey : \npostingDate : "
         "2027-01-04 09:12:05\nstartDate : 2027-01-04 09:12:05\nendDate : 2027-01-07 09:12:05\ninDate : "
         "e-1\nlinkUrl : https://example.org/e\nauthor : \nisPublic : false\nlinkButtonName : Go\ntitle : "
         "Festival"},
        {profile.ToString(), "lv : 42\npromotion_id : 3\nportrait_id : 5\nphoto_frame_id : 2\nuse_weapon_type : "
                             "1\ncostume_ids\n-id : 7\n-id : 0\n\nequips\n-id : 101, lv : 3\n-id : 0, lv : 0\n\n"},
    };
    // EXPECT_EQ does not stop the loop, so one run shows the mismatches of all five records.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

} // namespace

} // namespace Kel
