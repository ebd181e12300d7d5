/*
 * Draws a class card from the book entry of its class: the rank picks the ground and the frame,
 * and rank and star together pick the emblem and the star row.
 */
#include "game/character/classes/PlayerClassCard.h"

#include "engine/records/Format.h"
#include "game/character/classes/PlayerClass.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/widgets/CardFrame.h"

namespace Kel {

KEL_COMPONENT(PlayerClassCard)

void PlayerClassCard::Set(int _id, int _lv)
{
    // The detail panels read this back as the class on show.
    ID = _id;
    const PlayerClass::Book& book = PlayerClass::GetBook(ID);
    const auto grade = static_cast<eRank>(book.rank);
    m_ImageFrameBg->SetSprite(SpriteTable::GetCardBg(grade));
    m_ImageIcon->SetSprite(SpriteTable::GetNotoriety(grade, book.star));
    SetCardFrame(*m_ImageFrame, grade);
    m_GradeStar->SetEx(book.rank, book.star);
    SetLv(_lv);
}

void PlayerClassCard::SetLv(int _lv)
{
    m_TextLv->Set(_lv > 0 ? Format("+{0}", _lv) : "");
}

} // namespace Kel
