/*
 * Runs the detail popup of one familiar type, held in the static CREW_TYPE that its pages read
 * too. Open sets the type, and Show fills the card and starts listening to Crew, whose changes
 * then arrive in Refresh with an effect. Once shown, the popup may point the player to the control
 * that the current guide mission asks for.
 */
#include "game/equipment/crew/PopupCrewInfo.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/Util.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/roster/PopupCrewBattleInfo.h"
#include "game/missions/eMissionType.h"
#include "game/missions/guide/Guide.h"

namespace Kel {

KEL_COMPONENT(PopupCrewInfo)

namespace {

constexpr int TAB_SKILLS = 0;
constexpr int TAB_OPTIONS = 1;

/// 0 when the whole line is owned.
int GetNextMember(int _type)
{
    // The first member not yet owned, in the order that GetList gives; owned ones after a gap
    // don't matter.
    for (const int id : CrewList::GetList(_type))
        if (!CrewList::IsOpen(id))
            return id;
    return 0;
}

} // namespace

void PopupCrewInfo::Open(int _type, bool _buttonEvolution)
{
    CREW_TYPE = _type;
    Make<PopupCrewInfo>().Show(_buttonEvolution);
}

void PopupCrewInfo::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Evolve", &PopupCrewInfo::ClickEvolution);
}

void PopupCrewInfo::Show(bool _buttonEvolution)
{
    Popup::Show(true, nullptr);
    m_UIButtonTab->Set(TAB_SKILLS);
    m_CrewCard->Set(Crew::GetUsedID(CREW_TYPE));
    // Refresh compares against this level, so it has to be taken before the first change arrives.
    m_prevLv = Crew::GetLv(CREW_TYPE);
    m_AnimParticleLvup->Stop();
    m_AnimParticleUpgrade->Stop();
    // Hidden too when the line is complete, as there is no next battle to offer.
    m_RectTransformButtonEvolution->SetActive(_buttonEvolution && GetNextMember(CREW_TYPE) > 0);
    Crew::Changed().Add({this, &PopupCrewInfo::Refresh});
}

void PopupCrewInfo::Refresh()
{
    m_CrewCard->Set(Crew::GetUsedID(CREW_TYPE));
    const int lv = Crew::GetLv(CREW_TYPE);
    // A change that leaves the type's level as it was plays the first effect; one that moves the
    // level plays the second.
    Util::PlayLimitAnimParticle(lv == m_prevLv ? *m_AnimParticleLvup : *m_AnimParticleUpgrade);
    m_prevLv = lv;
}

void PopupCrewInfo::OnShow()
{
    Node* target = GetGuideTarget();
    // The evolution button may be the target and yet be hidden, in which case no hint is shown.
    if (target && target->IsActiveInHierarchy())
        GameTouchMgr::Instance().ShowGuideNoti(target, target);
}

Node* PopupCrewInfo::GetGuideTarget() const
{
    switch (Guide::GetCurrMissionType()) {
    case eMissionType::get_familiar:
    case eMissionType::familiar_rankup:
        return m_RectTransformButtonEvolution;
    case eMissionType::familiar_passive_skill_lvup:
        return &m_UIButtonTab->GetTab(TAB_SKILLS);
    case eMissionType::familiar_bonus_opt_activate:
        return &m_UIButtonTab->GetTab(TAB_OPTIONS);
    default:
        return nullptr;
    }
}

void PopupCrewInfo::ClickEvolution()
{
    // Looked up again at the click, since the line may have grown since Show. The callback hides
    // this popup.
    if (const int id = GetNextMember(CREW_TYPE))
        Make<PopupCrewBattleInfo>().Show(id, {this, [this] { Hide(); }});
}

} // namespace Kel
