/*
 * Takes what the player types through OnText and OnKey, filters it and shows it with a hint and a
 * blinking caret. Every change of the committed text goes through SetText, which cleans it, drops
 * any composition, redraws and raises Changed. Text that an input method is still composing is
 * kept apart in m_composition, shown behind the committed text, and joins it in OnFocusLost.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Element.h"
#include "engine/ui/Text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Kel {

KEL_COMPONENT(InputField)

namespace {

constexpr float BLINK_SECONDS = 0.5f;

/// The text without broken and control characters, cut to the limit.
std::string Sanitize(std::string_view _text, int _limit, bool _digitsOnly)
{
    // The limit counts UTF-16 units, so an emoji outside the basic plane takes two. With a limit
    // of 3, "ab" and such an emoji would make 4, and only "ab" is kept; nothing after the first
    // character that doesn't fit is looked at.
    std::string kept;
    int units = 0;
    const auto length = static_cast<int32_t>(_text.size());
    for (int32_t next = 0; next < length;) {
        const int32_t start = next;
        UChar32 character = 0;
        // Moves next past broken bytes too and then yields a negative character, so the loop
        // advances on any input.
        U8_NEXT(_text.data(), next, length, character);
        if (character < 0 || u_charType(character) == U_CONTROL_CHAR)
            continue;
        if (_digitsOnly && (character < '0' || character > '9'))
            continue;
        units += U16_LENGTH(character);
        if (_limit > 0 && units > _limit)
            break;
        kept += _text.substr(start, next - start);
    }
    return kept;
}

std::string WithoutLastCharacter(std::string _text)
{
    // Removes one code point. "é" is the bytes C3 A9: the loop drops the trail byte A9 and the
    // last pop drops the lead byte C3. An empty string stays empty.
    while (!_text.empty() && U8_IS_TRAIL(_text.back()))
        _text.pop_back();
    if (!_text.empty())
        _text.pop_back();
    return _text;
}

} // namespace

void InputField::OnLoad(const Element& _element)
{
    Control::OnLoad(_element);
    m_limit = _element.GetInt("limit");
    m_takesDigitsOnly = _element.GetBool("digits");
}

void InputField::OnDisable()
{
    if (HasFocus())
        Input::SetFocusedField(nullptr);
}

void InputField::SetText(std::string_view _text)
{
    // Sanitize builds its result before m_text is replaced, so a view into m_text itself is a
    // valid argument.
    const std::string before = std::exchange(m_text, Sanitize(_text, m_limit, m_takesDigitsOnly));
    m_composition.clear();
    Refresh();
    if (m_text != before)
        Changed.Raise(m_text);
}

void InputField::Focus()
{
    if (HasFocus() || !IsActiveAndEnabled())
        return;
    Input::SetFocusedField(this);
    StartSequence(ProcessBlink());
}

void InputField::OnTap()
{
    if (IsInteractable())
        Focus();
}

void InputField::OnKey(eKey _key)
{
    // While an input method composes, these keys are its own.
    if (!m_composition.empty())
        return;
    if (_key == eKey::backspace)
        SetText(WithoutLastCharacter(m_text));
    if (_key == eKey::enter || _key == eKey::back)
        Input::SetFocusedField(nullptr);
    // Raised with a copy, so a handler that sets the field's text doesn't change the string it was
    // given.
    if (_key == eKey::enter)
        Submitted.Raise(std::string(m_text));
}

void InputField::OnText(std::string_view _text)
{
    SetText(m_text + std::string(_text));
}

void InputField::OnComposition(std::string_view _text)
{
    m_composition = _text;
    Refresh();
}

void InputField::OnFocusLost()
{
    // ProcessBlink has no end of its own. It is stopped before the caret is hidden, or its next
    // turn could light the caret again.
    StopAllSequences();
    m_caret->SetActive(false);
    // An unfinished composition is committed rather than lost, under the same filter and limit as
    // typed text.
    SetText(m_text + m_composition);
}

Sequence InputField::ProcessBlink()
{
    for (bool isLit = true;; isLit = !isLit) {
        m_caret->SetActive(isLit);
        co_await Wait::RealSeconds(BLINK_SECONDS);
    }
}

void InputField::Refresh()
{
    m_label->SetPlain(m_text + m_composition);
    m_hint->SetActive(m_text.empty() && m_composition.empty());

    // A line longer than the field slides left, so that its end stays in view.
    Node& line = m_label->GetNode();
    // Two caret widths stay free behind the text. In a parent 200 wide with a caret of 4, a line
    // of 250 goes to 200 - 8 - 250 = -58, while a line of 100 would give 92 and is held at 0.
    line.SetPositionX(std::min(0.0f, line.GetParent()->GetWidth() - m_caret->GetWidth() * 2 - line.GetWidth()));
}

} // namespace Kel
