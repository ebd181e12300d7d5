/*
 * Puts single widgets on a bare canvas, sets them and reads back their texts, sprites, positions
 * and fill. Most changes are read at once, without a frame in between, so the widgets have to
 * update within the call. Only the fills need time to pass.
 */
#include "engine/records/Format.h"
#include "game/GameTest.h"
#include "game/data/Item.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/widgets/ButtonGoods.h"
#include "game/ui/widgets/CoolTimer.h"
#include "game/ui/widgets/GradeStar.h"
#include "game/ui/widgets/ImgNum.h"
#include "game/ui/widgets/ItemCard.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, APriceButtonAndAWalletFollowTheGoodsOfTheirKind)
{
    Node& root = Build(R"(<canvas><button-goods name="Buy"/><wallet name="Wallet" item="dia"/></canvas>)");
    ButtonGoods& button = root.Get("Buy").As<ButtonGoods>();
    button.Set(eItemType::dia, 1500);
    EXPECT_EQ(button.GetStatus(), ButtonGoods::eStatus::off);
    // Exactly the price is enough. The button is not set again, so it has to follow the wallet by
    // itself, as the wallet's label does.
    Item::Add("", eItemType::dia, 1500);
    EXPECT_EQ(button.GetStatus(), ButtonGoods::eStatus::on);
    EXPECT_EQ(root.Get("Wallet/Count").As<Text>().Get(), "1,500");

    // A status set by hand to max is not undone when the goods change, although the player can
    // still pay.
    button.SetStatus(ButtonGoods::eStatus::max);
    Item::Add("", eItemType::dia, 1);
    EXPECT_EQ(button.GetStatus(), ButtonGoods::eStatus::max);
}

TEST_F(WidgetsTest, ACardShortensOnlyHugeAmountsAndCountsNoChests)
{
    Node& card = Build(R"(<canvas><item-card name="Card"/></canvas>)").Get("Card");
    // Seven digits are still written out and ten are shortened. The rest is cut off, not rounded
    // up: 1.2345 becomes 1.23.
    const std::pair<ItemData, std::string> cases[] = {{{eItemType::gold, 1234567}, "1,234,567"},
                                                      {{eItemType::gold, 1234567890}, "1.23C"},
                                                      {{eItemType::treasure_box, 1}, ""}};
    for (const auto& [item, amount] : cases) {
        card.As<ItemCard>().Set(item);
        EXPECT_EQ(card.Get("Amount").As<Text>().Get(), amount);
    }
}

TEST_F(WidgetsTest, GradeStarsStandAStarApartAndNeedAGrade)
{
    Node& stars = Build(R"(<canvas><grade-star name="Stars" star-size="20"/></canvas>)").Get("Stars");
    GradeStar& row = stars.As<GradeStar>();
    // Gathers the positions of the visible stars among the four nodes, so stars left over from a
    // larger count would appear as extra entries.
    const auto placed = [&] {
        std::vector<float> xs;
        for (int i = 1; i <= 4; ++i)
            if (stars.Get(Format("Star{0}", i)).IsActiveSelf())
                xs.push_back(stars.Get(Format("Star{0}", i)).GetPosition().x);
        return xs;
    };
    // The row is centred with 20 between stars, so the first stands at -10 * (count - 1): -20 for
    // 3 and -30 for 4. With 6 it begins at -50, and the four nodes take the first four places.
    const std::pair<int, std::vector<float>> cases[] = {
        {3, {-20, 0, 20}}, {1, {0}}, {0, {}}, {4, {-30, -10, 10, 30}}, {6, {-50, -30, -10, 10}}};
    for (const auto& [count, xs] : cases) {
        row.Set(ToInt(eRank::hero), count);
        EXPECT_EQ(placed(), xs) << count;
    }
    EXPECT_EQ(stars.Get("Star1").As<Image>().GetSprite(), SpriteTable::GetCardStar(eRank::hero));
    EXPECT_THROW(row.Set(ToInt(eRank::none), 1), std::out_of_range) << "no grade, no star";
}

TEST_F(WidgetsTest, FillsRunInGameTimeAndNotWhileHidden)
{
    Node& root = Build(R"(<canvas><gauge name="Gauge"/><cool-timer name="Timer" hidden="true"/></canvas>)");
    UIGauge& gauge = root.Get("Gauge").As<UIGauge>();
    // The target of 1.7 lies beyond a full gauge, so the fill has to stop at 1.
    gauge.StartAnimFill(1.7f);
    root.Get("Timer").As<CoolTimer>().StartTimer(2);
    RunFor(0.5f);
    EXPECT_EQ(gauge.GetFillAmount(), 1);
    // Half a second of the timer's 2 has passed, which leaves 0.75. The timer was hidden in the
    // layout, so StartTimer alone must be enough to set it going.
    EXPECT_NEAR(root.Get("Timer/Fill").As<Image>().GetFillAmount(), 0.75f, 0.02f);

    // Once hidden, the gauge must not move towards 0, so the fill stays where the first run left
    // it.
    gauge.SetActive(false);
    gauge.StartAnimFill(0);
    RunFor(0.5f);
    EXPECT_EQ(gauge.GetFillAmount(), 1);
}

TEST_F(WidgetsTest, SpriteDigitsGroupAlignAndAreUsedAgain)
{
    Node& node =
        Build(R"(<canvas><ui-img-num name="Number" align="top-right" currency="true"/></canvas>)").Get("Number");
    ImgNum& number = node.As<ImgNum>();
    // A reference, so the checks below see the nodes as they are after each Set.
    const std::vector<Node*>& glyphs = node.Get("Glyphs").GetChildren();
    const Vec2 digit = Sprite::Find("digits/digit-0").Size();

    number.Set(1234567);
    // 1,234,567 has seven digits and two separators, each half a digit wide, which makes 8 digits.
    // Aligned to the top right, the glyphs start that far left and one digit's height down.
    EXPECT_EQ(node.Get("Glyphs").GetPosition(), (Vec2{-8 * digit.x, -digit.y}));
    number.Set(-3);
    // A negative number takes the width of its one digit, with no room for a sign. The nine nodes
    // made for the longer number stay and are only switched off.
    EXPECT_EQ(number.Width(), digit.x);
    EXPECT_EQ(glyphs.size(), 9u);
    EXPECT_FALSE(glyphs[1]->IsActiveSelf());
    EXPECT_THROW(number.Set("1.5A"), std::invalid_argument);
}

} // namespace Kel
