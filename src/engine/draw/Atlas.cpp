#include "engine/draw/Atlas.h"

#include "engine/core/Workers.h"

namespace Kel {

namespace {

constexpr size_t MOST_PAGES = 4;
/// A frame over several pages of small pictures with more draw calls than this is packed afresh.
constexpr int SPLIT_DRAW_CALLS = 24;
/// How long the pages of the last fresh start are kept to copy from: a popup takes that long to open.
constexpr int KEPT_FRAMES = 30;
constexpr size_t MOST_SPARES = 2;
constexpr int LARGE_AREA = 400 * 400;
/// A large picture is copied in this many pieces, some on other threads.
constexpr int COPY_PARTS = 8;
/// Each upload may wait for the drawing of the frame before, so pictures go up together, unless they pile up: as when
/// a fresh start puts in all that a frame shows.
constexpr size_t MOST_PENDING_BYTES = 4 << 20;
/// Each picture's edge is repeated around it, so that filtering never reaches a neighbour.
constexpr int BORDER = 1;
/// What does not fit on a page goes in halved, and is then at least this large.
constexpr int LEAST_HALVED = (Atlas::PAGE_SIZE - 8 - 2 * BORDER + 1) / 2;

/// A column of a page of large pictures that the size fits in without wasting much, made if there is room for it; or
/// null. Backdrops share a width but not a height: stacked one below another they fill a page that side by side they
/// would leave two thirds empty.
Atlas::Page::Shelf* FindShelf(Atlas::Page& _page, int _width, int _height)
{
    for (Atlas::Page::Shelf& shelf : _page.shelves)
        if (_width <= shelf.width && shelf.width <= _width * 3 / 2 + 8 && shelf.used + _height <= Atlas::PAGE_SIZE)
            return &shelf;

    const int left = _page.shelves.empty() ? 0 : _page.shelves.back().x + _page.shelves.back().width;
    if (left + _width > Atlas::PAGE_SIZE)
        return nullptr;
    return &_page.shelves.emplace_back(
        Atlas::Page::Shelf{left, std::min((_width + 7) / 8 * 8, Atlas::PAGE_SIZE - left), 0});
}

/// Where a small picture of that size reaches least far down the page, leftmost among equals; or nothing. Shelves as
/// wide as the page would leave most of it empty once a screen shows pictures of many heights: icons at several
/// sizes, and the glyphs of each size of text.
std::optional<Bitmap::Area> FindOnSkyline(const std::vector<Atlas::Page::Step>& _steps, int _width, int _height)
{
    std::optional<Bitmap::Area> best;
    for (size_t first = 0; first < _steps.size() && _steps[first].x + _width <= Atlas::PAGE_SIZE; ++first) {
        int top = 0;
        for (size_t step = first; step < _steps.size() && _steps[step].x < _steps[first].x + _width; ++step)
            top = std::max(top, _steps[step].top);
        if (top + _height <= Atlas::PAGE_SIZE && (!best || top < best->y))
            best = Bitmap::Area{_steps[first].x, top, _width, _height};
    }
    return best;
}

/// The steps below the place, which starts where a step does, give way to one at its bottom.
void Raise(std::vector<Atlas::Page::Step>& _steps, const Bitmap::Area& _area)
{
    const int right = _area.x + _area.width;
    auto first = std::ranges::find(_steps, _area.x, &Atlas::Page::Step::x);
    auto last = first;
    while (last != _steps.end() && last->x + last->width <= right)
        ++last;
    if (last != _steps.end() && last->x < right) {
        last->width -= right - last->x;
        last->x = right;
    }
    first = _steps.insert(_steps.erase(first, last), {_area.x, _area.width, _area.y + _area.height});
    if (first + 1 != _steps.end() && first[1].top == first->top) {
        first->width += first[1].width;
        _steps.erase(first + 1);
    }
    if (first != _steps.begin() && first[-1].top == first->top) {
        first[-1].width += first->width;
        _steps.erase(first);
    }
}

/// Takes a place for a picture of that size, with its border, if the page has room.
std::optional<Bitmap::Area> TakePlace(Atlas::Page& _page, int _width, int _height)
{
    if (_page.isForLarge) {
        Atlas::Page::Shelf* shelf = FindShelf(_page, _width, _height);
        if (!shelf)
            return std::nullopt;
        shelf->used += _height;
        return Bitmap::Area{shelf->x, shelf->used - _height, _width, _height};
    }
    const std::optional<Bitmap::Area> place = FindOnSkyline(_page.skyline, _width, _height);
    if (place)
        Raise(_page.skyline, *place);
    return place;
}

/// The picture of a region, without its border.
Bitmap::Area ToArea(const AtlasRegion& _region)
{
    const Rect& uv = _region.uv;
    const auto toPixels = [](float _share) { return static_cast<int>(std::lround(_share * Atlas::PAGE_SIZE)); };
    return {toPixels(uv.min.x), toPixels(uv.max.y), toPixels(uv.max.x - uv.min.x), toPixels(uv.min.y - uv.max.y)};
}

} // namespace

std::vector<Atlas::Page>& Atlas::Pages()
{
    static std::vector<Page> pages;
    return pages;
}

AtlasRegion Atlas::Add(const Bitmap& _picture)
{
    const int width = _picture.Width() + 2 * BORDER;
    const int height = _picture.Height() + 2 * BORDER;
    if (std::max(width, height) > PAGE_SIZE - 8)
        return Add(_picture.Halved());

    const bool isLarge = width * height > LARGE_AREA;
    for (int page = 0; page < std::ssize(Pages()); ++page)
        if (Pages()[page].isForLarge == isLarge)
            if (const std::optional<Bitmap::Area> place = TakePlace(Pages()[page], width, height))
                return Insert(page, _picture, *place);
    const int page = AddPage(isLarge);
    return Insert(page, _picture, *TakePlace(Pages()[page], width, height));
}

int Atlas::AddPage(bool _isForLarge)
{
    const int page = static_cast<int>(Pages().size());
    Pages().emplace_back().isForLarge = _isForLarge;
    if (m_upload) {
    } else if (m_spares.empty()) {
        Pages().back().pixels = Bitmap(PAGE_SIZE, PAGE_SIZE);
    } else {
        // What a spare still shows lies outside every picture and its border, where nothing samples it.
        Pages().back().pixels = std::move(m_spares.back());
        m_spares.pop_back();
    }
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    Pages().back().white = Insert(page, white, *TakePlace(Pages().back(), 1 + 2 * BORDER, 1 + 2 * BORDER));
    return page;
}

AtlasRegion Atlas::Insert(int _page, const Bitmap& _picture, const Bitmap::Area& _area)
{
    Page& page = Pages()[_page];
    const int width = _picture.Width();
    const int height = _picture.Height();

    // Row by row, with the edge pixels repeated on either side, into the page or a piece of it for the renderer.
    const bool isKept = page.pixels.Width() > 0;
    Bitmap piece = isKept ? Bitmap() : Bitmap(_area.width, _area.height);
    Bitmap& into = isKept ? page.pixels : piece;
    const int left = isKept ? _area.x : 0;
    const int top = isKept ? _area.y : 0;
    const auto copyRows = [&](int _from, int _to) {
        for (int y = _from; y < _to; ++y) {
            const Pixel* source = &_picture.At(0, std::clamp(y - BORDER, 0, height - 1));
            Pixel* target = &into.At(left, top + y);
            std::fill_n(target, BORDER, source[0]);
            std::copy_n(source, width, target + BORDER);
            std::fill_n(target + BORDER + width, BORDER, source[width - 1]);
        }
    };
    if (_area.width * _area.height <= LARGE_AREA) {
        copyRows(0, _area.height);
    } else {
        // Memory that a backdrop is the first to write costs the system more than the copy itself, a small page at a
        // time, so its rows are shared out between this thread and the workers.
        const int rows = (_area.height + COPY_PARTS - 1) / COPY_PARTS;
        std::vector<std::shared_future<void>> parts;
        for (int from = rows; from < _area.height; from += rows)
            parts.push_back(
                Workers::Run([&copyRows, from, to = std::min(from + rows, _area.height)] { copyRows(from, to); }));
        copyRows(0, rows);
        Workers::Help();
        for (const std::shared_future<void>& part : parts)
            part.wait();
    }
    if (isKept) {
        page.changes.push_back(_area);
    } else {
        m_pendingBytes += piece.Pixels().size() * sizeof(Pixel);
        m_pending.push_back({_page, _area, std::move(piece)});
        if (m_pendingBytes > MOST_PENDING_BYTES)
            Flush();
    }

    const Vec2 lowerLeft{static_cast<float>(_area.x + BORDER), static_cast<float>(_area.y + BORDER + height)};
    const Vec2 upperRight = lowerLeft + Vec2{static_cast<float>(width), static_cast<float>(-height)};
    return {_page, {lowerLeft / PAGE_SIZE, upperRight / PAGE_SIZE}, m_generation};
}

AtlasRegion Atlas::White(int _page)
{
    return Pages()[_page >= 0 && _page < std::ssize(Pages()) ? _page : Pages().empty() ? AddPage(false) : 0].white;
}

std::optional<AtlasRegion> Atlas::Recover(const AtlasRegion& _lapsed)
{
    if (_lapsed.generation + 1 != m_generation || _lapsed.page < 0)
        return std::nullopt;
    if (_lapsed.page < std::ssize(m_kept) && m_kept[_lapsed.page])
        return AtlasRegion{_lapsed.page, _lapsed.uv, m_generation};
    if (_lapsed.page >= std::ssize(m_retired) || m_retired[_lapsed.page].pixels.Width() == 0)
        return std::nullopt;
    return Add(m_retired[_lapsed.page].pixels.Cropped(ToArea(_lapsed)));
}

std::optional<Bitmap> Atlas::Read(const AtlasRegion& _region)
{
    if (!Holds(_region) || _region.page < 0 || _region.page >= std::ssize(Pages()) ||
        Pages()[_region.page].pixels.Width() == 0)
        return std::nullopt;
    const Bitmap::Area area = ToArea(_region);
    if (std::max(area.width, area.height) >= LEAST_HALVED)
        return std::nullopt;
    return Pages()[_region.page].pixels.Cropped(area);
}

void Atlas::Trim(int _lastDrawCalls, std::span<const int> _lastPages)
{
    // A single frame that needs all these pages would fill them again at once, every frame.
    static size_t pagesAfterRestart = 0;
    static int callsAfterRestart = 0;
    static bool hasJustRestarted = false;
    if (!m_retired.empty() && ++m_retiredFrames > KEPT_FRAMES) {
        // A new page of pixels costs more than a frame has, so a few are kept for the pages to come.
        for (Page& retired : m_retired)
            if (m_spares.size() < MOST_SPARES && retired.pixels.Width() > 0)
                m_spares.push_back(std::move(retired.pixels));
        m_retired.clear();
    }
    if (std::exchange(hasJustRestarted, false)) {
        pagesAfterRestart = Pages().size();
        callsAfterRestart = _lastDrawCalls;
    }

    const auto isOfKind = [](bool _isForLarge) {
        return [_isForLarge](int _page) {
            return _page >= 0 && _page < std::ssize(Pages()) && Pages()[_page].isForLarge == _isForLarge;
        };
    };
    const auto smallPages = std::ranges::count_if(_lastPages, isOfKind(false));

    const bool isCrowded = Pages().size() > std::max(MOST_PAGES, pagesAfterRestart + 1);
    // What is drawn together went to whichever page had room when it was first drawn. Packing the frame afresh puts it
    // together again, unless it was packed just so already: the atlas has no page more than the frame after the last
    // fresh start left it, and this frame is split no worse than that one. By the pages alone, a first frame that
    // filled them would keep every later screen from being packed afresh, however split.
    const bool isPacked = Pages().size() <= pagesAfterRestart && _lastDrawCalls <= callsAfterRestart;
    const bool isSplit = _lastDrawCalls > SPLIT_DRAW_CALLS && smallPages > 1 && !isPacked;
    if (!isCrowded && !isSplit)
        return;
    // Crowded, the large pages go too: they may hold the backdrops of scenes long left.
    std::vector<int> large;
    if (!isCrowded)
        std::ranges::copy_if(_lastPages, std::back_inserter(large), isOfKind(true));
    Restart(large);
    hasJustRestarted = true;
}

void Atlas::SetUploader(Uploader _upload)
{
    // The pages that only a renderer held are gone with it.
    if (_upload)
        Flush();
    else if (m_upload)
        Restart();
    m_upload = std::move(_upload);
}

void Atlas::Flush()
{
    for (const Piece& piece : std::exchange(m_pending, {}))
        m_upload(piece.page, piece.area, piece.pixels);
    m_pendingBytes = 0;
}

void Atlas::KeepThroughRestart(int _page)
{
    if (std::ranges::find(m_keptAhead, _page) == m_keptAhead.end())
        m_keptAhead.push_back(_page);
}

void Atlas::Restart(std::span<const int> _kept)
{
    m_retired = std::move(Pages());
    m_retiredFrames = 0;
    Pages().clear();
    ++m_generation;
    m_kept.assign(m_retired.size(), false);
    m_keptAhead.insert(m_keptAhead.end(), _kept.begin(), _kept.end());
    // Only among the first pages, as those before a kept one are made afresh and would crowd the atlas.
    for (const int page : std::exchange(m_keptAhead, {}))
        if (page >= 0 && page < std::min(std::ssize(m_retired), static_cast<ptrdiff_t>(MOST_PAGES)) &&
            m_retired[page].isForLarge)
            m_kept[page] = true;

    // What waits is of pages that are gone, but for those kept.
    std::erase_if(m_pending, [](const Piece& _piece) { return !m_kept[_piece.page]; });
    m_pendingBytes = 0;
    for (const Piece& piece : m_pending)
        m_pendingBytes += piece.pixels.Pixels().size() * sizeof(Pixel);

    // A kept page stays at its place, where a renderer holds it; the places before it get fresh pages.
    int count = static_cast<int>(m_kept.size());
    while (count > 0 && !m_kept[count - 1])
        --count;
    for (int page = 0; page < count; ++page) {
        if (!m_kept[page]) {
            AddPage(false);
            continue;
        }
        Pages().push_back(std::exchange(m_retired[page], {}));
        Pages().back().white.generation = m_generation;
    }
}

} // namespace Kel
