/*
 * Checks how the UI finds its pictures, texts, templates and materials, and what it does when one
 * is missing or listed twice. Most tests build a small tree of nodes from markup, change it
 * through its components and look at what it then shows. The language is shared state: the test
 * that changes it sets it back to English at its end.
 */
#include "game/GameTest.h"

#include "engine/scene/SortingGroup.h"
#include "game/ui/assets/AssetLists.h"
#include "game/ui/assets/LocalizeImage.h"
#include "game/ui/assets/LocalizeText.h"
#include "game/ui/layered/SpriteMaterialLookup.h"

namespace Kel {

namespace {

using AssetsTest = GameTest;

TEST_F(AssetsTest, ListsAnswerByNameAndByPosition)
{
    SpriteData sprites;
    // Two sprites share a name, and the first one answers for it. Both keep their positions, 0 and
    // 1, so -1 and 2 find nothing. Names are matched with their case.
    sprites.Add("coin", Sprite::Find("icons/gold"));
    sprites.Add("coin", Sprite::Find("icons/ruby"));
    EXPECT_EQ(sprites.GetSprite("coin").Name(), "icons/gold");
    EXPECT_FALSE(sprites.GetSprite(-1) || sprites.GetSprite(2) || sprites.GetSprite("Coin"));

    Node& shelf = Build(R"(<node class="GameObjectData"><image name="a"/><node name="b"/></node>)");
    GameObjectData& templates = shelf.As<GameObjectData>();
    // A child without the wanted component gives null, as the plain node at position 1 does for an
    // image. A position past the end or an unknown name throws instead.
    EXPECT_TRUE(templates.Get<Image>("a") && !templates.Get<Image>(1) && !templates.ContainsKey("c"));
    EXPECT_ANY_THROW(templates.Get(2));
    EXPECT_ANY_THROW(templates.Get<Image>("c"));

    // The repeat makes two children of one name, and asking for it throws rather than picking one
    // of them.
    Node& twins = Build(R"(<node class="GameObjectData"><node name="a" repeat="2"/></node>)");
    EXPECT_ANY_THROW(twins.As<GameObjectData>().Get("a"));
}

TEST_F(AssetsTest, APictureFallsBackToEnglishOrStaysAsItIs)
{
    Node& root =
        Build(R"(<canvas><image name="Both" class="LocalizeImage" sprites="Korean:icons/ruby English:icons/gold"/>
        <image name="Korean" class="LocalizeImage" sprite="icons/star" sprites="Korean:icons/ruby"/></canvas>)");
    // Thai has no picture here, so the second language given, English, supplies it. The other
    // image lists Korean alone and keeps the sprite it was built with.
    EXPECT_EQ(root.Get("Both").As<LocalizeImage>().GetSprite(eLanguage::Thai, eLanguage::English).Name(), "icons/gold");
    EXPECT_EQ(root.Get("Both").As<Image>().GetSprite().Name(), "icons/gold");
    EXPECT_EQ(root.Get("Korean").As<Image>().GetSprite().Name(), "icons/star");
}

// Id 0 or below names no text: the label goes on showing what it shows, in every language.
TEST_F(AssetsTest, ALabelWithoutATextIdKeepsWhatItShows)
{
    constexpr int TEXT_DAYS_HOURS = 44;
    Node& root = Build(R"(<canvas><text name="Layout" literal="Lv." text="0"/>
        <text name="Bound" class="LocalizeText" literal="x3"/><text name="Named" text="44"/></canvas>)");
    const auto shown = [&](std::string_view _path) { return root.Get(_path).As<Text>().Get(); };
    root.Get("Bound").As<LocalizeText>().SetID(-5);
    // Taking the id away leaves the English text standing, and the change to Korean below must not
    // touch it.
    root.Get("Named").As<Text>().SetTextId(0);
    const std::string english = Localize::Get(TEXT_DAYS_HOURS);

    Localize::Refresh(eLanguage::Korean);
    EXPECT_EQ(shown("Layout"), "Lv.");
    EXPECT_EQ(shown("Bound"), "x3");
    EXPECT_EQ(shown("Named"), english);
    // A real id binds the label again and shows its text at once, in the language now set.
    root.Get("Bound").As<LocalizeText>().SetID(TEXT_DAYS_HOURS);
    EXPECT_EQ(shown("Bound"), Localize::Get(TEXT_DAYS_HOURS));
    EXPECT_NE(shown("Bound"), english);
    Localize::Refresh(eLanguage::English);
}

TEST_F(AssetsTest, ALayeredSpriteDressesTintsAndSortsItsParts)
{
    Node& root = Build(R"(<node class="VelaSprite">
        <sprite name="Body" class="VelaSpriteImage" part="body" image="0" part-color="#ffff00"/>
        <sprite name="Glow" class="VelaSpriteImage" part="glow" image="0" material="additive"/>
        <image name="Hat" class="VelaSpriteImage" part="hat" image="0"/></node>)");
    const Sprite gold = Sprite::Find("icons/gold");
    // Costume b is listed before a, so the default must be the first one listed and not the first
    // by name.
    const SpriteImageLookup lookup({{"knight", "hat", "b", "0", gold}, {"knight", "hat", "a", "0", gold}});
    EXPECT_EQ(lookup.GetDefaultCosID("knight", "hat"), "b");
    EXPECT_FALSE(lookup.GetDefaultCosID("knight", "boot") || lookup.GetSprite("mage", "hat", "a", "0"));
    // The costume "__NONE__" takes the part off by disabling its image. Putting on a, the first of
    // the two, enables it.
    for (const char* costume : {"a", "__NONE__"}) {
        root.Get("Hat").As<VelaSpriteImage>().SetPartCos(lookup.GetResSetImageInfo("knight"), {{"hat", costume}});
        EXPECT_EQ(root.Get("Hat").As<Image>().IsEnabled(), costume[0] == 'a');
    }

    Step();
    root.As<VelaSprite>().SetPartColor(Color::FromHex(0x00ffff));
    root.As<VelaSprite>().SetMaterial(eMaterial::flash);
    // The part's own colour is multiplied with the tint, channel by channel: yellow ffff00 and
    // cyan 00ffff share just the green, 00ff00.
    EXPECT_EQ(root.Get("Body").As<SpriteRenderer>().GetColor(), Color::FromHex(0x00ff00));
    EXPECT_EQ(root.Get("Body").GetMaterial(), eMaterial::flash);
    // A part that names its own material keeps it when the whole sprite gets another. The body
    // names none and takes the flash.
    EXPECT_EQ(root.Get("Glow").GetMaterial(), eMaterial::additive);
    // The glow is the second part, and its sorting order counts from 0.
    EXPECT_EQ(root.Get("Glow").As<SortingGroup>().GetOrder(), 1);
}

TEST_F(AssetsTest, BlendModesIgnoreCaseAndMayHaveOnlyOneMaterial)
{
    using enum VelaSprite::Const::BlendModes;
    EXPECT_EQ(VelaSprite::Const::GetBlendModeFromVelaSprite("LinearDodge"), Additive);
    EXPECT_EQ(VelaSprite::Const::GetBlendModeFromVelaSprite(""), Alpha);
    // An empty name means Alpha, but a name that is not known throws and does not fall back to it.
    EXPECT_ANY_THROW(VelaSprite::Const::GetBlendModeFromVelaSprite("screen"));
    // Listing a mode twice does no harm until the first query, which throws even though it asks
    // for another mode.
    const SpriteMaterialLookup twice{{{Additive, eMaterial::additive}, {Additive, eMaterial::normal}}};
    EXPECT_ANY_THROW(twice.HasMaterial(Alpha));

    // The index is made at the first query and kept: a material listed later is not looked at.
    SpriteMaterialLookup lookup{{{Alpha, eMaterial::normal}}};
    EXPECT_FALSE(lookup.HasMaterial(Additive));
    lookup.materials.push_back({Additive, eMaterial::additive});
    EXPECT_FALSE(lookup.HasMaterial(Additive));
    EXPECT_EQ(lookup.GetMaterial(Alpha), eMaterial::normal);
}

} // namespace

} // namespace Kel
