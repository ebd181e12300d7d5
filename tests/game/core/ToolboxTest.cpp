/*
 * Checks the small helpers the game builds on: the table reader, sums of series, plane geometry,
 * curves, time texts and the choice of language from a locale name. The tests share no state, and
 * each compares a helper with a result worked out by hand or by a second route. Many cases sit at
 * a boundary, where a form, a unit or a meaning changes.
 */
#include "game/GameTest.h"
#include "game/core/Language.h"
#include "game/core/Math.h"
#include "game/core/Util.h"
#include "game/data/CSVReader.h"

namespace Kel {
namespace {

using testing::ElementsAre;

struct Row {
    int id = 0;
    std::string name;
    std::vector<int> list;
    // Lists the members that CSVReader may fill; they are matched by the names in the header, so
    // the columns can come in another order, as in the table below.
    KEL_FIELDS(id, name, list)
};

TEST(Toolbox, TablesAreReadByTheirHeaderAndAMistakeNamesItsLine)
{
    // The 1 skips the line in front of the header. Quotes keep a comma inside a cell, a written \n
    // becomes a real line break, and an empty list cell gives an empty vector.
    const std::vector<Row> rows =
        CSVReader::MakeList<Row>("about\r\nname,id,list\r\n\"a, b\",7,\"1,2\"\r\nc\\nd,8,\r\n", 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(rows[0].name, "a, b");
    EXPECT_THAT(rows[0].list, ElementsAre(1, 2));
    EXPECT_EQ(rows[1].name, "c\nd");
    EXPECT_TRUE(rows[1].list.empty());

    // The bad cell x is on the third line with the header counted as the first, and the message
    // must contain that number.
    EXPECT_THAT([] { CSVReader::MakeList<Row>("id\n1\nx\n", 0); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("3")));
}

TEST(Toolbox, SeriesEqualTheSumOfTheirTerms)
{
    // The arguments are the first term, the step and the number of terms; for the geometric series
    // the step is a factor.
    EXPECT_EQ(Math::ArithmeticSequenceSum(3, 4, 5), 3 + 7 + 11 + 15 + 19);
    EXPECT_EQ(Math::GeometricSequenceSum(3, 2, 5), 3 + 6 + 12 + 24 + 48);
    // 10 + 15 + 22.5 + 33.75 is truncated once, not term by term.
    EXPECT_EQ(Math::GeometricSequenceSumEx(10, 150, 100, 4), 81);
}

TEST(Toolbox, SegmentsCrossInThePlaneAndCarryTheDepthOfTheFirst)
{
    // The point starts with values that no result has, so both writing a crossing and clearing it
    // can be noticed.
    Vec3 crossing{9, 9, 9};
    EXPECT_TRUE(Math::IsLineCross({0, 0, 2}, {4, 4, 6}, {0, 4, 0}, {4, 0, 0}, crossing));
    // The lines meet at x = y = 2, halfway along the first segment, so the depth is halfway
    // between 2 and 6. The second segment's depth of 0 plays no part.
    EXPECT_EQ(crossing, (Vec3{2, 2, 4}));
    // Parallel, or crossing beyond the end of one: no crossing, and the out point is cleared.
    EXPECT_FALSE(Math::IsLineCross({0, 0, 2}, {4, 4, 6}, {1, 0, 0}, {5, 4, 0}, crossing));
    EXPECT_EQ(crossing, Vec3{});
    // The first segment now ends at (1, 1), short of the meeting point (2, 2).
    EXPECT_FALSE(Math::IsLineCross({0, 0, 2}, {1, 1, 6}, {0, 4, 0}, {4, 0, 0}, crossing));
}

TEST(Toolbox, ABezierOfManyPointsStaysAmongThem)
{
    const Vec2 p0{0, 0}, p1{0, 8}, p2{8, 8}, p3{8, 0};
    // The ends 0 and 1 are included, since there the curve must hit its first and last point.
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const Vec2 cubic = Math::GetBezierPoint(p0, p1, p2, p3, t);
        const Vec2 listed = Math::GetBezierPoint({p0, p1, p2, p3}, t);
        EXPECT_NEAR(listed.x, cubic.x, 1e-5) << t;
        EXPECT_NEAR(listed.y, cubic.y, 1e-5) << t;
    }
    // From five points on, the middle weights are the binomial coefficients: a curve of equal points is that point.
    const Vec2 still = Math::GetBezierPoint(std::vector(5, Vec2{3, 4}), 0.5f);
    // At 0.5 the five weights are 1, 4, 6, 4 and 1 sixteenths, which add up to 1; a wrong middle
    // weight would move the point.
    EXPECT_NEAR(still.x, 3, 1e-5);
    EXPECT_NEAR(still.y, 4, 1e-5);
}

TEST(Toolbox, TimeTextsChangeTheirFormAtAMinuteAndAnHour)
{
    EXPECT_EQ(Util::SecToStr(3599), "59:59");
    EXPECT_EQ(Util::SecToStr(3600), "01:00:00");
    // This form has no hours, so the minutes run past 59: 62 * 60 + 5 = 3725.
    EXPECT_EQ(Util::SecToStrMinSec(3725), "62:05");
    EXPECT_EQ(Util::SecToStrEx(45), "45s");
    EXPECT_EQ(Util::SecToStrEx(125), "2m 5s");
    // Two units at most are shown, so the remaining 5 seconds are left out.
    EXPECT_EQ(Util::SecToStrEx(3725), "1h 2m");
    // The input counts hundredths of a second: 5999 is 59.99 seconds, and 12345 is 123.45 seconds,
    // or 2:03.45.
    EXPECT_EQ(Util::MillSecToStrLimitMin(5999), "59.99");
    EXPECT_EQ(Util::MillSecToStrLimitMin(12345), "2:03.45");
}

TEST(Toolbox, LocalesNameTheLanguageOrNone)
{
    using enum eLanguage;
    // For Chinese a written script decides first, so zh_Hans_HK is simplified despite its region.
    // Without one, TW, HK and MO mean traditional, and other regions or none mean simplified. The
    // separator may be a dash, an underscore or absent, and the script may be in lower case. An
    // unsupported language, the C locale and an empty name give no language, not a default.
    const std::pair<std::string_view, std::optional<eLanguage>> cases[] = {{"ko_KR.UTF-8", Korean},
                                                                           {"en", English},
                                                                           {"en_GB", English},
                                                                           {"zh_TW", ChineseTraditional},
                                                                           {"zh_CN", ChineseSimplified},
                                                                           {"zh_HK.UTF-8", ChineseTraditional},
                                                                           {"zh-MO", ChineseTraditional},
                                                                           {"zh-TW", ChineseTraditional},
                                                                           {"zhTW", ChineseTraditional},
                                                                           {"zh-Hant", ChineseTraditional},
                                                                           {"zh_Hant_TW", ChineseTraditional},
                                                                           {"zh-hant-HK", ChineseTraditional},
                                                                           {"zh-Hant-SG", ChineseTraditional},
                                                                           {"zh-Hans", ChineseSimplified},
                                                                           {"zh_Hans_HK", ChineseSimplified},
                                                                           {"zh_SG", ChineseSimplified},
                                                                           {"zh", ChineseSimplified},
                                                                           {"in_ID", Indonesian},
                                                                           {"th", Thai},
                                                                           {"fr_FR", std::nullopt},
                                                                           {"C.UTF-8", std::nullopt},
                                                                           {"", std::nullopt}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(FindLanguage(locale), language) << locale;
}

} // namespace
} // namespace Kel
