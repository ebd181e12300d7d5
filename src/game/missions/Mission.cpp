/*
 * Routes each progress report by its mission type. The table's is_set_type column decides whether
 * the receivers add the reported amount or are set to a value read from the player's present
 * state. Saving is a separate step: a caller that wants its reports written follows them with
 * Save, which skips receivers that are not dirty.
 */
#include "game/missions/Mission.h"

#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/quests/Quest.h"
#include "game/summon/Summon.h"

namespace Kel {

KEL_TABLE(Mission)

void Mission::AddBook(Books& _books, Book _book)
{
    // A row whose type does not parse is left out, so lookups by type cannot find it.
    if (const std::optional<eMissionType> type = ParseEnum<eMissionType>(_book.type))
        _books.Add(*type, std::move(_book));
}

void Mission::CheckBook(const Book& _book)
{
    TableInfo::Expect(ParseEnum<eMissionType>(_book.type).has_value(), "a mission type");
}

std::string Mission::GetDesc(eMissionType _type)
{
    return Localize::Get(GetBook(_type).desc_id);
}

bool Mission::IsSetType(eMissionType _type)
{
    return GetBooks().Get(_type).is_set_type > 0;
}

int64_t Mission::GetProgressSetType(eMissionType _type)
{
    if (!IsSetType(_type))
        return 0;

    switch (_type) {
    case eMissionType::atk_lv_reached:
    case eMissionType::hp_lv_reached:
    case eMissionType::hp_recovery_lv_reached:
    case eMissionType::critical_lv_reached:
        // The mission type's own number is passed on as the ability's, so these four values have
        // to agree with the numbers that PlayerAbility uses.
        return PlayerAbility::GetLv(ToInt(_type));
    case eMissionType::accessories_summon_lv_reached:
        return Summon::GetLv(eSummonGroup::accessories);
    case eMissionType::equip_summon_lv_reached:
        return Summon::GetHighestEquipLv();
    case eMissionType::weapon_mastery_lv_reached:
        return WeaponMastery::GetHighestLv();
    case eMissionType::stage_reached:
        return User::Instance().best_stage;
    case eMissionType::stage_boss_clear:
        // One less than stage_reached: a best_stage of 12 gives 11.
        return User::Instance().best_stage - 1;
    case eMissionType::player_lv_reached:
        return User::GetLv();
    // A type that the table marks as a set type but that has no case here reports 0, so a new one
    // needs its own case.
    default:
        return 0;
    }
}

void Mission::AddProgress(eMissionType _type, int64_t _amount)
{
    // Dropped reports are not queued. A counter loses the amount, while a set type catches up at
    // its next report.
    if (IsLock)
        return;

    if (IsSetType(_type)) {
        // Read once, so that all three receive the same number.
        const int64_t live = GetProgressSetType(_type);
        Guide::SetProgress(_type, live);
        Quest::SetProgress(_type, live);
        Day7Mission::SetProgress(_type, live);
    } else {
        Guide::AddProgress(_type, _amount);
        Quest::AddProgress(_type, _amount);
        Day7Mission::AddProgress(_type, _amount);
    }
}

void Mission::Save(bool _upload)
{
    if (Guide::IsDirty)
        Guide::Save(_upload);
    if (Quest::IsDirty)
        Quest::Save(_upload);
    if (Day7Mission::IsDirty)
        Day7Mission::Save(_upload);
}

} // namespace Kel
