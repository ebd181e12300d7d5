#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace Kel {

/// One line of text that the player types. A tap gives it the keyboard; Enter, the back key or a touch elsewhere takes
/// the keyboard away.
///
///     <input hint="1200070" limit="12" digits="false"/>
class InputField : public Control {
public:
    Event<const std::string&> Changed;
    /// Raised by Enter.
    Event<const std::string&> Submitted;

    const std::string& GetText() const { return m_text; }
    /// Keeps only what could have been typed, and raises Changed if that differs from the text before.
    void SetText(std::string_view _text);
    /// In UTF-16 units; 0 is no limit.
    void SetCharacterLimit(int _limit) { m_limit = _limit; }

    bool HasFocus() const { return Input::FocusedField() == this; }
    void Focus();

    void OnTap() override;
    void OnKey(eKey _key);
    void OnText(std::string_view _text);
    void OnComposition(std::string_view _text);
    void OnFocusLost();

protected:
    void OnLoad(const Element& _element) override;
    void OnDisable() override;

private:
    Sequence ProcessBlink();
    void Refresh();

    Child<Text> m_label{this, "Typed"};
    Child<Node> m_hint{this, "Hint"};
    Child<Node> m_caret{this, "Caret"};
    std::string m_text;
    std::string m_composition;
    int m_limit = 0;
    bool m_takesDigitsOnly = false;
};

} // namespace Kel
