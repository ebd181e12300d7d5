/*
 * Fills the skill tab from Skill and SkillMastery and opens the popups for its buttons and icons.
 * Creation sorts the passive skills and builds their list once; enabling hooks up the events and
 * draws everything, and disabling unhooks them. A change of weapon, tray, language or skill
 * redraws the whole tab, while a mastery check redraws just the mastery part. Clicks change
 * nothing here directly, except that a passive skill's popup gets a callback that mounts the skill
 * in the chosen slot.
 */
#include "game/character/skills/SkillPanel.h"

#include "game/battle/Game.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/CharacterBattles.h"
#include "game/character/CharacterScreens.h"
#include "game/character/skills/PopupSkillDetail.h"
#include "game/character/skills/PopupSkillList.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillMastery.h"
#include "game/character/skills/SkillTray.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/Stat.h"
#include "game/data/User.h"
#include "game/ui/popups/PopupInfo.h"

namespace Kel {

KEL_COMPONENT(SkillPanel)

namespace {

constexpr int TEXT_MASTERY = 2002;
constexpr int TEXT_SKILL_DAMAGE = 2003;
constexpr int TEXT_MASTERY_INFO = 2020;

} // namespace

void SkillPanel::OnLoad(const Element& _element)
{
    ExpandablePanel::OnLoad(_element);
    OnClick("Info", &SkillPanel::ClickSkillMasteryInfo);
    OnClick("Learn", &SkillPanel::ClickSkillList);
}

void SkillPanel::OnCreate()
{
    Instance = this;
    SetExpandPanel(true);
    // Sorting comes before the first draw, because rows find their skill by position in the list.
    InitPassiveScrollView();
}

void SkillPanel::OnEnable()
{
    ExpandablePanel::OnEnable();
    // Tabs count from 0 and weapon types from 1. The tab is set before Refresh below, which reads
    // its IDX to choose the active skills.
    m_UIButtonTabWeaponType->Set(ToInt(User::GetWeaponType(true)) - 1, {this, &SkillPanel::RefreshActiveSkills});

    for (Event<>* event : {&User::WeaponChanged(), &SkillTray::Changed(), &Localize::Changed()})
        event->Add({this, &SkillPanel::Refresh});
    // The id is ignored: whichever skill changed, the whole tab is drawn again.
    for (Event<int>* event : {&Skill::Opened(), &Skill::LvChanged()})
        event->Add({this, [this](int) { Refresh(); }});
    // Assigned, not added: the mastery has a single listener, and setting another would displace
    // this one.
    SkillMastery::ProgressListener() = {this, &SkillPanel::RefreshSkillMastery};
    Game::BattleChanged().Add({this, &SkillPanel::RefreshBattleLock});
    Refresh();
    // Drawn once by hand, since a battle may have begun while the panel was disabled and not
    // listening.
    RefreshBattleLock();
}

void SkillPanel::OnDisable()
{
    // Mirrors the lists in OnEnable; an event added there must be removed here too, or it would go
    // on calling a disabled panel.
    for (Event<>* event : {&User::WeaponChanged(), &SkillTray::Changed(), &Localize::Changed()})
        event->RemoveAll(this);
    for (Event<int>* event : {&Skill::Opened(), &Skill::LvChanged()})
        event->RemoveAll(this);
    SkillMastery::ProgressListener() = nullptr;
    Game::BattleChanged().RemoveAll(this);
}

void SkillPanel::InitPassiveScrollView()
{
    // Every later reader of the passive list, the skill list's "claim all" among them, sees this order too.
    Skill::SortPassiveSkills();
    const auto fill = [this](ScrollItemSkill& _row) {
        // The id is looked up at each fill, so a row shows whatever skill now stands at its
        // position.
        _row.Set(Skill::GetPassiveSkills().at(_row.IDX), {this, &SkillPanel::ClickPassiveSkill});
    };
    m_UIVScrollPassive->Set<ScrollItemSkill>(std::ssize(Skill::GetPassiveSkills()), {this, fill});
}

void SkillPanel::Refresh()
{
    RefreshSkillMastery();
    RefreshActiveSkills(m_UIButtonTabWeaponType->IDX);
    m_UIVScrollPassive->RefreshItems();
    m_ParticleSkillGetReady->SetActive(Skill::IsReadyToOpenPassive());
}

void SkillPanel::RefreshSkillMastery()
{
    m_TextSkillMasteryPoint->Set(
        Format("{0}\n{1}", Localize::Get(TEXT_MASTERY), InColor(Global::GetStrLv(SkillMastery::GetLv()), "amount")));
    const std::string bonus =
        Stat::ToString(SkillMastery::GetStatValue(eStatType::inc_skill_dmg), Stat::BASE_MULTIPLY_UNIT);
    m_TextSkillMasteryOptValue->Set(Format("{0} +{1}%", Localize::Get(TEXT_SKILL_DAMAGE), bonus));

    int pt = 0;
    int needPt = 0;
    SkillMastery::GetPt(pt, needPt);
    // The cast keeps the fraction: 3 of 20 points fill 0.15, where whole numbers would give 0. A
    // need of 0 leaves the gauge empty.
    m_UIGaugeMasteryPoint->SetFill(needPt > 0 ? static_cast<float>(pt) / needPt : 0);
    m_UIGaugeMasteryPoint->SetText(Format("{0}/{1}", pt, needPt));
}

void SkillPanel::RefreshActiveSkills(int _tabIdx)
{
    const std::vector<int> ids = Skill::GetActiveSkills(WEAPON_TYPES.at(_tabIdx));
    // The icons set the count, so a weapon needs at least as many active skills as there are
    // icons; at() throws if it has fewer.
    for (int i = 0; i < m_ScrollItemSkillActives.size(); ++i)
        m_ScrollItemSkillActives[i]->Set(ids.at(i), {this, &SkillPanel::ClickActiveSkill});
}

void SkillPanel::RefreshBattleLock()
{
    const eBattleType battleType = GetRunningBattle();
    // Relies on the order of eBattleType: stage and the values before it leave the panel usable,
    // and of the later ones training does too.
    m_GameObjectBattleLock->SetActive(battleType > eBattleType::stage && battleType != eBattleType::training);
}

Node* SkillPanel::GetRectTransformPassiveItemFirst()
{
    // Movement is stopped before the jump to the top, so that the node handed out stays in place.
    // The list must have at least one row.
    m_UIVScrollPassive->StopMovement();
    m_UIVScrollPassive->SetContentPos(0);
    return m_UIVScrollPassive->GetItems<ScrollItemSkill>().at(0)->RectTransformIcon;
}

void SkillPanel::ClickSkillMasteryInfo()
{
    Popup::Make<PopupInfo>().Show(Localize::Get(TEXT_MASTERY), Localize::Get(TEXT_MASTERY_INFO));
}

void SkillPanel::ClickActiveSkill(int _id)
{
    // Without a callback, as active skills are not mounted in slots from here.
    Popup::Make<PopupSkillDetail>().Show(_id, nullptr);
}

void SkillPanel::ClickPassiveSkill(int _id)
{
    const auto mount = [this, _id](int _slot) {
        SkillMgr::Instance->SetPassiveSkill(_slot, _id);
        // The mounted state may show in more rows than the clicked one, so all are filled again.
        m_UIVScrollPassive->RefreshItems();
    };
    Popup::Make<PopupSkillDetail>().Show(_id, {this, mount});
}

void SkillPanel::ClickSkillList()
{
    Popup::Make<PopupSkillList>().Show();
}

} // namespace Kel
