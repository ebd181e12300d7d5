/*
 * Lists the floors of one ladder with what each can drop, and opens the entry popup for the floor
 * clicked. Show stores the type before it fills the list, since both the rows and ClickFloor read
 * it from the member. The start callback is passed down to the entry popup, so that a start also
 * closes the popups behind it.
 */
#include "game/dungeons/ruins/PopupUndergoundRuinsFloorDetail.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/dungeons/hub/ScrollItemDungeonFloor.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/ruins/PopupUndergoundRuinsEnter.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

namespace {

constexpr eDungeonType TYPE = eDungeonType::undergound_ruins;
/// Followed by a text for each rank.
constexpr int TEXT_CAN_DROP = 5067;
constexpr int TEXT_CLEAR_FLOOR_BEFORE = 5098;

class ScrollItemUndergoundRuinsFloorDetail : public ScrollItemDungeonFloor {
public:
    void Set(eEquipType _equipType, int _id, Sprite _sprite, Callback<void(int)> _onClick)
    {
        m_ImagePanel->SetSprite(_sprite);
        // Progress is kept apart for each ladder, with the equipment type as the sub type.
        const int clearId = Dungeon::GetClearId(TYPE, ToInt(_equipType));
        ScrollItemDungeonFloor::Set(_id, clearId, std::move(_onClick));
        // With floor 4 cleared, floor 5 is open, and floors from 6 on ask for the one before.
        if (_id > clearId + 1)
            SetTextUnlock(Localize::Get(TEXT_CLEAR_FLOOR_BEFORE));
        const DungeonRuins::Book& book = DungeonRuins::GetBook(_id);
        // The upper end if each monster drops the last count: 10 * 4 monsters at 2 pieces give 80.
        // The table has to list its counts in ascending order for the first and last to be the
        // true range.
        const int most = book.monster_cnt * book.monster_cnt_per_wave * book.drop_equip_cnt.back();
        // Rank 3 reads text 5070, three after the base; the base itself is the heading used in
        // Show.
        m_TextDrop->Set(Localize::Get(TEXT_CAN_DROP + book.drop_equip_rank, Equip::GetTypeName(_equipType),
                                      book.drop_equip_star, book.drop_equip_cnt.front(), most));
        m_TextDrop->SetTextColor(Global::GetRankColor(static_cast<eRank>(book.drop_equip_rank)));
        m_ImageDrop->SetSprite(
            SpriteTable::GetEquip(Equip::GetId(_equipType, book.drop_equip_rank, book.drop_equip_star)));
    }

private:
    Child<Image> m_ImagePanel{this, "Panel"};
    Child<Text> m_TextDrop{this, "Drop"};
    Child<Image> m_ImageDrop{this, "Emblem"};
};

} // namespace

KEL_COMPONENT(ScrollItemUndergoundRuinsFloorDetail)
KEL_COMPONENT(PopupUndergoundRuinsFloorDetail)

void PopupUndergoundRuinsFloorDetail::Show(eEquipType _equipType, Action _onStart)
{
    Popup::Show(true, nullptr);
    m_EquipType = _equipType;
    m_onStart = std::move(_onStart);
    // The pictures and panels count from 0, while the types count from scythe at 1.
    const int ladder = ToInt(_equipType) - 1;
    m_SpriteBgs->Show(ladder, true);
    m_TextTitle->Set(DungeonRuins::GetName(_equipType));
    m_TextDrops->Set(Localize::Get(TEXT_CAN_DROP, Equip::GetTypeName(_equipType)));
    m_Cost->Set(TYPE);

    const auto fill = [this, panel = m_SpritePanels->Get(ladder)](ScrollItemUndergoundRuinsFloorDetail& _row) {
        _row.Set(m_EquipType, _row.IDX + 1, panel, {this, &PopupUndergoundRuinsFloorDetail::ClickFloor});
    };
    // One row for each table row, with row 0 standing for floor 1.
    m_UIVScroll->Set<ScrollItemUndergoundRuinsFloorDetail>(DungeonRuins::MAX_BOOK_CNT(), {this, fill});
    // Aims at the floor after the last one cleared. On a finished ladder that is one past the end,
    // and the floor count goes along with it.
    ScrollItemDungeonFloor::ScrollTo(*m_UIVScroll, Dungeon::GetClearId(TYPE, ToInt(_equipType)) + 1,
                                     DungeonRuins::MAX_BOOK_CNT());
}

void PopupUndergoundRuinsFloorDetail::ClickFloor(int _id)
{
    Popup::Make<PopupUndergoundRuinsEnter>().Show(m_EquipType, _id, {this, [this] { Confirm(m_onStart); }});
}

} // namespace Kel
