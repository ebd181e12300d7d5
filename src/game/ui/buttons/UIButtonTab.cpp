/*
 * Turns a press on a tab into a selection: Click calls the virtual Set, which updates looks and
 * pages and then calls back.
 */
#include "game/ui/buttons/UIButtonTab.h"

#include "engine/core/Element.h"

namespace Kel {

KEL_COMPONENT(UIButtonTab)
KEL_COMPONENT(UIButtonTabEx)

void UIButtonTab::OnLoad(const Element& _element)
{
    m_pageNames = _element.GetWords("pages");
    OnClickEach("Tab", {this, [this](int _idx) { Click(_idx); }});
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->SetName("Tab" + std::to_string(i + 1));
}

bool UIButtonTab::Set(int _idx)
{
    SetWithoutNotify(_idx);
    m_onClick(_idx);
    return true;
}

void UIButtonTab::Set(int _idx, Callback<void(int)> _onClick)
{
    SetOnClick(std::move(_onClick));
    // This call is virtual, so a derived bar's own Set runs here.
    Set(_idx);
}

void UIButtonTab::SetWithoutNotify(int _idx)
{
    IDX = _idx;
    // An index outside the bar leaves every tab off and open to touches.
    for (int i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i]->Get("Off").SetActive(i != _idx);
        m_tabs[i]->Get("On").SetActive(i == _idx);
        m_tabs[i]->SetTouchable(i != _idx);
    }
    for (int i = 0; i < std::ssize(m_pageNames); ++i)
        FindPage(m_pageNames[i]).SetActive(i == _idx);
}

Node& UIButtonTab::FindPage(const std::string& _name) const
{
    // Pages stand beside the bar, and are built after it.
    Node* above = &GetNode();
    // Climbs to the nearest ancestor that has the page, or to the root.
    while (above->GetParent() && !above->Find(_name))
        above = above->GetParent();
    return above->Get(_name);
}

bool UIButtonTabEx::Set(int _idx)
{
    UIButtonTab::Set(_idx);
    // Raising the tabs in turn undoes the last selection's order; the selected one then goes on
    // top. With tab 1 of three selected, the order is 0, 2, 1.
    for (Node* tab : m_tabs)
        tab->SetAsLastSibling();
    if (_idx >= 0 && _idx < m_tabs.size())
        m_tabs[_idx]->SetAsLastSibling();
    return true;
}

} // namespace Kel
