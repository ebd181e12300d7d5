/*
 * Pages through the classes on two tabs, one for levelling and mounting and one for merging, with
 * m_id as the class that both show.
 */
#include "game/character/classes/PopupPlayerClassDetail.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerClassDetail)

void PopupPlayerClassDetail::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Previous", {this, [this] { ClickArrow(-1); }});
    OnClick("Next", {this, [this] { ClickArrow(1); }});
}

void PopupPlayerClassDetail::Show(int _id, Action _onChange)
{
    Popup::Show(true, nullptr);
    // Refresh reads m_id, so it is set before the tabs are given Refresh.
    m_id = _id;
    m_reinforcePanel->OnChange = _onChange;
    m_mergePanel->OnMerge = _onChange;
    m_UIButtonTab->Set(0, {this, &PopupPlayerClassDetail::Refresh});
}

void PopupPlayerClassDetail::Refresh(int _tabIdx)
{
    // Coming to the merge tab, or to another class on it, sets the merge count back to the most
    // possible.
    if (_tabIdx == 0)
        m_reinforcePanel->Refresh(m_id);
    else
        m_mergePanel->Refresh(m_id, true);
    m_arrowPrevious->SetActive(m_id > 1);
    m_arrowNext->SetActive(m_id < PlayerClass::MAX_BOOK_CNT());
}

void PopupPlayerClassDetail::ClickArrow(int _dir)
{
    // At class 1 a step back gives 0, which is clamped to 1 again.
    m_id = std::clamp(m_id + _dir, 1, PlayerClass::MAX_BOOK_CNT());
    Refresh(m_UIButtonTab->IDX);
}

} // namespace Kel
