#include "engine/draw/Atlas.h"

namespace Kel {

namespace {

constexpr size_t MOST_PAGES = 4;
constexpr int LARGE_AREA = 400 * 400;
/// Each picture's edge is repeated around it, so that filtering never reaches a neighbour.
constexpr int BORDER = 1;

/// A shelf that the size fits on without wasting much, made if there is room for it; or null.
Atlas::Page::Shelf* FindShelf(Atlas::Page& _page, int _width, int _height)
{
    for (Atlas::Page::Shelf& shelf : _page.shelves)
        if (_height <= shelf.height && shelf.height <= _height * 3 / 2 + 8 && shelf.used + _width <= Atlas::PAGE_SIZE)
            return &shelf;

    const int top = _page.shelves.empty() ? 0 : _page.shelves.back().y + _page.shelves.back().height;
    if (top + _height > Atlas::PAGE_SIZE)
        return nullptr;
    return &_page.shelves.emplace_back(
        Atlas::Page::Shelf{top, std::min((_height + 7) / 8 * 8, Atlas::PAGE_SIZE - top), 0});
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
        if (Pages()[page].isForLarge == isLarge && FindShelf(Pages()[page], width, height))
            return Insert(page, _picture);
    return Insert(AddPage(isLarge), _picture);
}

int Atlas::AddPage(bool _isForLarge)
{
    const int page = static_cast<int>(Pages().size());
    Pages().emplace_back().isForLarge = _isForLarge;
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    Pages().back().white = Insert(page, white);
    return page;
}

AtlasRegion Atlas::Insert(int _page, const Bitmap& _picture)
{
    Page& page = Pages()[_page];
    const int width = _picture.Width();
    const int height = _picture.Height();
    Page::Shelf& shelf = *FindShelf(page, width + 2 * BORDER, height + 2 * BORDER);
    const Bitmap::Area area{shelf.used, shelf.y, width + 2 * BORDER, height + 2 * BORDER};
    shelf.used += area.width;

    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            page.pixels.At(area.x + x, area.y + y) =
                _picture.At(std::clamp(x - BORDER, 0, width - 1), std::clamp(y - BORDER, 0, height - 1));
    page.changes.push_back(area);

    const Vec2 lowerLeft{static_cast<float>(area.x + BORDER), static_cast<float>(area.y + BORDER + height)};
    const Vec2 upperRight = lowerLeft + Vec2{static_cast<float>(width), static_cast<float>(-height)};
    return {_page, {lowerLeft / PAGE_SIZE, upperRight / PAGE_SIZE}, m_generation};
}

AtlasRegion Atlas::White(int _page)
{
    return Pages()[_page >= 0 && _page < std::ssize(Pages()) ? _page : Pages().empty() ? AddPage(false) : 0].white;
}

void Atlas::Trim()
{
    // A single frame that needs all these pages would fill them again at once, every frame.
    static size_t pagesAfterRestart = 0;
    static bool hasJustRestarted = false;
    if (std::exchange(hasJustRestarted, false))
        pagesAfterRestart = Pages().size();
    if (Pages().size() <= std::max(MOST_PAGES, pagesAfterRestart + 1))
        return;
    Pages().clear();
    ++m_generation;
    hasJustRestarted = true;
}

} // namespace Kel
