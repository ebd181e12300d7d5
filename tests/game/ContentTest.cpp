/*
 * Walks the lists of layouts, rigs and effects that the content itself gives, and builds, steps
 * and draws each entry, failing on an exception or a logged error. Sounds have no such list here,
 * so numbered families are spelled out with their counts and each clip is looked up by name. The
 * asserts on the lists come first, because a loop over an empty list would pass without testing
 * anything.
 */
#include "game/GameTest.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/draw/DrawList.h"
#include "engine/records/Format.h"
#include "game/core/SndMgr.h"

namespace Kel {

namespace {

/// Whatever is added to the content is covered by these without a test of its own.
struct ContentTest : GameTest {
    void ExpectToShow(const std::string& _xml, int _frames = 1)
    {
        // The trace puts the XML into each failure below, since the callers loop over many names.
        // The node is destroyed inside the guarded block, so a throw from its teardown counts too.
        SCOPED_TRACE(_xml);
        EXPECT_NO_THROW({
            Node& node = Build(_xml);
            Step(_frames);
            m_list.Begin(Screen::Size(), 0.25f);
            Scene::Draw(m_list);
            node.DestroyNow();
        });
        // Taken once for each piece of content, so an error is blamed on the one that raised it.
        EXPECT_EQ(TakeErrors(), 0);
    }

    DrawList m_list;
};

TEST_F(ContentTest, EveryLayoutBuildsAndBindsItsNames)
{
    ASSERT_THAT(Layout::List(), testing::Contains("Popup/PopupOK"));
    // The layouts are built under a hidden parent and destroyed at once, without a step or a draw.
    Node& shelf = Build(R"(<canvas hidden="true"/>)");
    for (const std::string& path : Layout::List()) {
        EXPECT_NO_THROW(Layout::Instantiate(path, &shelf).DestroyNow()) << path;
        EXPECT_EQ(TakeErrors(), 0) << path;
    }
}

TEST_F(ContentTest, EveryRigAndEffectPlaysAndDraws)
{
    ASSERT_FALSE(FigureLibrary::ListRigs().empty() || FigureLibrary::ListEffects().empty());
    for (const std::string& rig : FigureLibrary::ListRigs())
        ExpectToShow(Format(R"(<canvas><figure rig="{0}"/></canvas>)", rig));
    // Effects get ten frames before the draw, rigs only one.
    for (const std::string& effect : FigureLibrary::ListEffects())
        ExpectToShow(Format(R"(<canvas><effect play="{0}"/></canvas>)", effect), 10);
}

TEST_F(ContentTest, EverySoundThatIsDrawnByNumberExistsAndEveryTuneLasts)
{
    // The count is the highest number, and numbering starts at 1: {0:D3} with 4 asks for
    // VOX_ATTACK_001 to VOX_ATTACK_004.
    const std::pair<const char*, int> families[] = {{"SFX/VOX_ATTACK_{0:D3}", 4},
                                                    {"SFX/VOX_SKILL_{0:D2}", 7},
                                                    {"SFX/SFX_HIT_SICKLE_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_CLAW_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_HAMMER_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_WING_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_ARROW_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_PLAYER_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_ONE_CRITICAL_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_SWORD_CRITICAL_{0:D2}", 3},
                                                    {"SFX/SFX_HIT_BLUNT_CRITICAL_{0:D2}", 3},
                                                    {"SFX/SFX_MON_DEAD_{0:D2}", 3},
                                                    {"SFX/SFX_W{0}_Change", 5},
                                                    {"SFX/SFX_UI_GOTCHA_STAR_{0:D2}", 3},
                                                    {"SFX/SFX_UI_BOOST_{0:D2}", 5},
                                                    {"BGM/BGM_MAIN_{0:D2}", 6},
                                                    {"BGM/BGM_D{0}", 7}};
    for (const auto& [pattern, count] : families) {
        for (int number = 1; number <= count; ++number) {
            const std::string name = Format(pattern, number);
            const auto clip = SndMgr::Instance().GetResClip("Sound/" + name);
            // A missing clip counts as length 0 and so fails either bound: 30 for music, 0.03 for
            // other sounds.
            EXPECT_GT(clip ? clip->Length() : 0, name.starts_with("BGM") ? 30 : 0.03) << name;
        }
    }
}

} // namespace

} // namespace Kel
