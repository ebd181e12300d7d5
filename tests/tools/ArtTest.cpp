/*
 * Tests the packing of SVG drawings into sprites on real files. The tests write drawings below a
 * temporary source folder, pack them, and compare colours at points in the drawings' own
 * coordinates, whole pictures or error messages. The pictures looked at are those decoded after
 * the latest pack, so a changed drawing shows only once it is packed again.
 */
#include "engine/draw/Bitmap.h"
#include "tools/pack/Packer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>
#include <sstream>

namespace Kel::Pack {

namespace {

using testing::HasSubstr;

/// Drawings 100 square about the origin at one pixel to the unit, in materials whose tones are easy to tell apart.
class Art : public testing::Test {
protected:
    Art()
    {
        WriteFile(m_folders.source / "art/materials.xml", R"(<materials>
            <material name="red" colors="#ff0000 #800000 #ff8080"/>
            <material name="blue" colors="#0000ff #000080 #8080ff"/></materials>)");
    }

    ~Art() override { fs::remove_all(m_root); }

    void Draw(const std::string& _name, std::string_view _body, std::string_view _attributes = {})
    {
        WriteFile(m_folders.source / "art" / (_name + ".svg"),
                  fmt::format("<svg viewBox='-50 -50 100 100' density='1' {}>\n{}</svg>", _attributes, _body));
    }

    void Pack()
    {
        PackArt(m_folders);
        m_pictures.clear();
        std::istringstream index(ReadFile(m_folders.output / "sprites/index.txt"));
        // The first two words of a line are the picture's name and its file, and getline drops the
        // rest. A last line that ended right after the file, without a newline, would make getline
        // fail and so be skipped.
        for (std::string name, file, rest; index >> name >> file && std::getline(index, rest);)
            m_pictures[name] = Bitmap::Decode(ReadFile(m_folders.output / "sprites" / file)).value();
    }

    // Takes -50 to 49 on both axes: (-28, 0) becomes pixel (22, 50). Only an alpha of zero reads
    // as clear; a partly transparent pixel gives its colour without its alpha. A name that was not
    // packed throws.
    std::string ColorAt(const std::string& _name, int _x, int _y) const
    {
        const Pixel pixel = m_pictures.at(_name).At(_x + 50, _y + 50);
        return pixel.a == 0 ? "clear" : fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    // Must stay ahead of m_folders, which is built from it: members are initialised in the order
    // of their declaration.
    const fs::path m_root = TemporaryName(fs::temp_directory_path() / "kel-art");
    const Folders m_folders{m_root / "source", m_root / "output"};
    std::map<std::string, Bitmap> m_pictures;
};

TEST_F(Art, LightComesFromTheUpperRightHoweverAShapeIsPlaced)
{
    for (const char* transform : {"", "rotate(90)", "scale(-1 1)"}) {
        SCOPED_TRACE(transform);
        // Half a square, x from 0 to 30, which the mirror at 0 completes to -30 to 30. None of the
        // transforms changes the area of that square, so the same points must show the same tones
        // each time.
        Draw("a", fmt::format("<path d='M0 -30 H30 V30 H0 Z' mirror='0' material='red' transform='{}'/>", transform));
        Pack();
        EXPECT_EQ(ColorAt("a", 0, 0), "#ff0000");
        EXPECT_EQ(ColorAt("a", -28, 0), "#800000");
        EXPECT_EQ(ColorAt("a", 0, 27), "#800000");
        EXPECT_EQ(ColorAt("a", 29, 0), "#ff8080");
        EXPECT_EQ(ColorAt("a", 31, 0), "#150c26");
    }
}

TEST_F(Art, MarkingsAreCutToTheirShapeAndRoundPicturesToADisc)
{
    // The line runs from -50 to 50 but the circle ends at 20, so x = 10 is blue and x = 40 is
    // clear.
    Draw("marked", "<circle r='20' material='red'><path d='M-50 0 H50' thickness='8' fill='blue'/></circle>");
    Draw("square", "<rect x='-50' y='-50' width='100' height='100' fill='red'/>");
    Draw("disc", "<piece href='square'/>", "round='true'");
    Pack();
    EXPECT_EQ(ColorAt("marked", 10, 0), "#0000ff");
    EXPECT_EQ(ColorAt("marked", 40, 0), "clear");
    EXPECT_EQ(ColorAt("square", 45, 45), "#ff0000");
    // This corner is about 64 from the centre, outside a disc of radius 50; the next point, at 45,
    // is inside.
    EXPECT_EQ(ColorAt("disc", 45, 45), "clear");
    EXPECT_EQ(ColorAt("disc", 45, 0), "#ff0000");
}

TEST_F(Art, EachSmallerLevelIsThePictureHalvedThatOften)
{
    // Soft edges and colours partly clear are where halving and a round trip through a file could part ways.
    Draw("square", "<rect x='-50' y='-50' width='100' height='100' fill='red'/>"
                   "<rect x='-13' y='-29' width='45' height='51' fill='blue' fill-opacity='0.4'/>");
    Draw("disc", "<piece href='square'/>", "round='true'");
    Pack();
    std::istringstream index(ReadFile(m_folders.output / "sprites/index.txt"));
    for (std::string name, file, rest; index >> name >> file && std::getline(index, rest);) {
        Bitmap halved = m_pictures.at(name);
        for (int level = 1; level <= 3; ++level) {
            halved = halved.Halved();
            const fs::path levelFile =
                m_folders.output / "sprites" / fmt::format("{}-{}.png", fs::path(file).stem().string(), level);
            const Bitmap read = Bitmap::Decode(ReadFile(levelFile)).value();
            ASSERT_EQ(read.Width(), halved.Width()) << name << " " << level;
            ASSERT_EQ(read.Height(), halved.Height()) << name << " " << level;
            const auto bytes = [](Bitmap _picture) {
                const std::span<const Pixel> pixels = _picture.Pixels();
                return std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel));
            };
            EXPECT_TRUE(bytes(read) == bytes(halved)) << name << " at level " << level;
        }
    }
}

TEST_F(Art, VariantsChooseTheirPiecesAndFollowChangesToThem)
{
    Draw("_hat-tall", "<circle cy='-30' r='15' material='red'/>");
    // The dressed variant includes the hat piece, turns $kind into tall and so finds _hat-tall,
    // and swaps its red for blue. The bare one has no hat, and the circle of radius 12 does not
    // reach y = -30.
    Draw("family", R"(<variant name="bare"/><variant name="dressed" with="hat" set="kind:tall" swap="red:blue"/>
                      <circle r="12" material="red"/><piece href="_hat-$kind" only="hat"/>)");
    Pack();
    EXPECT_THAT(m_pictures, testing::ElementsAre(testing::Key("bare"), testing::Key("dressed")));
    EXPECT_EQ(ColorAt("bare", 0, -30), "clear");
    EXPECT_EQ(ColorAt("dressed", 0, -30), "#0000ff");

    // Only the piece is rewritten, not the family that uses it. The swap is between materials, so
    // a plain green fill stays green.
    Draw("_hat-tall", "<circle cy='-30' r='15' fill='#00ff00'/>");
    Pack();
    EXPECT_EQ(ColorAt("dressed", 0, -30), "#00ff00");
    EXPECT_EQ(ListFiles(m_folders.output / "sprites", ".png").size(), 2u * 4) << "the old picture and its levels go";
}

TEST_F(Art, MistakesNameFileLineAndWhatWasExpected)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"<circle r='9' material='green'/>", "expected a material"},
        {"<path d='M0 0 L5' material='red'/>", "expected a number"},
        {"<piece href='nowhere'/>", "no file nowhere.svg"},
        {"<text/>", "does not support"},
    };
    for (const auto& [body, message] : CASES) {
        Draw("bad", body);
        EXPECT_THAT([&] { Pack(); },
                    testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("bad.svg:2"), HasSubstr(message))));
    }
}

} // namespace

} // namespace Kel::Pack
