#include "engine/draw/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/draw/Atlas.h"
#include "engine/time/Clock.h"

#include <chrono>
#include <deque>
#include <future>
#include <sstream>

#include <fmt/core.h>

namespace Kel {

namespace {

/// Each level has half the pixels across of the one before.
constexpr int LEVELS = 4;
/// Each holds a whole decoded picture.
constexpr size_t MOST_PREPARED = 2;
/// Of those decoded for their first drawing, should nothing draw them: the layers of a backdrop and the art of a scene.
constexpr size_t MOST_AWAITING_BYTES = 96 << 20;
/// What no frame has drawn in this long, as nothing does under the driver, is let go.
constexpr double MOST_AWAITING_SECONDS = 10;
/// The pixels that a frame may decode aside, all held at once: what a popup opens with. A first frame of a whole
/// scene decodes the rest in turn, as it goes, so that memory holds no more than this at its peak.
constexpr size_t MOST_DEFERRED_BYTES = 2 << 20;
enum eVariant { PLAIN, GREY, WHITE, VARIANTS };

} // namespace

struct Sprite::Source {
    std::string name;
    std::string file;
    /// Pixels of the file to a design pixel.
    float density = 1;
    Rect bounds;
    Insets slice;
    /// Held only where there is no file, or touches look at it.
    std::optional<Bitmap> pixels;
    /// The file, decoded ahead of its first drawing and held for the drawings after the atlas lets it go.
    std::shared_future<std::optional<Bitmap>> prepared;
    /// The level that was decoded ahead: the whole picture, but for one whose drawing was deferred.
    int preparedLevel = 0;
    /// Whether the first drawing lets the prepared picture go, and when it goes without one, by the real clock.
    bool isPreparedOnce = false;
    /// Whether it was prepared for the second drawing of a frame, which has not drawn it yet.
    bool isDeferred = false;
    double awaitedUntil = 0;
    AtlasRegion regions[VARIANTS][LEVELS];

    Bitmap Read() const
    {
        if (pixels)
            return *pixels;
        if (std::optional<Bitmap> decoded = Bitmap::Decode(Content::Read("sprites/" + file).value_or("")))
            return std::move(*decoded);
        Log::Error(fmt::format("The picture of the sprite {} cannot be read", name));
        return Bitmap(1, 1);
    }

    /// Whether it is decoded ahead or on its way. What the workers let go of as a program quit is forgotten, and can
    /// be decoded ahead again by the next.
    bool IsPrepared()
    {
        if (prepared.valid() && prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            try {
                prepared.get();
            } catch (const std::future_error&) {
                prepared = {};
            }
        return prepared.valid();
    }

    void StartDecoding()
    {
        preparedLevel = 0;
        prepared = Workers::RunAside([file = file] { return Decode(file, 0); });
    }

    /// That level of the file, from its own file or else halved from the whole.
    static std::optional<Bitmap> Decode(const std::string& _file, int _level)
    {
        std::optional<Bitmap> decoded = ReadLevel(_file, _level);
        if (decoded || !(decoded = Bitmap::Decode(Content::Read("sprites/" + _file).value_or(""))))
            return decoded;
        for (int i = 0; i < _level; ++i)
            *decoded = decoded->Halved();
        return decoded;
    }

    std::optional<Bitmap> ReadLevel(int _level) const { return pixels ? std::nullopt : ReadLevel(file, _level); }

    /// The packer writes each level beside the file, as halving gives it: a picture shown small is decoded small.
    /// Nothing where there is no such file.
    static std::optional<Bitmap> ReadLevel(const std::string& _file, int _level)
    {
        if (_level == 0 || !_file.ends_with(".png"))
            return std::nullopt;
        const std::string levelFile = fmt::format("sprites/{}-{}.png", _file.substr(0, _file.size() - 4), _level);
        const std::optional<std::string> bytes = Content::Read(levelFile);
        return bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    }
};

namespace {

struct Index {
    std::map<std::string, std::shared_ptr<Sprite::Source>, std::less<>> sprites;
    std::map<std::string, std::vector<Sprite::Part>, std::less<>> parts;
};

/// A line of the index: name, file, density, box, slice, pivot; in the art's coordinates, where y grows downwards.
void ReadLine(Index& _index, const std::string& _line)
{
    auto source = std::make_shared<Sprite::Source>();
    Vec2 corner;
    Vec2 size;
    Vec2 pivot;
    Insets& slice = source->slice;
    std::istringstream(_line) >> source->name >> source->file >> source->density >> corner.x >> corner.y >> size.x >>
        size.y >> slice.top >> slice.right >> slice.bottom >> slice.left >> pivot.x >> pivot.y;
    source->bounds = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};

    if (const size_t mark = source->name.find('#'); mark != std::string::npos)
        _index.parts[source->name.substr(0, mark)].push_back({source->name.substr(mark + 1), {pivot.x, -pivot.y}});
    _index.sprites[source->name] = source;
}

const Index& GetIndex()
{
    static const Index index = [] {
        Index read;
        std::istringstream lines(Content::Read("sprites/index.txt").value_or(""));
        for (std::string line; std::getline(lines, line);)
            ReadLine(read, line);
        return read;
    }();
    return index;
}

void Recolor(Bitmap& _bitmap, eVariant _variant)
{
    for (Pixel& p : _bitmap.Pixels()) {
        // The grey leans to violet, like every other shade in the game.
        const int light = (p.r * 77 + p.g * 150 + p.b * 29) >> 8;
        const auto share = [&](int _percent) { return static_cast<uint8_t>(light * _percent / 100); };
        p = _variant == WHITE ? Pixel{p.a, p.a, p.a, p.a} : Pixel{share(82), share(78), share(96), p.a};
    }
}

/// Those of the art whose pixels a touch read, which a pass lets go of again.
std::vector<std::shared_ptr<Sprite::Source>> touched;
/// Those prepared for their first drawing, oldest first.
std::deque<std::shared_ptr<Sprite::Source>> awaitingDrawing;
/// Whether a frame is being drawn for the first time, and the pictures that it left to be decoded.
bool isDeferring = false;
std::vector<std::shared_ptr<Sprite::Source>> deferred;
size_t deferredBytes = 0;
/// Stands for a deferred picture in a drawing that is thrown away.
const AtlasRegion NOTHING;

/// Lets the oldest go, beyond that many.
void LetGoBeyond(std::deque<std::shared_ptr<Sprite::Source>>& _queue, size_t _most)
{
    while (_queue.size() > _most) {
        _queue.front()->prepared = {};
        _queue.front()->isPreparedOnce = false;
        _queue.pop_front();
    }
}

/// Those of the picture at that level.
size_t CountBytes(const Sprite::Source& _source, int _level = 0)
{
    const Vec2 size = _source.bounds.Size() * (_source.density / static_cast<float>(1 << _level));
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * sizeof(Pixel);
}

/// Lets the oldest of those awaiting their drawing go, until there is room for that many bytes more.
void MakeRoomToAwait(size_t _bytes)
{
    size_t held = _bytes;
    for (const std::shared_ptr<Sprite::Source>& awaiting : awaitingDrawing)
        held += CountBytes(*awaiting);
    while (!awaitingDrawing.empty() && held > MOST_AWAITING_BYTES) {
        held -= CountBytes(*awaitingDrawing.front());
        LetGoBeyond(awaitingDrawing, awaitingDrawing.size() - 1);
    }
}

void LetGoOverdue()
{
    while (!awaitingDrawing.empty() && awaitingDrawing.front()->awaitedUntil <= Clock::RealTime())
        LetGoBeyond(awaitingDrawing, awaitingDrawing.size() - 1);
}

} // namespace

Sprite Sprite::Find(std::string_view _name)
{
    LetGoOverdue();
    if (const auto found = GetIndex().sprites.find(_name); found != GetIndex().sprites.end())
        return Sprite(found->second);
    if (!_name.empty())
        Log::Error(fmt::format("The art has no sprite {}", _name));
    return {};
}

bool Sprite::Exists(std::string_view _name)
{
    return GetIndex().sprites.contains(_name);
}

std::vector<std::string> Sprite::List(std::string_view _prefix)
{
    std::vector<std::string> names;
    for (const auto& [name, source] : GetIndex().sprites)
        if (name.starts_with(_prefix))
            names.push_back(name);
    return names;
}

std::vector<Sprite::Part> Sprite::GetParts(std::string_view _figure)
{
    const auto found = GetIndex().parts.find(_figure);
    return found == GetIndex().parts.end() ? std::vector<Part>{} : found->second;
}

Sprite Sprite::FromImageBytes(std::string_view _bytes, Vec2 _pivot)
{
    auto source = std::make_shared<Source>();
    source->pixels = Bitmap::Decode(_bytes);
    if (!source->pixels)
        return {};
    const Vec2 size{static_cast<float>(source->pixels->Width()), static_cast<float>(source->pixels->Height())};
    source->bounds = {-size * _pivot, size - size * _pivot};
    return Sprite(source);
}

void Sprite::Prepare(bool _isKept) const
{
    Source& source = GetSource();
    static std::deque<std::shared_ptr<Source>> held;
    if (_isKept) {
        std::erase(held, m_source);
        std::erase(awaitingDrawing, m_source);
        source.isPreparedOnce = false;
    }
    if (source.pixels || source.IsPrepared())
        return;
    if (!_isKept) {
        LetGoBeyond(held, MOST_PREPARED - 1);
        held.push_back(m_source);
    }
    source.StartDecoding();
}

void Sprite::DeferDecoding()
{
    // What the frame before did not draw the second time, as when drawing it failed, is let go.
    deferredBytes = 0;
    for (const std::shared_ptr<Source>& source : std::exchange(deferred, {}))
        if (std::exchange(source->isDeferred, false)) {
            source->prepared = {};
            source->isPreparedOnce = false;
        }
    isDeferring = true;
}

bool Sprite::StopDeferring()
{
    isDeferring = false;
    // The frame's own thread takes its share rather than wait.
    if (!deferred.empty())
        Workers::Help();
    return !deferred.empty();
}

size_t Sprite::LetGoUnused()
{
    // Held by the index and by this list alone.
    constexpr long UNUSED = 2;
    size_t bytes = 0;
    std::erase_if(touched, [&](const std::shared_ptr<Source>& _source) {
        if (_source.use_count() > UNUSED)
            return false;
        bytes += _source->pixels->Pixels().size() * sizeof(Pixel);
        _source->pixels.reset();
        return true;
    });
    return bytes;
}

void Sprite::PrepareForFirstDrawing() const
{
    Source& source = GetSource();
    if (source.pixels || source.IsPrepared() || Atlas::Holds(source.regions[PLAIN][0]))
        return;
    LetGoOverdue();
    MakeRoomToAwait(CountBytes(source));
    awaitingDrawing.push_back(m_source);
    source.isPreparedOnce = true;
    source.awaitedUntil = Clock::RealTime() + MOST_AWAITING_SECONDS;
    source.StartDecoding();
}

Sprite::Source& Sprite::GetSource() const
{
    if (!m_source)
        throw std::logic_error("An empty sprite was used");
    return *m_source;
}

const std::string& Sprite::Name() const
{
    return GetSource().name;
}

const Rect& Sprite::Bounds() const
{
    return GetSource().bounds;
}

const Insets& Sprite::Slice() const
{
    return GetSource().slice;
}

float Sprite::AlphaAt(Vec2 _share) const
{
    Source& source = GetSource();
    if (!Rect{{0, 0}, {1, 1}}.Contains(_share))
        return 0;
    if (!source.pixels) {
        source.pixels = source.Read();
        touched.push_back(m_source);
    }
    const auto pick = [](float _part, int _count) { return std::min(static_cast<int>(_part * _count), _count - 1); };
    return source.pixels->At(pick(_share.x, source.pixels->Width()), pick(1 - _share.y, source.pixels->Height())).a /
           255.0f;
}

bool Sprite::IsInAtlas() const
{
    return Atlas::Holds(GetSource().regions[PLAIN][0]);
}

bool Sprite::PlaceAhead() const
{
    Source& source = GetSource();
    if (!IsInAtlas() && !source.IsPrepared())
        return true;
    if (!IsInAtlas() && source.prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Atlas::KeepThroughRestart(GetRegion(source.density, eMaterial::normal).page);
    return true;
}

const AtlasRegion& Sprite::GetRegion(float _magnification, eMaterial _material) const
{
    // The smallest level that is hardly enlarged, as linear filtering shimmers beyond a reduction by half.
    Source& source = GetSource();
    int level = 0;
    for (float density = source.density / 2; level + 1 < LEVELS && density >= _magnification * 0.95f; density /= 2)
        ++level;

    const eVariant variant = _material == eMaterial::grey ? GREY : _material == eMaterial::flash ? WHITE : PLAIN;
    AtlasRegion& region = source.regions[variant][level];
    if (Atlas::Holds(region))
        return region;
    if (const std::optional<AtlasRegion> recovered = Atlas::Recover(region))
        return region = *recovered;

    // The same picture larger in the atlas halves to this one for far less than decoding the file again.
    std::optional<Bitmap> bitmap;
    int halvings = level;
    for (int larger = variant == PLAIN ? level - 1 : level; larger >= 0 && !bitmap; --larger)
        if ((bitmap = Atlas::Read(source.regions[PLAIN][larger])))
            halvings = level - larger;
    // A smaller level halves from the picture decoded ahead for less than decoding its own file, if it is ready.
    const int preparedLevel = source.preparedLevel;
    const bool isPrepared =
        source.IsPrepared() && preparedLevel <= level &&
        (level == preparedLevel || source.prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    if (!bitmap && isPrepared) {
        // Held for the drawings after the atlas lets it go, so it is packed as it is: a copy of a picture this large
        // costs as much as a frame has.
        const std::shared_future<std::optional<Bitmap>> future = source.prepared;
        source.isDeferred = false;
        if (std::exchange(source.isPreparedOnce, false)) {
            source.prepared = {};
            std::erase_if(awaitingDrawing, [&](const auto& _awaiting) { return _awaiting.get() == &source; });
        }
        const std::optional<Bitmap>& prepared = future.get();
        if (prepared && level == preparedLevel && variant == PLAIN)
            return region = Atlas::Add(*prepared);
        if (prepared && level > preparedLevel) {
            bitmap = prepared->Halved();
            halvings = level - preparedLevel - 1;
        } else if ((bitmap = prepared)) {
            halvings = 0;
        }
    }
    // A frame drawn for the first time leaves its pictures to other threads, which decode them side by side while it
    // goes on; it is then drawn again with them.
    const size_t bytes = CountBytes(source, level);
    if (!bitmap && isDeferring && !source.pixels && !source.prepared.valid() &&
        deferredBytes + bytes <= MOST_DEFERRED_BYTES) {
        deferredBytes += bytes;
        source.preparedLevel = level;
        source.prepared = Workers::Run([file = source.file, level] { return Source::Decode(file, level); });
        source.isPreparedOnce = true;
        source.isDeferred = true;
        deferred.push_back(m_source);
        return NOTHING;
    }
    if (!bitmap && (bitmap = source.ReadLevel(level)))
        halvings = 0;
    if (!bitmap)
        bitmap = source.Read();
    for (int i = 0; i < halvings; ++i)
        *bitmap = bitmap->Halved();
    if (variant != PLAIN)
        Recolor(*bitmap, variant);
    return region = Atlas::Add(*bitmap);
}

} // namespace Kel
