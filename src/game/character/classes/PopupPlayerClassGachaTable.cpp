/*
 * Fills one line of the odds table for each class in the books, with its emblem and its chance.
 */
#include "game/character/classes/PopupPlayerClassGachaTable.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/character/classes/PlayerClass.h"
#include "game/core/Localize.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerClassGachaTable)

namespace {

constexpr int TEXT_TIER = 1013;

} // namespace

void PopupPlayerClassGachaTable::Show()
{
    Popup::Show(true, nullptr);
    for (const PlayerClass::Book& book : PlayerClass::GetBooks()) {
        Node& line = *m_lines[book.id - 1];
        line.SetActive(true);
        line.Get("Emblem").As<Image>().SetSprite(SpriteTable::GetNotoriety(static_cast<eRank>(book.rank), book.star));
        line.Get("Chance").As<Text>().Set(Format("{0} : {1}%", Localize::Get(TEXT_TIER, book.id), book.gacha_chance));
    }
}

} // namespace Kel
