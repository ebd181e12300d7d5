/*
 * Changes the window, the safe area and the language and checks that cameras, panels, bars and
 * glyphs adapt. The expected sizes rest on a design height of 1280, which is 6.4 as a camera's
 * half height.
 */
#include "game/GameTest.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Camera.h"
#include "game/ui/screen/FontMgr.h"
#include "game/ui/screen/SafeAreaPanel.h"

namespace Kel {

namespace {

using ScreenFitTest = GameTest;

TEST_F(ScreenFitTest, CamerasPanelsAndSpritesFollowTheWindow)
{
    Node& root = Build(R"(<node>
        <camera name="Plain" class="CameraResolution"><sprite name="Veil" class="SpriteScreenStretch" sprite="ui/box"/></camera>
        <camera name="Wide" class="CameraSizeFitter"/>
        <canvas class="UIRescaler"><node name="Panel" size="720 1280"/></canvas></node>)");
    Step();
    Screen::SetSize({720, 1600});
    Step();
    // 1600 is 1.25 times the design height, so the half height grows from 6.4 to 8, and the
    // panel's scale below is the same 1.25.
    EXPECT_FLOAT_EQ(root.Get("Plain").As<Camera>().GetOrthographicSize(), 8);
    // This camera keeps a width of 1.5 times its design height in view. At 720 by 1600 its half
    // height rises to about 21.3, while 2560 by 1280 is wider than 1.5 and leaves it at 6.4.
    EXPECT_FLOAT_EQ(root.Get("Wide").As<Camera>().GetOrthographicSize(), 6.4f * 1.5f * 1600 / 720);
    EXPECT_FLOAT_EQ(root.Get("Panel").GetScale().x, 1.25f);
    EXPECT_NEAR(root.Get("Veil").GetScale().y * Sprite::Find("ui/box").Size().y, 1600, 1.1);

    Screen::SetSize({2560, 1280});
    Step();
    EXPECT_FLOAT_EQ(root.Get("Wide").As<Camera>().GetOrthographicSize(), 6.4f);
}

TEST_F(ScreenFitTest, BarsCoverWhatIsOutsideTheSafeArea)
{
    Node& root = Build(R"(<canvas class="SafeAreaPanel"><node name="Panel"/>
        <node name="TopBar" at="top" h="9"/><node name="BottomBar" at="bottom" h="9"/></canvas>)");
    EXPECT_EQ(root.Get("TopBar").GetHeight(), 0);
    // The two points are opposite corners, not a corner and a size: 1200 - 40 leaves 1160 for the
    // panel, 1280 - 1200 = 80 for the top bar and 40 for the bottom one.
    root.As<SafeAreaPanel>().ResetBound({{0, 40}, {720, 1200}});
    EXPECT_NEAR(root.Get("Panel").GetHeight(), 1160, 0.01);
    EXPECT_EQ(root.Get("TopBar").GetHeight(), 80);
    EXPECT_EQ(root.Get("BottomBar").GetHeight(), 40);
}

TEST_F(ScreenFitTest, SharedCharactersTakeTheFormsOfTheLanguageAndEveryScriptStaysReadable)
{
    std::set<int> faces;
    for (const eLanguage language : Localize::ARR_LANGUAGE) {
        FontMgr::Refresh(language);
        faces.insert(Fonts::GetGlyph(eFont::body, "骨").face);
        for (const char* letter : {"켈", "ケ", "ก", "简", "體", "ñ"})
            EXPECT_FALSE(Fonts::GetGlyph(eFont::heading, letter).isMissing) << letter;
    }
    EXPECT_EQ(faces.size(), 4u);
    // Puts the language back, so that the last one in the loop does not stay in force.
    FontMgr::Refresh(eLanguage::English);
}

} // namespace

} // namespace Kel
