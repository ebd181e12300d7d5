/*
 * Lays a number out as a row of sprites, left to right, in pixels of the unscaled glyphs. Every
 * overload of Set ends in the one that takes a text, which places a glyph for the sign and each
 * character, hides the rest and shifts the row by its alignment. OnLoad has to run first, as the
 * layout needs the prefix and the size of the digit 0.
 */
#include "game/ui/widgets/ImgNum.h"

#include "engine/records/Format.h"
#include "engine/scene/NodeAttributes.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Kel {

KEL_COMPONENT(ImgNum)
KEL_COMPONENT(UIImgNum)

namespace {

constexpr float COMMA_DROP = 8;

} // namespace

void ImgNum::OnLoad(const Element& _element)
{
    m_glyphPrefix = _element.Require("glyphs");
    m_dispType = static_cast<eDispType>(_element.GetChoice("sign", {"none", "plus", "multiply"}));
    m_align = ReadPlace(_element, "align", {0.5f, 0.5f});
    m_xOffset = _element.GetFloat("gap");
    m_isCurrency = _element.GetBool("currency");
    m_size = FindGlyph("0").Size();
    // Comes after m_size is read, because the scale divides by its height: digits 64 pixels high
    // at size 32 are scaled by 0.5.
    SetFontSize(_element.GetFloat("font-size", m_fontSize));
}

void ImgNum::SetFontSize(float _size)
{
    m_fontSize = _size;
    GetNode().SetScale(_size / m_size.y);
}

void ImgNum::Set(eDispType _dispType, int64_t _n, bool _currency, float _xOffset)
{
    // Zero and below become the empty text, which turns into a lone 0 without sign or gap.
    Set(_dispType, _n <= 0 ? "" : Format(_currency ? "{0:#,#0}" : "{0}", _n), _xOffset);
}

void ImgNum::Set(eDispType _dispType, std::string_view _text, float _xOffset)
{
    if (_text.empty())
        return SetZero();
    if (_text.find_first_not_of("0123456789,") != std::string_view::npos)
        throw std::invalid_argument("There are no digit sprites for " + std::string(_text));

    const float step = m_size.x + _xOffset;
    size_t count = 0;
    float x = 0;
    if (_dispType == eDispType::plus) {
        const Sprite plus = FindGlyph("plus");
        PlaceGlyph(count++, plus, {0, (m_size.y - plus.Size().y) / 2});
        x = plus.Size().x - PlusOverlap();
    } else if (_dispType == eDispType::multiply) {
        PlaceGlyph(count++, FindGlyph("multiply"), {});
        x = step;
    }

    for (const char character : _text) {
        const bool isComma = character == ',';
        PlaceGlyph(count++, FindGlyph(isComma ? "comma" : std::string(1, character)), {x, isComma ? -COMMA_DROP : 0});
        // A comma advances half a step: with digits 20 wide and no gap, 1,234 is 4 * 20 + 10 = 90
        // pixels.
        x += isComma ? step / 2 : step;
    }

    // Surplus glyphs are kept for the next longer text.
    for (const std::vector<Node*>& glyphs = m_container->GetChildren(); count < glyphs.size(); ++count)
        glyphs[count]->SetActive(false);

    m_width = x * UnitsPerPixel();
    CheckAlign({m_width, m_size.y * UnitsPerPixel()});
}

void ImgNum::PlaceGlyph(size_t _index, const Sprite& _sprite, Vec2 _pixels)
{
    const std::vector<Node*>& glyphs = m_container->GetChildren();
    // New glyphs are cloned from the first, so the container needs at least one child from the
    // layout; at(0) throws without it.
    Node& glyph = _index < glyphs.size() ? *glyphs[_index] : glyphs.at(0)->Clone();
    glyph.SetActive(true);
    glyph.SetPosition(_pixels * UnitsPerPixel());
    ShowSprite(glyph, _sprite);
}

void ImgNum::ShowSprite(Node& _glyph, const Sprite& _sprite) const
{
    _glyph.As<SpriteRenderer>().SetSprite(_sprite);
}

void UIImgNum::ShowSprite(Node& _glyph, const Sprite& _sprite) const
{
    _glyph.As<Image>().SetSprite(_sprite);
    _glyph.As<Image>().SetNativeSize();
}

} // namespace Kel
