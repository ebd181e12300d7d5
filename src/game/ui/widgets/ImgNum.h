#pragma once

#include "engine/draw/Sprite.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A number drawn with digit sprites in the world: the piece <img-num>.
///
/// The attribute "glyphs" is the start of the sprites' names, which end in 0 to 9, plus, multiply and comma. Each has
/// its origin at the lower left.
class ImgNum : public OBJ {
public:
    enum class eDispType : uint8_t { normal, plus, multiply };

    /// Numbers below 1 show as the digit 0.
    void Set(int64_t _n) { Set(_n, m_isCurrency); }
    void Set(int64_t _n, float _xOffset) { Set(_n, m_isCurrency, _xOffset); }
    void Set(int64_t _n, bool _currency) { Set(_n, _currency, m_xOffset); }
    void Set(int64_t _n, bool _currency, float _xOffset) { Set(m_dispType, _n, _currency, _xOffset); }
    void Set(eDispType _dispType, int64_t _n, bool _currency, float _xOffset);
    /// Throws for anything but digits and commas.
    void Set(std::string_view _text) { Set(m_dispType, _text, m_xOffset); }
    void Set(eDispType _dispType, std::string_view _text, float _xOffset);
    void SetZero() { Set(eDispType::normal, "0", 0); }

    /// The height of a digit in pixels.
    void SetFontSize(float _size);
    void SetCurrColor(Color _color) { m_container->SetTint(_color); }
    void SetAlpha(float _alpha) { m_container->SetAlpha(_alpha); }

    /// Of the last text, before the font size is applied.
    float Width() const { return m_width; }
    float Height() const { return m_fontSize * UnitsPerPixel(); }

protected:
    void OnLoad(const Element& _element) override;

private:
    virtual float UnitsPerPixel() const { return 0.01f; }
    /// How many pixels the first digit tucks in under a plus sign.
    virtual float PlusOverlap() const { return 10; }
    virtual void ShowSprite(Node& _glyph, const Sprite& _sprite) const;

    Sprite FindGlyph(std::string_view _name) const { return Sprite::Find(m_glyphPrefix + std::string(_name)); }
    void PlaceGlyph(size_t _index, const Sprite& _sprite, Vec2 _pixels);
    void CheckAlign(Vec2 _size) { m_container->SetPosition(_size * m_align * -1); }

    Child<Node> m_container{this, "Glyphs"};
    std::string m_glyphPrefix;
    eDispType m_dispType = eDispType::normal;
    /// The point of the number that lies on the node, as shares of its size.
    Vec2 m_align;
    float m_fontSize = 32;
    float m_xOffset = 0;
    bool m_isCurrency = false;
    /// Of the digit 0, in pixels.
    Vec2 m_size;
    float m_width = 0;
};

/// The same in the interface: the piece <ui-img-num>.
class UIImgNum : public ImgNum {
    float UnitsPerPixel() const override { return 1; }
    float PlusOverlap() const override { return 4; }
    void ShowSprite(Node& _glyph, const Sprite& _sprite) const override;
};

} // namespace Kel
