/*
 * Drives one familiar on its stand. Set chooses the figure and skill, and ReadyToBattle starts an
 * endless sequence that waits out the cooldown, then for an enemy, and plays the skill animation.
 * The animation's own events do the rest: one picks the targets and plays the effects, later ones
 * deal the damage to those targets, and the finish event lets the sequence go on.
 */
#include "game/equipment/crew/battle/CrewObj.h"

#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/skills/CrewSpecialMove.h"

namespace Kel {

KEL_COMPONENT(CrewObj)

namespace {

constexpr int TEXT_SLIPPED = 1000010;
constexpr int NO_SKILL = 0;

} // namespace

void CrewObj::OnLoad(const Element&)
{
    m_standPos = GetNode().GetPosition();
    m_CharacterAnimEvent->OnAttack = {this, &CrewObj::OnAnimAttack};
    m_CharacterAnimEvent->OnFinish = {this, [this] { m_isAnimFinish = true; }};
    m_CharacterAnimEvent->OnReadyToPlayEffectObj = {this, &CrewObj::OnReadyToPlaySkillEffect};
}

void CrewObj::Set(int _id)
{
    // The same id leaves at once, before the sequences are stopped, so a running cooldown or cast
    // isn't cut short.
    if (std::exchange(ID, _id) == _id)
        return;
    StopAllSequences();
    SetActive(_id > 0);
    if (_id <= 0)
        return;
    GetNode().SetPosition(m_standPos);
    const CrewList::Book& book = CrewList::GetBook(_id);
    // The skill belongs to the type, so changing to another member of it changes only the looks.
    SkillID = Crew::GetBook(book.crew_type).special_table_id;
    m_Figure->SetRig(book.prefab_name);
    // Seeded by the id, so members draw different offsets, and the same member repeats its own.
    m_phase = RandomStream(_id);
}

void CrewObj::ReadyToBattle()
{
    if (!IsActive())
        return;
    // Without this, a second call would leave two casting loops running on one stand.
    StopAllSequences();
    StartSequence(ProcessSpecialMove());
}

void CrewObj::SetIdle()
{
    if (!IsActive())
        return;
    StopAllSequences();
    CurrStatus = eStatus::idle;
    SetTrigger("idle");
}

Sequence CrewObj::ProcessSpecialMove()
{
    const int type = CrewList::GetBook(ID).crew_type;
    const float cooltime = CrewSpecialMove::GetBook(SkillID).cooltime;
    while (true) {
        SetTrigger("idle");
        co_await Wait::Frame();
        // So that the five do not bob in step.
        m_Figure->GetAnimator().Advance(m_phase.Range(0.0f, 1.0f));

        // The cooldown comes before the first cast as well. If the hero is dead or the special
        // move is still closed when it ends, a whole further cooldown passes before the next look.
        do {
            co_await Wait::Seconds(cooltime);
        } while (!PlayerObj::Instance->IsLive() || !Crew::IsOpenSpecial(type));
        // Once the cooldown is over the cast is held back, not lost: it starts when an enemy is
        // there.
        co_await Wait::Until([] { return EnemyMgr::Instance->IsExistLiveEnemy(); });

        // Cleared before the trigger, because a flag left from the last animation would end the
        // wait below at once.
        m_isAnimFinish = false;
        SetTrigger("skill");
        co_await Wait::Until([this] { return m_isAnimFinish; });
    }
}

void CrewObj::OnReadyToPlaySkillEffect(std::string_view _effect)
{
    const CrewSpecialMove::Book& book = CrewSpecialMove::GetBook(SkillID);
    const PlayerObj& hero = *PlayerObj::Instance;
    std::vector<EnemyObj*> slips;
    // The area runs from the hero's hit box, not the familiar's, and reaches range_value beyond
    // its right edge. The call also fills slips, which get only a text.
    const std::vector<EnemyObj*> targets = EnemyMgr::Instance->GetLiveEnemyInArea(
        book.enemy_cnt, hero.GetHitMin().x, hero.GetHitMax().x + book.range_value, slips);
    // Kept for the whole cast, so every hit of the animation strikes the same enemies.
    m_EnemyObjTargets.assign(targets.begin(), targets.end());

    for (const EnemyObj* target : targets)
        EffectMgr::Instance->Play({std::string(_effect)}, {target->GetPosition().x, 0});
    for (const EnemyObj* slip : slips)
        AnimTextMgr::Instance->PlayYellow(Localize::Get(TEXT_SLIPPED), slip->GetHead());
}

void CrewObj::OnAnimAttack(int _percentage)
{
    const PlayerObj& hero = *PlayerObj::Instance;
    if (!hero.IsLive())
        return;
    // Familiar types are numbered like the weapons, so the type serves as the weapon whose skill
    // damage bonus applies.
    const auto weapon = static_cast<eEquipType>(CrewSpecialMove::GetBook(SkillID).crew_type);
    for (EnemyObj* target : m_EnemyObjTargets) {
        // An earlier hit, or the hero, may have finished this target since it was picked.
        if (!target || !target->IsActive() || !target->IsLive())
            continue;
        const auto [type, damage] =
            target->RollSkillDmg(_percentage, CrewSpecialMove::GetValue(SkillID), GameData::GetIncSkillDmg(weapon, 0));
        target->AddDmg(NO_SKILL, true, type, eDmgColorType::pink, damage, hero.GetAnimParticleHit(1), false, false);
    }
}

} // namespace Kel
