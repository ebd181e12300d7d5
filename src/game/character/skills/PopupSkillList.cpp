/*
 * Groups a weapon's skills by opening level and shows one scroll row for each level. Picking a
 * weapon tab rebuilds the groups in InitScrollView, and a claim, from a row or for all at once,
 * rechecks whether the claim-all button should show.
 */
#include "game/character/skills/PopupSkillList.h"

#include "game/character/skills/PopupSkillGet.h"
#include "game/character/skills/ScrollItemSkillList.h"
#include "game/character/skills/Skill.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(PopupSkillList)

void PopupSkillList::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("ClaimAll", &PopupSkillList::ClickReceiveAll);
}

void PopupSkillList::Show()
{
    Popup::Show(true, nullptr);
    m_WeaponSelectTab->Set(ToInt(User::GetWeaponType(true)) - 1, {this, &PopupSkillList::InitScrollView});
    RefreshButtonReceiveAll();
}

void PopupSkillList::InitScrollView(int _tabIdx)
{
    const eEquipType weaponType = WEAPON_TYPES.at(_tabIdx);
    // The map sorts the rows: skills that open at 5, 3 and 5 give a row for 3 with one id, then a
    // row for 5 with two. Active skills are read first and so lead within a level.
    std::map<int, Data> byLv;
    for (const std::vector<int>& ids : {Skill::GetActiveSkills(weaponType), Skill::GetPassiveSkills()}) {
        for (const int id : ids) {
            const Skill::Book& book = Skill::GetBook(id);
            if (book.weaponType == eEquipType::none || book.weaponType == weaponType)
                byLv.try_emplace(book.open_lv, Data{book.open_lv, {}}).first->second.ids.push_back(id);
        }
    }
    m_Datas = ValuesOf(byLv);

    const auto fill = [this](ScrollItemSkillList& _row) {
        const Data& data = m_Datas.at(_row.IDX);
        _row.Set(data.lv, data.ids, {this, &PopupSkillList::RefreshButtonReceiveAll});
    };
    m_UIVScroll->Set<ScrollItemSkillList>(std::ssize(m_Datas), {this, fill});
}

void PopupSkillList::RefreshButtonReceiveAll()
{
    m_ButtonReceiveAll->SetActive(Skill::IsReadyToOpenPassive());
}

void PopupSkillList::ClickReceiveAll()
{
    // Collected before the claim, which changes what is claimable; the popup below still needs the
    // list.
    const std::vector<int> ids = Skill::GetClaimablePassives();
    Skill::ClaimPassives(ids);
    m_UIVScroll->RefreshItems();
    RefreshButtonReceiveAll();
    Popup::Make<PopupSkillGet>().Show(ids, nullptr);
}

} // namespace Kel
