/*
 * Keeps the option texts and a chosen index, and builds the visible list only while it is open.
 * Open clones the template once per option, a tap on a clone closes the list and sets the value,
 * and Close destroys the clones again.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Kel {

KEL_COMPONENT(Dropdown)

namespace {

constexpr size_t MOST_OPTIONS_IN_VIEW = 6;

} // namespace

void Dropdown::OnLoad(const Element& _element)
{
    Button::OnLoad(_element);
    m_outside->Clicked.Add({this, &Dropdown::Close});
}

void Dropdown::OnDisable()
{
    Button::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> _options)
{
    m_options = std::move(_options);
    // Clamps the old choice to the new options without raising Changed: choice 4 among three new
    // options becomes 2.
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int _index)
{
    const int before = m_value;
    SetValueWithoutNotify(_index);
    if (m_value != before)
        Changed.Raise(m_value);
}

void Dropdown::SetValueWithoutNotify(int _index)
{
    // Without options the upper bound would be -1; the inner max makes it 0, and the label is left
    // empty.
    m_value = std::clamp(_index, 0, std::max(0, static_cast<int>(m_options.size()) - 1));
    m_label->Set(m_options.empty() ? std::string() : m_options[m_value]);
}

void Dropdown::OnTap()
{
    // An open list is not opened again, which would add a second set of clones.
    if (IsInteractable() && !m_list->IsActiveSelf())
        Open();
    Button::OnTap();
}

void Dropdown::Open()
{
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
        Node& option = m_optionTemplate->Clone();
        option.SetName("Option" + std::to_string(i + 1));
        option.Get("OptionLabel").As<Text>().Set(m_options[i]);
        option.Get("Chosen").SetActive(i == m_value);
        option.As<Button>().Clicked.Add({this, [this, i] {
                                             Close();
                                             SetValue(i);
                                         }});
        option.SetActive(true);
        m_optionNodes.emplace_back(&option);
    }
    m_list->SetActive(true);

    // The list hangs below the control, or stands on it where the screen ends too soon.
    const float optionsInView = static_cast<float>(std::min(m_options.size(), MOST_OPTIONS_IN_VIEW));
    // A negative size delta adds to the height: six options of 50 and a delta of -10 give 310.
    const float height = m_optionTemplate->GetHeight() * optionsInView - m_scroll->GetNode().GetSizeDelta().y;
    const bool fitsBelow = Screen::WorldToScreenPoint(GetNode().GetWorldRect().min).y > height;
    m_frame->SetHeight(height);
    // Half the sum of both heights: 60 and 300 give -180 below or 180 above.
    m_frame->SetPositionY((GetNode().GetHeight() + height) / (fitsBelow ? -2 : 2));
    if (!m_optionNodes.empty())
        m_scroll->Reveal(*m_optionNodes[m_value]);
}

void Dropdown::Close()
{
    m_list->SetActive(false);
    // The member is emptied before the nodes go, so closing a closed list destroys nothing.
    for (const Ref<Node>& option : std::exchange(m_optionNodes, {}))
        if (option)
            option->DestroyNow();
}

} // namespace Kel
