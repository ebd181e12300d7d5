#include "engine/EngineTest.h"

#include "engine/core/Content.h"
#include "engine/core/Workers.h"
#include "engine/device/Application.h"
#include "engine/draw/Rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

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
    // The page for small pictures has no room left but for the smallest, so a larger picture starts another page.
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

TEST(Atlas, AFrameSplitBetweenSmallPagesIsPackedAfreshButTheLargePagesItDrewStayAsTheyAre)
{
    // A crowded atlas starts afresh, and leaves nothing to measure the next fresh start by.
    for (const AtlasRegion first = Atlas::Add(Bitmap(1500, 1500)); Atlas::Holds(first);) {
        Atlas::Add(Bitmap(1500, 1500));
        Atlas::Trim();
    }
    Atlas::Trim();
    ASSERT_TRUE(Atlas::Pages().empty());

    const auto patterned = [](int _side, uint8_t _seed) {
        Bitmap picture(_side, _side);
        for (int y = 0; y < _side; ++y)
            for (int x = 0; x < _side; ++x)
                picture.At(x, y) = {uint8_t(x + _seed), uint8_t(y), uint8_t(x ^ y), 255};
        return picture;
    };
    const auto same = [](const std::optional<Bitmap>& _read, const Bitmap& _picture) {
        return _read && _read->Pixels().size() == _picture.Pixels().size() &&
               std::memcmp(_read->Pixels().data(), _picture.Pixels().data(), _picture.Pixels().size() * 4) == 0;
    };
    const Bitmap backdrop = patterned(1000, 1);
    const Bitmap icon = patterned(8, 2);
    const AtlasRegion drawn = Atlas::Add(backdrop);
    const AtlasRegion small = Atlas::Add(icon);
    for (const size_t pages = Atlas::Pages().size(); Atlas::Pages().size() == pages;)
        Atlas::Add(Bitmap(8, 8));
    AtlasRegion undrawn;
    while ((undrawn = Atlas::Add(backdrop)).page == drawn.page) {
    }
    ASSERT_EQ(Atlas::Pages().size(), 4u);
    const Pixel* pixels = &Atlas::Pages()[drawn.page].pixels.At(0, 0);

    const std::array lastPages{drawn.page, small.page, small.page + 1};
    Atlas::Trim(30, lastPages);
    ASSERT_FALSE(Atlas::Holds(drawn));
    EXPECT_EQ(Atlas::Pages().size(), size_t(drawn.page + 1)) << "only the large page that the frame drew is kept";

    // The rest is copied from the pages left behind, and stays the same.
    for (const auto& [lapsed, picture] : {std::pair{small, &icon}, std::pair{undrawn, &backdrop}}) {
        const std::optional<AtlasRegion> copied = Atlas::Recover(lapsed);
        ASSERT_TRUE(copied && Atlas::Holds(*copied));
        EXPECT_TRUE(same(Atlas::Read(*copied), *picture));
    }
    // What lies on the kept page needs no copy, even once those pages are gone.
    for (int frame = 0; frame < 60; ++frame)
        Atlas::Trim();
    const std::optional<AtlasRegion> kept = Atlas::Recover(drawn);
    ASSERT_TRUE(kept && Atlas::Holds(*kept));
    EXPECT_EQ(kept->page, drawn.page);
    EXPECT_EQ(kept->uv.min, drawn.uv.min);
    EXPECT_EQ(&Atlas::Pages()[kept->page].pixels.At(0, 0), pixels);
    EXPECT_TRUE(same(Atlas::Read(*kept), backdrop));
}

TEST(Atlas, AFrameSplitWorseThanTheOneAfterTheLastFreshStartIsPackedAfreshThoughThePagesAreAsMany)
{
    // A crowded atlas starts afresh, and the frame after that is the one that later frames are measured by.
    for (const AtlasRegion first = Atlas::Add(Bitmap(1500, 1500)); Atlas::Holds(first);) {
        Atlas::Add(Bitmap(1500, 1500));
        Atlas::Trim();
    }
    ASSERT_TRUE(Atlas::Pages().empty());
    AtlasRegion packed;
    while ((packed = Atlas::Add(Bitmap(300, 300))).page == 0) {
    }
    const std::array pages{0, 1};
    Atlas::Trim(40, pages);
    Atlas::Trim(40, pages);
    EXPECT_TRUE(Atlas::Holds(packed)) << "the frame after the fresh start, split as it must be, is left as it is";

    // A later screen whose pictures went wherever there was room.
    Atlas::Trim(120, pages);
    EXPECT_FALSE(Atlas::Holds(packed));
}

TEST(Atlas, PicturesOfManySizesThatCoverTwoThirdsOfAPageLieOnOne)
{
    // As a menu over the battle shows them: glyphs of a few sizes of text, icons at several levels, bars and figures.
    Atlas::Restart();
    RandomStream random(7);
    const auto colorOf = [](size_t _picture) { return Pixel{uint8_t(_picture), uint8_t(_picture >> 8), 7, 255}; };
    std::vector<AtlasRegion> regions;
    for (int covered = 0; covered < Atlas::PAGE_SIZE * Atlas::PAGE_SIZE * 2 / 3;) {
        const int kind = random.Range(0, 10);
        const int square = std::array{24, 48, 96, 160, 192}[random.Range(0, 5)];
        const auto [width, height] = kind < 6   ? std::pair(random.Range(5, 45), random.Range(9, 46))
                                     : kind < 8 ? std::pair(square, square)
                                     : kind < 9 ? std::pair(random.Range(40, 290), random.Range(40, 290))
                                                : std::pair(random.Range(64, 280), random.Range(9, 64));
        Bitmap picture(width, height);
        std::ranges::fill(picture.Pixels(), colorOf(regions.size()));
        regions.push_back(Atlas::Add(picture));
        ASSERT_EQ(regions.back().page, 0)
            << "at picture " << regions.size() << ", with " << covered << " pixels covered";
        covered += (width + 2) * (height + 2);
    }
    EXPECT_GT(regions.size(), 300u);
    // No picture, nor the border around it, lies over another.
    for (size_t index = 0; index < regions.size(); ++index) {
        const std::optional<Bitmap> read = Atlas::Read(regions[index]);
        ASSERT_TRUE(read);
        const Pixel expected = colorOf(index);
        ASSERT_TRUE(std::ranges::all_of(
            read->Pixels(), [&](const Pixel& _pixel) { return std::memcmp(&_pixel, &expected, sizeof(Pixel)) == 0; }))
            << "picture " << index;
    }
}

// The loading screen puts the first battle's backdrop in the atlas, and the battle's scene starts it afresh.
TEST_F(DrawTest, ABackdropPutInAheadOfANewSceneStaysWhereItLiesThroughTheFreshStart)
{
    Atlas::Restart();
    const Sprite layer = Sprite::Find("scenery/BG_battle_01_2#Sky");
    layer.PrepareForFirstDrawing();
    for (int wait = 0; wait < 500 && !layer.PlaceAhead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(layer.IsInAtlas());
    const AtlasRegion placed = layer.GetRegion(1000, eMaterial::normal);
    const Pixel* pixels = &Atlas::Pages().at(placed.page).pixels.At(0, 0);

    Atlas::Restart();
    ASSERT_GT(Atlas::Pages().size(), size_t(placed.page)) << "the page went with the fresh start";
    const AtlasRegion& drawn = layer.GetRegion(1000, eMaterial::normal);
    EXPECT_TRUE(Atlas::Holds(drawn));
    EXPECT_EQ(drawn.page, placed.page);
    EXPECT_EQ(drawn.uv.min, placed.uv.min);
    EXPECT_EQ(&Atlas::Pages()[drawn.page].pixels.At(0, 0), pixels);
    // Only the next one.
    Atlas::Restart();
    EXPECT_TRUE(Atlas::Pages().empty());
}

TEST_F(DrawTest, ARendererThatHoldsThePagesGetsEachPictureWithItsBorderAndThePagesKeepNoCopy)
{
    std::vector<std::pair<int, Bitmap>> uploads;
    Atlas::SetUploader([&](int _page, const Bitmap::Area& _area, const Bitmap& _piece) {
        EXPECT_EQ(_piece.Width(), _area.width);
        EXPECT_EQ(_piece.Height(), _area.height);
        uploads.emplace_back(_page, _piece);
    });
    Atlas::Restart();
    Bitmap picture(2, 1);
    picture.At(0, 0) = {255, 0, 0, 255};
    picture.At(1, 0) = {0, 255, 0, 255};
    const AtlasRegion region = Atlas::Add(picture);
    EXPECT_FALSE(Atlas::Read(region));
    EXPECT_EQ(Atlas::Pages().at(region.page).pixels.Width(), 0);
    EXPECT_TRUE(uploads.empty()) << "small pictures go up together";
    Atlas::Flush();

    ASSERT_FALSE(uploads.empty());
    const auto& [page, piece] = uploads.back();
    EXPECT_EQ(page, region.page);
    ASSERT_EQ(piece.Width(), 4);
    ASSERT_EQ(piece.Height(), 3);
    for (const int y : {0, 1, 2}) {
        EXPECT_EQ(piece.At(0, y).r, 255) << y;
        EXPECT_EQ(piece.At(1, y).r, 255) << y;
        EXPECT_EQ(piece.At(2, y).g, 255) << y;
        EXPECT_EQ(piece.At(3, y).g, 255) << y;
    }
    // Large pictures pile up no further than a page's worth before they go.
    uploads.clear();
    for (int count = 0; count < 6; ++count)
        Atlas::Add(Bitmap(1000, 1000));
    EXPECT_FALSE(uploads.empty());

    // Once the renderer is gone, so are the pages that it held, and new ones keep their pixels again.
    Atlas::SetUploader(nullptr);
    EXPECT_TRUE(Atlas::Pages().empty());
    EXPECT_TRUE(Atlas::Read(Atlas::Add(picture)));
}

TEST_F(DrawTest, APictureDrawnSmallOrDecodedAheadHasThePixelsOfItsFileHalved)
{
    // What the index says of a sprite: its file and how many of that file's pixels make a design pixel.
    const auto findFile = [](std::string_view _name) {
        std::istringstream index(Content::Read("sprites/index.txt").value());
        std::string name;
        std::string file;
        float density = 0;
        for (std::string rest; index >> name >> file >> density && std::getline(index, rest);)
            if (name == _name)
                return std::pair{file, density};
        return std::pair{std::string(), 0.0f};
    };
    const auto bytes = [](const Bitmap& _picture) {
        return std::string(reinterpret_cast<const char*>(&_picture.At(0, 0)), _picture.Width() * _picture.Height() * 4);
    };

    Sprite::Find("icons/gold").Prepare();
    // Decoded for its first drawing only, and read from its file again once the atlas has let it go.
    Sprite::Find("icons/chest").PrepareForFirstDrawing();
    for (const char* name : {"icons/diamond", "icons/gold", "icons/chest"}) {
        const auto [file, density] = findFile(name);
        ASSERT_FALSE(file.empty()) << name;
        std::vector<Bitmap> levels{Bitmap::Decode(Content::Read("sprites/" + file).value()).value()};
        while (levels.size() < 4)
            levels.push_back(levels.back().Halved());
        const auto expectLevel = [&](int _level) {
            const float magnification = density / float(1 << _level);
            const std::optional<Bitmap> drawn = Atlas::Read(Sprite::Find(name).GetRegion(magnification, eMaterial{}));
            ASSERT_TRUE(drawn) << name << " at level " << _level;
            EXPECT_TRUE(bytes(*drawn) == bytes(levels[_level])) << name << " at level " << _level;
        };
        // Smallest first, so that none is made from a larger one in the atlas.
        for (int level = 3; level >= 0; --level)
            expectLevel(level);
        // Twice, so that nothing is copied from the pages of the last fresh start.
        Atlas::Restart();
        Atlas::Restart();
        expectLevel(0);
    }
}

TEST_F(DrawTest, PicturesThatAFrameDecodesAsideAreDrawnInThatFrameAtTheirLevelAndInTheirMaterial)
{
    // Twice, so that nothing is copied from the pages of the last fresh start.
    const auto lapseAll = [] {
        Atlas::Restart();
        Atlas::Restart();
    };
    Build(R"(<canvas>
        <image sprite="icons/gold" size="150" x="-200"/><image sprite="icons/chest" size="36"/>
        <image sprite="icons/diamond" size="80" x="200" material="grey"/><image sprite="icons/gold" size="36" y="200"/>
      </canvas>)");
    lapseAll();
    Draw();
    const Bitmap aside = picture;
    const size_t drawCalls = list.Batches().size();

    // Drawn with the pictures in the atlas already, which decodes nothing aside.
    Draw();
    EXPECT_EQ(std::memcmp(&aside.At(0, 0), &picture.At(0, 0), picture.Pixels().size() * sizeof(Pixel)), 0);
    EXPECT_EQ(list.Batches().size(), drawCalls);
    EXPECT_FALSE(Sprite::StopDeferring());

    // Each picture from its own thread is the one that decoding it in the frame gives, at every level.
    const Sprite diamond = Sprite::Find("icons/diamond");
    for (const eMaterial material : {eMaterial::normal, eMaterial::grey})
        for (const float magnification : {2.0f, 1.0f, 0.5f, 0.2f}) {
            lapseAll();
            const std::optional<Bitmap> decoded = Atlas::Read(diamond.GetRegion(magnification, material));
            lapseAll();
            Sprite::DeferDecoding();
            EXPECT_FALSE(Atlas::Holds(diamond.GetRegion(magnification, material)));
            EXPECT_TRUE(Sprite::StopDeferring());
            const std::optional<Bitmap> aside = Atlas::Read(diamond.GetRegion(magnification, material));
            ASSERT_TRUE(decoded && aside) << magnification;
            ASSERT_EQ(aside->Width(), decoded->Width()) << magnification;
            EXPECT_EQ(std::memcmp(&aside->At(0, 0), &decoded->At(0, 0), aside->Pixels().size() * sizeof(Pixel)), 0)
                << magnification;
        }
}

TEST(Atlas, ALargePictureCopiedInPartsLiesInItsPageWholeWithItsEdgesRepeatedAroundIt)
{
    Atlas::Restart();
    Bitmap picture(701, 613);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x / 256 + y / 256 * 3), 255};
    const AtlasRegion region = Atlas::Add(picture);
    const Bitmap& page = Atlas::Pages().at(region.page).pixels;
    const int left = static_cast<int>(std::lround(region.uv.min.x * Atlas::PAGE_SIZE));
    const int top = static_cast<int>(std::lround(region.uv.max.y * Atlas::PAGE_SIZE));
    const auto same = [](const Pixel& _a, const Pixel& _b) {
        return _a.r == _b.r && _a.g == _b.g && _a.b == _b.b && _a.a == _b.a;
    };
    int wrong = 0;
    for (int y = -1; y <= picture.Height(); ++y)
        for (int x = -1; x <= picture.Width(); ++x)
            wrong += !same(page.At(left + x, top + y),
                           picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1)));
    EXPECT_EQ(wrong, 0);
}

TEST(Workers, EachResultArrivesOnceWhetherAWorkerOrTheThreadThatHelpsDidTheWork)
{
    std::vector<std::shared_future<int>> results;
    std::vector<std::atomic<int>> runs(64);
    for (int i = 0; i < 64; ++i)
        results.push_back(Workers::Run([i, &runs] {
            ++runs[i];
            return i * i;
        }));
    Workers::Help();
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(results[i].get(), i * i);
        EXPECT_EQ(runs[i], 1);
    }
}

// What is set aside reads statics, such as the content's folder, that the program's end frees: once the program quits,
// no worker may still be at work.
TEST(Workers, QuittingEndsTheWorkersAndLetsGoOfWhatTheyHaveNotBegun)
{
    std::atomic<int> begun = 0;
    std::atomic<bool> isHeld = true;
    std::vector<std::shared_future<int>> results;
    for (int i = 0; i < 12; ++i)
        results.push_back(Workers::RunAside([&begun, &isHeld, i] {
            ++begun;
            while (isHeld)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return i;
        }));
    while (begun == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::thread release([&isHeld] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        isHeld = false;
    });
    Application::Quit();
    const int begunAtQuit = begun;
    release.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(begun, begunAtQuit) << "work was begun after the program quit";
    EXPECT_LT(begunAtQuit, 12);
    const int broken = static_cast<int>(std::ranges::count_if(results, [](const std::shared_future<int>& _result) {
        try {
            _result.get();
            return false;
        } catch (const std::future_error&) {
            return true;
        }
    }));
    EXPECT_EQ(broken, 12 - begunAtQuit);
}

// A scene's pictures are decoded ahead by the dozen: a thread each would cost the frame that asks for them the making
// of every thread, and no thread of the kind could be stopped before the program's end.
TEST_F(DrawTest, PicturesDecodedAheadShareTheFewWorkersAndNoneIsLeftToAFrameThatHelps)
{
    const auto countThreads = [] {
        int count = 0;
        for ([[maybe_unused]] const std::filesystem::directory_entry& thread :
             std::filesystem::directory_iterator("/proc/self/task"))
            ++count;
        return count;
    };
    // The workers are made with the first work.
    Workers::Run([] { return 0; }).get();
    const auto before = countThreads();
    std::istringstream index(Content::Read("sprites/index.txt").value());
    std::vector<Sprite> icons;
    for (std::string line; std::getline(index, line) && icons.size() < 40;)
        if (line.starts_with("icons/") && line.find('#') == std::string::npos)
            icons.push_back(Sprite::Find(line.substr(0, line.find(' '))));
    ASSERT_EQ(icons.size(), 40u);
    for (const Sprite& icon : icons)
        icon.PrepareForFirstDrawing();
    Workers::Help();
    EXPECT_EQ(countThreads(), before) << "threads were made for the pictures";
    for (const Sprite& icon : icons)
        EXPECT_TRUE(Atlas::Read(icon.GetRegion(1, eMaterial{}))) << icon.Name();
}

// A driver quits and another starts in the same process, as the measurements do: what the first let go of unbegun is
// decoded again for the second.
TEST_F(DrawTest, APictureLetGoOfAsAProgramQuitsIsDrawnByTheNext)
{
    std::atomic<bool> isHeld = true;
    for (int i = 0; i < 8; ++i)
        Workers::RunAside([&isHeld] {
            while (isHeld)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        });
    const Sprite icon = Sprite::Find("icons/gold");
    icon.PrepareForFirstDrawing();
    std::thread release([&isHeld] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        isHeld = false;
    });
    Application::Quit();
    release.join();
    icon.PrepareForFirstDrawing();
    EXPECT_TRUE(Atlas::Read(icon.GetRegion(1, eMaterial{})));
}

TEST(Bitmap, ANewPictureIsClearWhereverItsMemoryServedAnotherBefore)
{
    // Small pictures come from the heap and large ones, such as an atlas page, from the system.
    for (const int side : {16, 700, Atlas::PAGE_SIZE}) {
        const std::vector<Pixel> clear(size_t(side) * side);
        for (int round = 0; round < 2; ++round) {
            Bitmap used(side, side);
            const size_t bytes = used.Pixels().size() * sizeof(Pixel);
            ASSERT_EQ(std::memcmp(used.Pixels().data(), clear.data(), bytes), 0) << side << " in round " << round;
            std::memset(static_cast<void*>(used.Pixels().data()), 7, bytes);
            const Bitmap copy = used;
            EXPECT_EQ(std::memcmp(copy.Pixels().data(), used.Pixels().data(), bytes), 0) << side;
        }
    }
}

TEST(Bitmap, TheContentOfASurfaceIsWhatCroppingAllOfItGives)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const struct {
        int x;
        int y;
        uint32_t argb;
    } dots[] = {{2, 3, 0x80ff4020}, {6, 4, 0xffffffff}, {8, 6, 0x01ffffff}, {5, 5, 0x00ffffff}};
    for (const size_t count : {size_t(0), std::size(dots) - 1, std::size(dots)}) {
        const Surface line(SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
        SDL_FillRect(line.get(), nullptr, 0x00ffffff);
        for (size_t i = 0; i < count; ++i)
            static_cast<uint32_t*>(line->pixels)[dots[i].y * line->pitch / 4 + dots[i].x] = dots[i].argb;

        const Bitmap whole = Bitmap::FromSurface(SDL_DuplicateSurface(line.get())).value();
        const Bitmap::Area area = whole.FindContent();
        const Bitmap expected = whole.Cropped(area);
        const auto [content, contentArea] = Bitmap::FromSurfaceContent(SDL_DuplicateSurface(line.get())).value();
        EXPECT_EQ(std::tie(contentArea.x, contentArea.y, contentArea.width, contentArea.height),
                  std::tie(area.x, area.y, area.width, area.height))
            << count;
        ASSERT_EQ(content.Pixels().size(), expected.Pixels().size()) << count;
        EXPECT_EQ(std::memcmp(content.Pixels().data(), expected.Pixels().data(), content.Pixels().size() * 4), 0)
            << count;
    }
    EXPECT_FALSE(Bitmap::FromSurfaceContent(nullptr));
}

TEST(Screen, OneSideIsTheDesignsAndTheOtherAtLeastThat)
{
    EXPECT_EQ(Screen::FitDesign({1080, 2400}), (Vec2{720, 1600}));
    EXPECT_EQ(Screen::FitDesign({1536, 2048}), (Vec2{960, 1280}));
    EXPECT_EQ(Screen::FitDesign({360, 640}), (Vec2{720, 1280}));
}

} // namespace

} // namespace Kel
