/*
 * Offers the daily summon as weapons or rings and marks it as taken when one is chosen. Show
 * stores the callback that CheckSummon later hands to the draw popup, so it has to run before a
 * click.
 */
#include "game/dungeons/ruins/PopupUndergoundRuinsBonusSummon.h"

#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/missions/Mission.h"
#include "game/summon/draw/EquipDraw.h"
#include "game/summon/draw/PopupGachaEquip.h"

namespace Kel {

KEL_COMPONENT(PopupUndergoundRuinsBonusSummon)

namespace {

constexpr int TEXT_WEAPON_CNT = 5081;
constexpr int TEXT_RING_CNT = 5082;

int GetRewardCount()
{
    return Dungeon::GetBook(eDungeonType::undergound_ruins).reward_cnt;
}

} // namespace

void PopupUndergoundRuinsBonusSummon::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Weapons", {this, [this] { CheckSummon(true); }});
    OnClick("Rings", {this, [this] { CheckSummon(false); }});
}

void PopupUndergoundRuinsBonusSummon::Show(Action _onRewarded, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    m_onRewarded = std::move(_onRewarded);
    m_TextWeapon->Set(Localize::Get(TEXT_WEAPON_CNT, GetRewardCount()));
    m_TextAccessories->Set(Localize::Get(TEXT_RING_CNT, GetRewardCount()));
}

void PopupUndergoundRuinsBonusSummon::CheckSummon(bool _weapon)
{
    // Asked again on the click, so a second click after the claim does nothing.
    if (!DungeonRuins::IsReadyToReward())
        return;
    // Set and saved before the draw opens, so that the claim is already recorded when m_onRewarded
    // refreshes the caller's button.
    User::Instance().is_underground_ruins_daily_rewarded = true;
    User::Save(true);

    const auto types = _weapon ? EquipDraw::GetOpenWeaponTypes() : std::vector{eEquipType::acc};
    Popup::Make<PopupGachaEquip>().Show(PopupGachaEquip::eTitleType::ruins, types, GetRewardCount(), m_onRewarded,
                                        {this, [this] { Hide(); }});
    // Progress grows by the number of pieces drawn, not by one for the summon.
    Mission::AddProgress(eMissionType::equip_summon_undergound_ruins, GetRewardCount());
    Mission::Save(true);
}

} // namespace Kel
