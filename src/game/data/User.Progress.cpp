/*
 * Moves the player's stage and level and passes the change on to missions, contents, ranking and
 * tracking. SetStage and SetLv cap their value at the number of rows in the matching table. SetLv
 * announces the level through LvChanged but does not itself call CheckContentsByLv, which opens
 * what the level allows.
 */
#include "game/data/User.h"

#include "game/battle/tables/Stage.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillSlot.h"
#include "game/data/PlayerExpTable.h"
#include "game/missions/Mission.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/online/ranking/Ranking.h"

namespace Kel {

void User::SetStage(int _stage)
{
    Instance().stage = std::min(_stage, Stage::MAX_BOOK_CNT());
}

void User::SetBestStage(int _stage)
{
    int& best = Instance().best_stage;
    if (best < _stage) {
        // Counts the stages gained, not the calls: from 10 to 13 adds 3. This needs the old best,
        // while StageCleared is raised after the write, so that its listeners find the new one.
        Mission::AddProgress(eMissionType::stage_clear, _stage - best);
        Mission::Save(true);
        best = _stage;
        StageCleared().Raise(_stage);
        Ranking::UploadData(true, eRankingType::stage, _stage, GetRankingExtraData(GetWeaponType(true)));
        CheckTrackingStage(_stage);
    }
    // From here on the steps run without a new best too: with best at 13, stage_reached is set to
    // 13 and stage_boss_clear to 12.
    ContentsMap::CheckOpen(eContentsOpenType::stage, true);
    Mission::SetProgress(eMissionType::stage_reached, best);
    Mission::SetProgress(eMissionType::stage_boss_clear, best - 1);
}

int User::GetMaxLv()
{
    return PlayerExpTable::MAX_BOOK_CNT();
}

int User::GetLv()
{
    // Writes the capped level back, so reading it also corrects a stored level beyond the table.
    return Instance().lv = std::min(Instance().lv, GetMaxLv());
}

void User::SetLv(int _lv)
{
    Instance().lv = std::min(_lv, GetMaxLv());
    LvChanged().Raise(Instance().lv);
}

int User::AddLv()
{
    const int lv = GetLv();
    SetLv(lv + 1);
    // The points come from the row of the level being left: going from 5 to 6 returns those of row
    // 5.
    return PlayerExpTable::GetBook(lv).add_stat_point;
}

BigInteger User::GetLvupNeedExp(int _lv)
{
    return PlayerExpTable::GetBook(_lv).intNeedExp;
}

void User::CheckContentsByLv(bool _popup)
{
    if (PhotoFrame::SetOpenCondition(ePhotoFrameOpenType::lv_reached, GetLv()))
        PhotoFrame::Save(true);
    ContentsMap::CheckOpen(eContentsOpenType::lv, _popup);
    SkillSlot::CheckOpen(GetLv());
    Skill::CheckOpenActiveSkill(GetLv(), _popup);
    Mission::SetProgress(eMissionType::player_lv_reached, GetLv());
}

} // namespace Kel
