/*
 * Draws one row of a floor list from its own floor and the best cleared one, and scrolls such a
 * list to the floor to play.
 */
#include "game/dungeons/hub/ScrollItemDungeonFloor.h"

#include "game/core/Localize.h"
#include "game/dungeons/DungeonTexts.h"

namespace Kel {

KEL_COMPONENT(ScrollItemDungeonFloor)

namespace {

constexpr int ROWS_IN_VIEW = 5;

} // namespace

void ScrollItemDungeonFloor::OnLoad(const Element&)
{
    // Both members are read when the click comes, so a row that is Set again reports its new
    // floor.
    OnClick("Enter", {this, [this] { m_onClick(ID); }});
}

void ScrollItemDungeonFloor::Set(int _floor, int _clearId, Callback<void(int)> _onClick)
{
    ID = _floor;
    m_onClick = std::move(_onClick);
    m_TextFloor->Set(Localize::Get(TEXT_FLOOR, _floor));
    // With _clearId 4, floors 1 to 4 are cleared, 5 is current and open, and 6 onwards show the
    // lock.
    m_currentObj->SetActive(_floor == _clearId + 1);
    SetClear(_floor <= _clearId);
    SetActivate(_floor <= _clearId + 1);
    SetButtonEnable(_floor <= _clearId + 1);
}

void ScrollItemDungeonFloor::SetActivate(bool _b)
{
    m_UnlockCondition->SetActive(!_b);
    m_Button->GetNode().SetActive(_b);
}

void ScrollItemDungeonFloor::ScrollTo(UIVScroll& _list, int _first, int _count)
{
    // Of 20 floors, a first of 9 skips 4 rows and puts floor 5 on top; a first of 21 goes to row
    // 19, the last.
    const int rows = _first > _count ? _count - 1 : std::max(_first - ROWS_IN_VIEW, 0);
    _list.SetContentPos(rows * _list.GetItemOffsetY());
}

} // namespace Kel
