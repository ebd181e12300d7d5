/*
 * Shows one passive skill of the current familiar type and sells its levels. Set ties the row to a
 * slot index and a table id, and both must name the same skill, because the texts and the price go
 * by id while the level is raised by slot. A tap pays, raises the level and counts for the mission
 * before the row is redrawn.
 */
#include "game/equipment/crew/skills/ScrollItemCrewPassiveSkill.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/PopupCrewInfo.h"
#include "game/equipment/crew/skills/CrewPassiveSkill.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/missions/guide/Guide.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCrewPassiveSkill)

namespace {

constexpr int TEXT_TOO_DEAR = 4013;
constexpr int TEXT_MAX_LEVEL = 4014;
/// The guide step from which a level-up counts as the end of the familiars' onboarding.
constexpr int ONBOARDING_DIFFICULTY = 1;
constexpr int ONBOARDING_ORDER = 75;

// Called after each level-up, but it sends nothing until the guide step is cleared, and
// IsEventSended stops the repeats.
void TrackOnboarding(int _crewType)
{
    if (!Guide::IsCleared(ONBOARDING_DIFFICULTY, ONBOARDING_ORDER) ||
        AppsFlyerMgr::IsEventSended(eEVENT_TYPE::onboarding_25))
        return;
    AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam({eEVENT_PARAM::atk, eEVENT_PARAM::hp});
    params["familiar_type"] = ToName(static_cast<eEquipType>(_crewType));
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_25, params);
}

} // namespace

void ScrollItemCrewPassiveSkill::OnLoad(const Element&)
{
    OnClick("Lvup", &ScrollItemCrewPassiveSkill::ClickLvup);
}

void ScrollItemCrewPassiveSkill::Set(int _idx, int _passiveId)
{
    IDX = _idx;
    ID = _passiveId;
    m_CrewSkillIcon->Set(false, ID);
    m_TextMaxLv->Set(Format("Max {0}", Global::GetStrLv(CrewPassiveSkill::GetBook(ID).max_lv)));
    Refresh();
    m_AnimParticleLvup->Stop();
}

void ScrollItemCrewPassiveSkill::Refresh()
{
    const bool isOpen = CrewPassiveSkill::IsOpen(ID);
    m_closed->SetActive(!isOpen);
    m_opened->SetActive(isOpen);
    // The fields below belong to an open skill, so a closed one has nothing to fill in.
    if (!isOpen)
        return;

    m_TextNameLv->Set(Format("{0} <size=16>{1}</size>", Localize::Get(CrewPassiveSkill::GetBook(ID).name_id),
                             Global::GetStrLv(CrewPassiveSkill::GetLv(ID))));
    m_TextDesc->Set(CrewPassiveSkill::GetDesc(ID));
    m_buttonLvup->SetActive(!CrewPassiveSkill::IsMaxLv(ID));
    m_max->SetActive(CrewPassiveSkill::IsMaxLv(ID));
    // The price has two parts, so the row needs at least two counters.
    int counter = 0;
    for (const ItemData& cost : CrewPassiveSkill::GetLvupPrice(ID))
        m_GoodsCounters[counter++]->Set(cost.type, cost.amount);
}

void ScrollItemCrewPassiveSkill::ClickLvup()
{
    // Tested before paying, since PayLvup does not look at the maximum.
    if (CrewPassiveSkill::IsMaxLv(ID)) {
        Toast::Instance().Show(Localize::Get(TEXT_MAX_LEVEL));
        return;
    }
    if (!CrewPassiveSkill::PayLvup(ID)) {
        Toast::Instance().Show(Localize::Get(TEXT_TOO_DEAR));
        return;
    }
    Item::Save(true);
    // Crew counts slots from 1, so IDX 0 is slot 1.
    Crew::AddPassiveLv(PopupCrewInfo::CREW_TYPE, IDX + 1);
    CrewPassiveSkill::Save(true);
    Mission::AddProgress(eMissionType::familiar_passive_skill_lvup, 1);
    Mission::Save(true);
    TrackOnboarding(PopupCrewInfo::CREW_TYPE);

    // The new level changes the texts and the next price, and may swap the button for the maximum
    // mark.
    Refresh();
    Util::PlayLimitAnimParticle(*m_AnimParticleLvup);
    Util::PlayLimitSFX("SFX_UI_ability_levelup");
}

} // namespace Kel
