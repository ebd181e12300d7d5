#include "engine/draw/Bitmap.h"
#include "engine/scene/NodeAttributes.h"
#include "game/core/Util.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/art/Shading.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace Kel::Pack {

namespace {

/// Raised whenever the same source would give other pictures.
constexpr int FORMAT_VERSION = 1;
constexpr float DEFAULT_DENSITY = 2;
/// The game draws a picture at up to this many halvings of its size. Each level is written beside it, so that a picture
/// shown small costs a small decoding: it is the same picture that halving the large one would give.
constexpr int SMALLER_LEVELS = 3;

/// Clears what lies outside the largest circle in a square picture, with a soft edge of one pixel.
void CutRound(Bitmap& _picture)
{
    const float radius = float(_picture.Width()) / 2;
    for (int y = 0; y < _picture.Height(); ++y) {
        for (int x = 0; x < _picture.Width(); ++x) {
            const float distance = Vec2{float(x) + 0.5f - radius, float(y) + 0.5f - radius}.Length();
            const float cover = std::clamp(radius - distance, 0.0f, 1.0f);
            Pixel& pixel = _picture.At(x, y);
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
                *channel = static_cast<uint8_t>(*channel * cover);
        }
    }
}

fs::path LevelFile(const fs::path& _file, int _level)
{
    return fs::path(_file).replace_filename(fmt::format("{}-{}.png", _file.stem().string(), _level));
}

/// Writes the levels of a picture in the cache that lack them.
void WriteLevels(const fs::path& _file)
{
    if (fs::exists(LevelFile(_file, SMALLER_LEVELS)))
        return;
    std::optional<Bitmap> picture = Bitmap::Decode(ReadFile(_file));
    if (!picture)
        throw std::runtime_error("the picture " + _file.string() + " cannot be read");
    for (int level = 1; level <= SMALLER_LEVELS; ++level) {
        *picture = picture->Halved();
        const fs::path file = LevelFile(_file, level);
        picture->SavePng(TemporaryName(file));
        fs::rename(TemporaryName(file), file);
    }
}

/// Renders one sprite into the cache, unless its picture is there, and gives its line of the index.
std::string RenderSprite(const PlainSprite& _sprite, const Element& _root, const fs::path& _cache)
{
    const std::vector<float> box = _root.GetFloats("viewBox");
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        _root.Fail("expected a viewBox of left, top, width and height");
    const float density = _root.GetFloat("density", DEFAULT_DENSITY);
    const int width = static_cast<int>(std::ceil(box[2] * density));
    const int height = static_cast<int>(std::ceil(box[3] * density));
    const std::string svg =
        fmt::format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" preserveAspectRatio="none">{6}</svg>)",
                    width, height, box[0], box[1], box[2], box[3], _sprite.markup);

    // The picture is named by what it shows, so variants share the parts that they have in common.
    const bool isRound = _root.GetBool("round");
    const std::string digest =
        Util::Md5Sum(fmt::format("{}{}{}{}", FORMAT_VERSION, _sprite.pivot.has_value(), isRound ? "round" : "", svg));
    const fs::path areaFile = _cache / (digest + ".area");
    if (!fs::exists(areaFile)) {
        std::optional<Bitmap> picture = Bitmap::RenderSvg(svg, width, height);
        if (!picture)
            _root.Fail("the rasteriser cannot draw " + _sprite.name);
        if (isRound)
            CutRound(*picture);
        const Bitmap::Area area =
            _sprite.pivot ? picture->FindContent() : Bitmap::Area{0, 0, picture->Width(), picture->Height()};
        const fs::path file = _cache / (digest + ".png");
        picture->Cropped(area).SavePng(TemporaryName(file));
        fs::rename(TemporaryName(file), file);

        const Vec2 unit{box[2] / float(picture->Width()), box[3] / float(picture->Height())};
        WriteLevels(file);
        WriteFile(areaFile, fmt::format("{} {} {} {}", box[0] + float(area.x) * unit.x, box[1] + float(area.y) * unit.y,
                                        float(area.width) * unit.x, float(area.height) * unit.y));
    }

    const Insets slice = ReadInsets(_root, "slice");
    const Vec2 pivot = _sprite.pivot.value_or(Vec2{});
    return fmt::format("{} {}.png {} {} {} {} {} {} {} {}\n", _sprite.name, digest, density, ReadFile(areaFile),
                       slice.top, slice.right, slice.bottom, slice.left, pivot.x, pivot.y);
}

/// The index lines of every drawing. Those whose fingerprint the cache knows cost next to nothing.
std::vector<std::string> RenderAll(const ArtLibrary& _library, const fs::path& _cache)
{
    const std::vector<std::string> names = _library.ListDrawings();
    std::vector<fs::path> records(names.size());
    std::vector<std::vector<PlainSprite>> sprites(names.size());
    ForEachInParallel(names.size(), [&](size_t _drawing) {
        records[_drawing] = _cache / fmt::format("{}-{}.index", _library.Fingerprint(names[_drawing]), FORMAT_VERSION);
        if (!fs::exists(records[_drawing]))
            sprites[_drawing] = ExpandDrawing(_library, names[_drawing]);
    });

    // Sprite by sprite, since one family can be a large share of all the work.
    std::vector<std::pair<size_t, const PlainSprite*>> jobs;
    for (size_t drawing = 0; drawing < names.size(); ++drawing)
        for (const PlainSprite& sprite : sprites[drawing])
            jobs.emplace_back(drawing, &sprite);
    std::vector<std::string> lines(jobs.size());
    ForEachInParallel(jobs.size(), [&](size_t _job) {
        lines[_job] = RenderSprite(*jobs[_job].second, _library.GetDrawing(names[jobs[_job].first]), _cache);
    });

    std::vector<std::string> indices(names.size());
    for (size_t job = 0; job < jobs.size(); ++job)
        indices[jobs[job].first] += lines[job];
    for (size_t drawing = 0; drawing < names.size(); ++drawing) {
        if (indices[drawing].empty())
            indices[drawing] = ReadFile(records[drawing]);
        else
            WriteFile(records[drawing], indices[drawing]);
    }
    return indices;
}

} // namespace

void PackArt(const Folders& _folders)
{
    IMG_Init(IMG_INIT_PNG);
    const fs::path cache = _folders.Cache();
    const fs::path output = _folders.output / "sprites";
    const std::string index = Join(RenderAll(ArtLibrary(_folders.source / "art"), cache), "");
    fs::create_directories(output);

    std::set<fs::path> files{output / "index.txt"};
    std::vector<fs::path> pictures;
    std::set<std::string_view> names;
    for (const std::string_view line : Split(index, "\n")) {
        const std::vector<std::string_view> words = Split(line, " ");
        if (words.size() < 2)
            continue;
        if (!names.insert(words[0]).second)
            throw std::runtime_error(fmt::format("Two drawings make the sprite {}", words[0]));
        if (files.insert(output / words[1]).second)
            pictures.emplace_back(words[1]);
    }

    // Pictures that an older packer left in the cache have no levels yet.
    ForEachInParallel(pictures.size(), [&](size_t _picture) { WriteLevels(cache / pictures[_picture]); });
    for (const fs::path& picture : pictures) {
        for (int level = 0; level <= SMALLER_LEVELS; ++level) {
            const fs::path file = level == 0 ? picture : LevelFile(picture, level);
            files.insert(output / file);
            fs::copy_file(cache / file, output / file, fs::copy_options::skip_existing);
        }
    }
    WriteFile(output / "index.txt", index);
    RemoveAllBut(output, files);
}

} // namespace Kel::Pack
