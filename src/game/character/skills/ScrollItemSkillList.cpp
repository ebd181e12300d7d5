/*
 * Draws one level of the skill list and lets the player claim its skills one by one. Set keeps the
 * ids and Refresh spreads them over the places; index i means the same place in m_IDs and in each
 * group of child nodes. A tap claims the skill, redraws its place, shows PopupSkillGet and then
 * tells the list.
 */
#include "game/character/skills/ScrollItemSkillList.h"

#include "game/character/skills/PopupSkillGet.h"
#include "game/character/skills/Skill.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(ScrollItemSkillList)

namespace {

constexpr int TEXT_ACTIVE = 2013;
constexpr int TEXT_PASSIVE = 2014;
constexpr int TEXT_AVAILABLE_AT_LV = 2016;

} // namespace

void ScrollItemSkillList::OnLoad(const Element&)
{
    OnClickEach("Place", {this, &ScrollItemSkillList::ClickItem});
}

void ScrollItemSkillList::Set(int _lv, std::vector<int> _ids, Action _onRefresh)
{
    LV = _lv;
    m_IDs = std::move(_ids);
    m_onRefresh = std::move(_onRefresh);
    m_TextLv->Set(Global::GetStrLv(LV));
    Refresh();
}

void ScrollItemSkillList::Refresh()
{
    for (int i = 0; i < m_GameObjectItems.size(); ++i) {
        m_GameObjectItems[i]->SetActive(i < std::ssize(m_IDs));
        // Surplus places are only hidden, as m_IDs has no entry for them.
        if (i < std::ssize(m_IDs))
            RefreshPlace(i);
    }
}

void ScrollItemSkillList::RefreshPlace(int _idx)
{
    const int id = m_IDs[_idx];
    m_SkillIcons[_idx]->Set(id, 0);
    m_TextNames[_idx]->Set(Skill::GetName(id));
    m_TextTypes[_idx]->SetTextId(Skill::GetSkillType(id) == eSkillType::active ? TEXT_ACTIVE : TEXT_PASSIVE);

    // A place is locked, claimable or owned. With LV 10, a player at 8 sees the lock even on an
    // open skill; at 10 the skill is claimable until it is opened.
    const bool isLocked = User::GetLv() < LV;
    const bool isOwned = !isLocked && Skill::IsOpen(id);
    m_GameObjectItems[_idx]->SetLock(isOwned);
    m_SkillIcons[_idx]->SetGrayscale(isOwned);
    m_ownedMarks[_idx]->SetActive(isOwned);
    m_GameObjectLocks[_idx]->SetActive(isLocked);
    m_GameObjectParticleWaits[_idx]->SetActive(!isLocked && !isOwned);
    m_GameObjectParticleGets[_idx]->Stop();
}

void ScrollItemSkillList::ClickItem(int _idx)
{
    if (User::GetLv() < LV) {
        Toast::Instance().Show(Localize::Get(TEXT_AVAILABLE_AT_LV, LV));
        return;
    }
    const int id = m_IDs.at(_idx);
    Skill::ClaimPassives({id});
    RefreshPlace(_idx);
    // The sparks wait for the popup's close callback.
    Popup::Make<PopupSkillGet>().Show(id, {this, [this, _idx] { m_GameObjectParticleGets[_idx]->Play(); }});
    m_onRefresh();
}

} // namespace Kel
