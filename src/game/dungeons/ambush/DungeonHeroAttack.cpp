/*
 * Checks the ambush table, builds its display names and starts a stage. The stage id is computed
 * from area and order, so area lookups go straight to the first row of the area.
 */
#include "game/dungeons/ambush/DungeonHeroAttack.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/core/Localize.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/mines/HeroSlave.h"

namespace Kel {

KEL_TABLE(DungeonHeroAttack)

void DungeonHeroAttack::CheckBook(const Book& _book)
{
    _book.CheckWaves();
    // Area 3 starts at 21, so its fourth stage must have id 24.
    TableInfo::Expect(_book.id == GetStartStageInArea(_book.area_id) + _book.order_id - 1, "ten stages to an area");
    TableInfo::Expect(_book.area_id <= MAX_AREA_CNT,
                      Format("at most {0} areas, as the adventure tab lists", MAX_AREA_CNT));
    TableInfo::Expect(_book.monster_type.size() == 1, "one figure");
    TableInfo::Expect(IsWeapon(_book.weapon_type), "a weapon type");
    TableInfo::Expect(_book.reward_slave.empty() || HeroSlave::IsExist(_book.reward_slave), "a hero to capture");
}

std::string DungeonHeroAttack::GetAreaName(int _area)
{
    return Localize::Get(GetBook(GetStartStageInArea(_area)).area_name_id);
}

std::string DungeonHeroAttack::GetAreaDesc(int _area)
{
    return Localize::Get(GetBook(GetStartStageInArea(_area)).area_desc_id);
}

std::string DungeonHeroAttack::GetName(int _id)
{
    const Book& book = GetBook(_id);
    return Format("{0} - {1}", Localize::Get(book.name_id), book.order_id);
}

bool DungeonHeroAttack::GameStart(int _id)
{
    // One stage past the best result is open: 1 when nothing is cleared, and the last stage once
    // all are. Reach is tested first, so a locked stage brings up no ticket message.
    const int reach = std::min(Dungeon::GetClearId(eDungeonType::hero_attack, 1) + 1, MAX_BOOK_CNT());
    if (_id > reach || !Dungeon::CheckHasTicket())
        return false;
    PhotoFrame::AddOpenCondition(ePhotoFrameOpenType::hero_attack_play);
    PhotoFrame::Save(true);
    // Bypasses Dungeon::GameStart, which would charge and count the play on entry.
    Dungeon::StartBattle(eDungeonType::hero_attack, 1, _id);
    return true;
}

} // namespace Kel
