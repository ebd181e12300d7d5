/*
 * Fills the popup from the stage's book: five cards for the drops, three chances, and the earnings
 * for time away. Gold and experience take the first two cards and have no chance text.
 */
#include "game/battle/map/PopupStageInfo.h"

#include "game/battle/tables/Stage.h"
#include "game/core/Localize.h"

namespace Kel {

KEL_COMPONENT(PopupStageInfo)

void PopupStageInfo::Show(int _stage)
{
    constexpr int TEXT_MONSTERS_IN_WAVE = 32;
    Popup::Show(true, nullptr);

    const Stage::Book& book = Stage::GetBook(_stage);
    m_ItemCards[0]->Set({eItemType::gold, book.drop_gold});
    m_ItemCards[1]->Set({eItemType::exp, book.drop_exp});
    const std::pair<ItemData, float> chanceDrops[] = {
        {{eItemType::growth_stone, book.drop_growth_stone}, book.drop_growth_stone_chance},
        {{eItemType::all_weapon_soul, book.drop_weapon_soul}, book.drop_weapon_soul_chance},
        {{eItemType::equip, book.drop_equip, 1}, book.drop_equip_chance}};
    for (int i = 0; i < std::ssize(chanceDrops); ++i) {
        // The two fixed cards shift the index: growth stones, at i = 0, go to card 2 but to chance
        // text 0. The layout must keep this order.
        m_ItemCards[i + 2]->Set(chanceDrops[i].first);
        // The book holds the chance in percent already, so 2.5 is shown as "2.5%".
        m_TextDropChances[i]->Set(Format("{0:0.##}%", chanceDrops[i].second));
    }
    m_TextTitle->Set(Stage::GetName(_stage));
    m_TextGoldInfo->Set(Format("{0}/m", book.offline_gold));
    m_TextExpInfo->Set(Format("{0}/m", book.offline_exp));
    m_TextWaveMonster->Set(Localize::Get(TEXT_MONSTERS_IN_WAVE, book.monster_cnt));
}

} // namespace Kel
