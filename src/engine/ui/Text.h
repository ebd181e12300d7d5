#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Sizer.h"

namespace Kel {

class TextLayout;
struct TextStyle;

/// A label. It stays on one line unless it wraps, and shrinks to fit its rectangle. With size 0 it is unbounded, and
/// its alignment says on which side of the node it stands.
///
///     <text text="1013" style="heading" color="amount" align="left" wrap="true"/>     <text literal="x10"/>
class Text : public Graphic, public Sizer {
public:
    Text();
    ~Text() override;

    const std::string& Get() const;
    /// Takes <color> and <size> tags.
    void Set(std::string_view _text);
    /// Shows the text as it stands; for anything that a player typed.
    void SetPlain(std::string_view _text);
    /// Shows the localised text of an id, and follows the language until another text is set. An id of 0 or below
    /// leaves the text as it is.
    void SetTextId(int _id);

    /// The colour of the letters, where Graphic's colour would tint the outline too.
    void SetTextColor(Color _color);
    /// A colour of the theme.
    void SetTextColor(std::string_view _name);
    void SetOutlineColor(Color _color);

    /// The size of the text at its full font size: on one line, and wrapped to the node's width.
    float PreferredWidth() const override;
    float PreferredHeight() const { return PreferredHeight(GetNode().GetWidth()); }
    float PreferredHeight(float _width) const override;

    /// As it is drawn.
    const TextLayout& GetLayout() const;
    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) override;

    /// How the game turns an id into its text.
    static void SetTranslator(std::string (*_translate)(int));
    /// Lays out every label again, those with an id in the current language.
    static void RefreshAll();

protected:
    void OnLoad(const Element& _element) override;

private:
    struct State;

    void Assign(std::string_view _text, bool _isRich);
    void Invalidate();

    std::unique_ptr<State> m_state;
};

} // namespace Kel
