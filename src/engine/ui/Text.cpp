/*
 * Keeps a label's string and style, and builds its layout only when something asks for a size or
 * draws it. The setters for text end in Assign, which drops the cached layout and measures through
 * Invalidate if the text really changed. Measuring and drawing share one cached layout, rebuilt
 * whenever the box differs. A label set by id remembers that id, so that RefreshAll can translate
 * it again.
 */
#include "engine/ui/Text.h"

#include "engine/core/Theme.h"
#include "engine/scene/NodeAttributes.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"

namespace Kel {

KEL_ELEMENT("text", Text)

namespace {

std::string (*translate)(int) = nullptr;

} // namespace

struct Text::State {
    std::string text;
    bool isRich = true;
    std::optional<int> id;
    TextStyle style;

    /// The layout is kept for the box it was last built for, the measures until the text changes.
    TextLayout layout;
    // Empty means that the layout is out of date, whatever box is asked for next.
    std::optional<Vec2> layoutBox;
    std::optional<Vec2> unboundedSize;

    const TextLayout& LayOut(Vec2 _box)
    {
        // Stores the new box and compares it with the old one in one step. An empty optional
        // equals no box, so a reset forces a build. The reference returned is to the one shared
        // layout, and a call with another box changes what it shows.
        if (std::exchange(layoutBox, _box) != _box)
            layout.Build(text, isRich, style, _box);
        return layout;
    }

    Vec2 UnboundedSize()
    {
        // Kept apart from the layout, since drawing into another box or changing a colour leaves
        // this size valid.
        if (!unboundedSize)
            unboundedSize = LayOut({}).Size();
        return *unboundedSize;
    }
};

Text::Text() : m_state(std::make_unique<State>()) {}

// Defined here because the unique_ptr needs the complete State to delete it.
Text::~Text() = default;

void Text::OnLoad(const Element& _element)
{
    TextStyle& style = m_state->style;
    style.font = static_cast<eFont>(_element.GetChoice("font", {"heading", "body"}, 1));
    style.size = _element.GetFloat("font-size", style.size);
    style.color = _element.GetColor("color");
    style.align = ReadPlace(_element, "align", style.align);
    style.wraps = _element.GetBool("wrap");
    style.minShare = _element.GetFloat("min-share", style.minShare);
    if (_element.Has("lower-color"))
        style.lowerColor = _element.GetColor("lower-color");
    if (_element.GetString("outline", "none") != "none")
        style.outline = _element.GetColor("outline");

    // The style was changed directly, and Set returns early if the text is the same, so the caches
    // are dropped here in any case.
    Invalidate();
    // The literal comes first: a text id of 0 or below then leaves it standing.
    Set(_element.GetString("literal"));
    if (_element.Has("text"))
        SetTextId(_element.GetInt("text"));
}

const std::string& Text::Get() const
{
    return m_state->text;
}

void Text::Set(std::string_view _text)
{
    // Forgets the id, or the next RefreshAll would put the translated text back.
    m_state->id.reset();
    Assign(_text, true);
}

void Text::SetPlain(std::string_view _text)
{
    m_state->id.reset();
    Assign(_text, false);
}

void Text::SetTextId(int _id)
{
    // No text has such an id: the label keeps what it shows, and keeps it in every language.
    if (_id <= 0) {
        m_state->id.reset();
        return;
    }
    m_state->id = _id;
    // Until a translator is set, the label shows the number itself, such as "1013".
    Assign(translate ? translate(_id) : std::to_string(_id), true);
}

void Text::Assign(std::string_view _text, bool _isRich)
{
    if (_text == m_state->text && _isRich == m_state->isRich)
        return;
    m_state->text = _text;
    m_state->isRich = _isRich;
    Invalidate();
}

void Text::Invalidate()
{
    m_state->layoutBox.reset();
    m_state->unboundedSize.reset();
    // Only a node that fits its content can change size with the text; others spare the stack
    // around them a new layout.
    if (const SizeRules& rules = GetNode().GetSizeRules(); rules.fits[0] || rules.fits[1])
        GetNode().InvalidateLayout();
}

void Text::SetTextColor(Color _color)
{
    // A colour changes no measure, so only the built layout is dropped, and the unbounded size and
    // the parent's arrangement stay.
    if (std::exchange(m_state->style.color, _color) != _color)
        m_state->layoutBox.reset();
}

void Text::SetTextColor(std::string_view _name)
{
    SetTextColor(Theme::GetColor(_name));
}

void Text::SetOutlineColor(Color _color)
{
    if (std::exchange(m_state->style.outline, _color) != _color)
        m_state->layoutBox.reset();
}

float Text::PreferredWidth() const
{
    return m_state->UnboundedSize().x;
}

float Text::PreferredHeight(float _width) const
{
    const Vec2 unbounded = m_state->UnboundedSize();
    // A text that fits the width on one line needs no second layout. Otherwise the shared layout
    // is built for this width, and Draw rebuilds it if its rectangle differs.
    return m_state->style.wraps && _width < unbounded.x ? m_state->LayOut({_width, 0}).Size().y : unbounded.y;
}

const TextLayout& Text::GetLayout() const
{
    return m_state->LayOut(GetNode().GetSize());
}

void Text::Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint)
{
    const Rect rect = GetNode().GetRect();
    m_state->LayOut(rect.Size()).Draw(_list, _toScreen, rect, _paint);
}

void Text::SetTranslator(std::string (*_translate)(int))
{
    translate = _translate;
}

void Text::RefreshAll()
{
    for (Text* label : Scene::Root().GetComponentsInChildren<Text>()) {
        // Done for labels without an id too, and needed even for those with one: Assign does
        // nothing when the translation comes out the same.
        label->Invalidate();
        if (label->m_state->id)
            label->SetTextId(*label->m_state->id);
    }
}

} // namespace Kel
