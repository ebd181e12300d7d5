/*
 * Shows the spoils of a won ambush and pays them out in the same call: the goods are added, a
 * captured slave is opened and saved, and the play is reported last. ClickNext then tries the
 * ambush with the following id, and the popup hides only if that battle starts.
 */
#include "game/dungeons/ambush/PopupHeroAttackSuccess.h"

#include "game/data/Item.h"
#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/mines/HeroSlave.h"

namespace Kel {

KEL_COMPONENT(PopupHeroAttackSuccess)

void PopupHeroAttackSuccess::Show(int _id)
{
    Popup::Show(true, nullptr);
    m_ID = _id;
    const DungeonHeroAttack::Book& book = DungeonHeroAttack::GetBook(_id);
    m_Hero->SetRig(book.monster_type.at(0));
    m_capturedObj->SetActive(!book.reward_slave.empty());
    m_Dia->Set(eItemType::dia, book.reward_dia);
    m_Ruby->Set(eItemType::ruby, book.reward_opal);
    m_ButtonNext->SetActive(_id < DungeonHeroAttack::MAX_BOOK_CNT());

    // The goods log names an ambush by its area.
    const std::vector<ItemData> rewards{{eItemType::dia, book.reward_dia}, {eItemType::ruby, book.reward_opal}};
    Item::Add(DungeonReport{eDungeonType::hero_attack, book.area_id}.RewardLabel(), rewards);
    if (!book.reward_slave.empty()) {
        HeroSlave::SetOpen(book.reward_slave);
        HeroSlave::Save(true);
    }

    // The goods label above is built from the area, while the play is reported under ladder 1 with
    // the ambush id as its level.
    const DungeonReport play{eDungeonType::hero_attack, 1, _id};
    play.Gained(rewards);
    play.Result(true, rewards);
}

void PopupHeroAttackSuccess::ClickNext()
{
    if (DungeonHeroAttack::GameStart(m_ID + 1))
        Hide();
}

} // namespace Kel
