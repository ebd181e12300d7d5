#include "game/equipment/gear/EquipCard.h"

#include "engine/records/Format.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(EquipCard)

namespace {

/// The ornaments of the top rank reach beyond the card: by 20 at its usual size.
constexpr float ULTIMATE_FRAME_SCALE = 160.0f / 140;
constexpr Color DIMMED = Color::FromHex(0x554a70);

} // namespace

void EquipCard::Set(int _id, int _lv)
{
    ID = _id;
    const Equip::Book& book = Equip::GetBook(_id);
    const auto rank = static_cast<eRank>(book.rank);
    m_ImageFrameBg->SetSprite(SpriteTable::GetCardBg(rank));
    m_ImageIcon->SetSprite(SpriteTable::GetEquip(_id));
    m_ImageFrame->SetSprite(SpriteTable::GetCardFrame(rank));
    m_ImageFrame->GetNode().SetScale(rank == eRank::ultimate ? ULTIMATE_FRAME_SCALE : 1);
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
