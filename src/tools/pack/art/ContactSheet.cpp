/*
 * Collects the sprite names for the prefixes, sizes a grid to hold them, draws a picture and a
 * caption into each cell, and rasterises the whole list into one PNG.
 */
#include "tools/pack/art/ContactSheet.h"

#include "engine/draw/Rasterizer.h"
#include "engine/text/TextLayout.h"

namespace Kel::Pack {

namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int LABEL_HEIGHT = 18;
constexpr float MARGIN = 4;
constexpr Color GROUND = Color::FromHex(0x3d5a94);

void DrawCell(DrawList& _list, const std::string& _name, const Rect& _cell)
{
    const Sprite sprite = Sprite::Find(_name);
    const Rect picture = Rect{_cell.min + Vec2{0, LABEL_HEIGHT}, _cell.max}.Grown({-MARGIN, -MARGIN});
    // Keeps the proportions and enlarges at most twice: in a picture area of 92 by 92, a sprite of
    // 20 by 20 is drawn at 40 by 40.
    const float scale = std::min({picture.Width() / sprite.Size().x, picture.Height() / sprite.Size().y, 2.0f});
    _list.AddSprite(sprite, Matrix::Place(picture.Center() - sprite.Bounds().Center() * scale, 0, {scale, scale}), {});

    const Rect caption{_cell.min, {_cell.max.x, _cell.min.y + LABEL_HEIGHT}};
    TextLayout label;
    label.Build(_name.substr(_name.rfind('/') + 1), false, {.size = 13}, caption.Size());
    label.Draw(_list, {}, caption, {});
}

} // namespace

void WriteContactSheet(const std::vector<std::string>& _prefixes, int _cellSize, const std::string& _file)
{
    std::vector<std::string> names;
    for (const std::string& prefix : _prefixes)
        for (const std::string& name : Sprite::List(prefix))
            if (name.find('#', prefix.size()) == std::string::npos)
                names.push_back(name);
    // The clamp below needs a count of at least 1.
    if (names.empty())
        throw std::runtime_error("No sprite has such a name");

    const int count = static_cast<int>(names.size());
    // A cell size of 100 gives 14 columns, or 5 for only 5 names. The rows are rounded up: 30
    // names in 14 columns take 3.
    const int columns = std::clamp(SHEET_WIDTH / _cellSize, 1, count);
    Bitmap sheet(columns * _cellSize, (count + columns - 1) / columns * (_cellSize + LABEL_HEIGHT));
    const Vec2 size{float(sheet.Width()), float(sheet.Height())};
    const Vec2 cell{float(_cellSize), float(_cellSize + LABEL_HEIGHT)};

    DrawList list;
    list.Begin(size, 1);
    list.AddRect({}, {{}, size}, {GROUND}, GROUND);
    for (int i = 0; i < count; ++i) {
        // The first row gets the highest y, and later rows go down from there.
        const Vec2 corner{float(i % columns) * cell.x, size.y - float(i / columns + 1) * cell.y};
        DrawCell(list, names[i], {corner, corner + cell});
    }
    Rasterize(list, sheet);
    sheet.SavePng(_file);
}

} // namespace Kel::Pack
