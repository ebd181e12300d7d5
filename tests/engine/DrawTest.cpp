#include "engine/EngineTest.h"

#include "engine/draw/Rasterizer.h"

namespace Kel {

namespace {

struct DrawTest : EngineTest {
    DrawList list;
    Bitmap picture;

    void Draw()
    {
        picture = Bitmap(720, 1280);
        list.Begin(Screen::Size(), 1);
        Scene::Draw(list);
        Rasterize(list, picture);
    }

    /// From the screen's centre, y up.
    int ColorAt(int _x, int _y) const
    {
        const Pixel& pixel = picture.At(360 + _x, 640 - _y);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }
};

TEST_F(DrawTest, OrderClippingAndMaterialsShowInThePictureWithinOneDrawCall)
{
    Build(R"(<canvas>
        <canvas order="2"><fill size="20" color="#ffffff"/></canvas>
        <node size="200" clip="true">
          <fill size="400" rotation="30" color="#ff0000"/>
          <fill size="20" y="50" color="#00ff00" material="additive"/>
          <node tint="#0000ff"><fill size="20" y="-50" color="#ffffff"/></node>
        </node>
        <text y="300" style="heading" literal="Kel 켈"/><image y="-300" sprite="icons/gold"/></canvas>)");
    Draw();
    EXPECT_EQ(ColorAt(0, 0), 0xffffff);
    EXPECT_EQ(ColorAt(97, 97), 0xff0000);
    EXPECT_EQ(ColorAt(103, 0), 0);
    EXPECT_EQ(ColorAt(0, 50), 0xffff00);
    EXPECT_EQ(ColorAt(0, -50), 0x0000ff);
    EXPECT_NE(ColorAt(0, -300), 0);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawTest, AnAtlasThatGrowsTooLargeStartsAfreshAndDrawsTheSame)
{
    Build(R"(<canvas><image sprite="icons/gold"/><text y="100" font-size="60" literal="Kel"/></canvas>)");
    Draw();
    const Bitmap before = picture;

    for (int page = 0; page < 8; ++page)
        Atlas::Add(Bitmap(1500, 1500));
    Draw();
    EXPECT_EQ(Atlas::Pages().size(), 1u);
    EXPECT_EQ(std::memcmp(&before.At(0, 0), &picture.At(0, 0), picture.Pixels().size() * sizeof(Pixel)), 0);
}

TEST_F(DrawTest, AFrameSplitBetweenPagesIsPackedAfreshOntoOneAndDrawsTheSame)
{
    Node& first = Build(R"(<canvas><image sprite="icons/gold" size="40"/></canvas>)");
    Draw();
    // The pages for small pictures have no height left for a shelf, so a larger picture starts another page.
    for (const size_t pages = Atlas::Pages().size(); Atlas::Pages().size() == pages;)
        Atlas::Add(Bitmap(8, 8));
    first.DestroyNow();

    Build(R"(<canvas><grid columns="6" cell="100 100" size="fill">
        <node repeat="15" size="100"><image sprite="icons/gold" size="40"/><image sprite="icons/diamond" size="300"/></node>
      </grid></canvas>)");
    ASSERT_LE(Atlas::Pages().size(), 4u);
    Draw();
    ASSERT_GT(list.Batches().size(), 24u);
    Bitmap before = picture;

    Draw();
    Draw();
    EXPECT_EQ(list.Batches().size(), 1u);
    // Texture coordinates elsewhere on a page round a little differently.
    int difference = 0;
    for (size_t i = 0; i < picture.Pixels().size(); ++i)
        for (uint8_t Pixel::*channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
            difference = std::max(difference, std::abs(picture.Pixels()[i].*channel - before.Pixels()[i].*channel));
    EXPECT_LE(difference, 1);
}

TEST(Screen, OneSideIsTheDesignsAndTheOtherAtLeastThat)
{
    EXPECT_EQ(Screen::FitDesign({1080, 2400}), (Vec2{720, 1600}));
    EXPECT_EQ(Screen::FitDesign({1536, 2048}), (Vec2{960, 1280}));
    EXPECT_EQ(Screen::FitDesign({360, 640}), (Vec2{720, 1280}));
}

} // namespace

} // namespace Kel
