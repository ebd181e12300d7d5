/*
 * Shows one row for each item of a type's merge chain and keeps the rows current. The derived tab
 * supplies the type and the list. While enabled, the panel redraws a row when CountChanged names
 * its item; while disabled it hears nothing, so OnEnable refreshes all rows to catch up. The
 * popups opened by clicks get callbacks that redraw the rows they affect.
 */
#include "game/equipment/gear/EquipListPanel.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/gear/MergeRun.h"
#include "game/equipment/gear/PopupEquip.h"
#include "game/equipment/gear/PopupMerge.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

void EquipListPanel::OnLoad(const Element&)
{
    OnClick("MergeAll", &EquipListPanel::ClickMergeAll);
}

void EquipListPanel::OnEnable()
{
    InitScrollView();
    Equip::CountChanged().Add({this, &EquipListPanel::RefreshItem});
}

void EquipListPanel::OnDisable()
{
    Equip::CountChanged().RemoveAll(this);
}

void EquipListPanel::InitScrollView()
{
    // The rows follow the catalogue and not what is owned, so they are built once and only
    // refreshed later.
    if (GetList().GetItems().empty())
        GetList().Set<ScrollItemEquip>(std::ssize(Equip::GetListIds(GetType())), {this, &EquipListPanel::SetRow});
    else
        RefreshItems();
}

void EquipListPanel::SetRow(ScrollItemEquip& _row)
{
    const int id = Equip::GetListIds(GetType()).at(_row.IDX);
    _row.Set(id, {this, &EquipListPanel::ClickItem});
    if (Equip::IsLast(id))
        _row.SetPosCenter();
}

void EquipListPanel::RefreshItems()
{
    for (ScrollItemEquip* row : GetList().GetItems<ScrollItemEquip>())
        row->Refresh();
}

void EquipListPanel::RefreshItem(int _id)
{
    // CountChanged reports items of all types; an id from another tab finds no row here and is
    // ignored.
    if (ScrollItemEquip* row = GetList().FindItem<ScrollItemEquip>(_id))
        row->Refresh();
}

void EquipListPanel::RefreshPair(int _id, int _otherId)
{
    RefreshItem(_id);
    RefreshItem(_otherId);
}

void EquipListPanel::ClickItem(int _id)
{
    Popup::Make<PopupEquip>().Show(GetType(), _id, {this, &EquipListPanel::RefreshItem},
                                   {this, &EquipListPanel::RefreshPair}, {this, &EquipListPanel::RefreshPair});
}

void EquipListPanel::ClickMergeAll()
{
    // The cast relies on eMergeType numbering the types as eEquipType does.
    Popup::Make<PopupMerge>().Show(static_cast<eMergeType>(GetType()), {this, &EquipListPanel::RefreshItems});
}

Node* EquipListPanel::GetRectTransformItemFirst() const
{
    const std::vector<ScrollItemEquip*> rows = GetList().GetItems<ScrollItemEquip>();
    return rows.empty() ? nullptr : rows.front()->RectTransformIcon();
}

void EquipListPanel::ShowGuideNotiMount()
{
    int best = 0;
    // Later ids overwrite earlier ones, so the furthest in the chain wins: with 101, 102 and 104
    // owned and 104 mounted, it is 102. If none qualifies, 0 finds no row below.
    for (const int id : Equip::GetListIds(GetType()))
        if (Equip::IsOpen(id) && !Equip::IsMounted(id))
            best = id;

    UIVScrollFixed& list = GetList();
    const ScrollItemEquip* row = list.FindItem<ScrollItemEquip>(best);
    if (!row)
        return;
    // The grid has one line for each rank.
    list.StopMovement();
    // Rank 1 is at the top, so rank 3 scrolls by two lines.
    list.SetContentPos(list.GetItemOffsetY() * (Equip::GetBook(best).rank - 1));
    GameTouchMgr::Instance().ShowGuideNoti(row->RectTransformIcon(), row->RectTransformIcon());
}

} // namespace Kel
