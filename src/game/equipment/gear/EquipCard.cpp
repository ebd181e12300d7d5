/*
 * Draws an item from its table row, with the rank choosing the ground and the frame. Set leaves
 * the tint alone, so a card reused for another item needs its own SetDimmed call.
 */
#include "game/equipment/gear/EquipCard.h"

#include "engine/records/Format.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/widgets/CardFrame.h"

namespace Kel {

KEL_COMPONENT(EquipCard)

namespace {

constexpr Color DIMMED = Color::FromHex(0x554a70);

} // namespace

void EquipCard::Set(int _id, int _lv)
{
    // Kept for the card's owner: EquipMergePanel reads it back to know which item to merge.
    ID = _id;
    const Equip::Book& book = Equip::GetBook(_id);
    const auto rank = static_cast<eRank>(book.rank);
    m_ImageFrameBg->SetSprite(SpriteTable::GetCardBg(rank));
    m_ImageIcon->SetSprite(SpriteTable::GetEquip(_id));
    SetCardFrame(*m_ImageFrame, rank);
    m_GradeStar->Set(book.rank, book.star);
    SetLv(_lv);
}

void EquipCard::SetLv(int _lv)
{
    m_TextLv->Set(_lv > 0 ? Format("+{0}", _lv) : "");
}

void EquipCard::SetDimmed(bool _isDimmed)
{
    GetNode().SetTint(_isDimmed ? DIMMED : Color{});
}

} // namespace Kel
