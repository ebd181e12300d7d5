#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A label that scrolls sideways when it is wider than its parent: the node "Line" of the tag <marquee>.
class UIHScrollableText : public OBJ {
public:
    const std::string& GetText() const { return m_Text->Get(); }
    /// Call Refresh afterwards.
    void SetText(std::string_view _text) { m_Text->Set(_text); }
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    Sequence ProcessScroll(float _distance);

    Child<Text> m_Text{this, "."};
};

} // namespace Kel
