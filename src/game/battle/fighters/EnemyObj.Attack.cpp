/*
 * Runs a monster's side of the fight as a chain of sequences. Run starts ProcessUpdate, which
 * waits until the hero is in reach, strikes in bursts through ProcessAttack and at intervals casts
 * through ProcessSkill. ProcessAttack only plays the animation: OnAnimAttack, called by its attack
 * event, settles the hit, and the finish event sets m_isAttackFinish and lets the sequence go on.
 * m_isSkillActivate carries a cast from ProcessSkill to the attack event.
 */
#include "game/battle/fighters/EnemyObj.h"

#include "game/battle/fighters/CCObj.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/battle/tables/MonsterSkill.h"
#include "game/core/Localize.h"
#include "game/core/Math.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"

namespace Kel {

namespace {

constexpr int TEXT_SURE_HIT = 1000007;
constexpr int TEXT_INSTANT_DEATH = 1000008;
constexpr std::pair<eMonsterSkillType, int> SKILL_NAMES[] = {{eMonsterSkillType::power, 1000001},
                                                             {eMonsterSkillType::power_x2, 1000004},
                                                             {eMonsterSkillType::power_x3, 1000005}};

void Announce(int _text, const CharacterObj& _over)
{
    AnimTextMgr::Instance->PlayYellow(Localize::Get(_text), _over.GetHead());
}

void AnnounceSkill(const MonsterSkill::Book& _skill, const CharacterObj& _caster)
{
    for (const auto& [type, text] : SKILL_NAMES)
        if (std::count(_skill.skillTypes.begin(), _skill.skillTypes.end(), type) > 0)
            return Announce(text, _caster);
}

} // namespace

void EnemyObj::Run()
{
    if (!IsLive() || IsDisabledByCC())
        return;
    // A loop still running ends first, so that a second Run does not leave two of them striking. A
    // monster without Atk gets no loop.
    m_UpdateSequence.Stop();
    if (Atk > 0)
        m_UpdateSequence = StartSequence(ProcessUpdate());
}

void EnemyObj::Pause()
{
    if (!IsLive())
        return;
    // A cast cut off here must not lend its skill to the next plain strike. The skill index stays,
    // so the same skill comes up again.
    m_isSkillActivate = false;
    GaugeSkill->SetActive(false);
    m_UpdateSequence.Stop();
}

void EnemyObj::SetIdle()
{
    Pause();
    CurrStatus = eStatus::idle;
}

int EnemyObj::GetCurrSkill() const
{
    // The index wraps round: with 3 skills, index 4 gives the second. 0 means no skill.
    return SkillList.empty() ? 0 : SkillList[m_skillListIdx % SkillList.size()];
}

Sequence EnemyObj::ProcessUpdate()
{
    while (IsLive() && PlayerObj::Instance->IsLive()) {
        CurrStatus = eStatus::idle;
        co_await Wait::Until([this] { return PlayerObj::Instance->Reaches(*this); });
        co_await Wait::Seconds(Math::GetRand(AtkDelayMin, AtkDelayMax));
        co_await Wait::While([] { return IsLockAtk; });

        // The skill count runs on across bursts. With SkillCool 3, a burst of 5 that starts at
        // count 0 casts after its third strike and drops the other two. SkillCool is tested before
        // the remainder is taken, as 0 would divide by zero.
        for (int strikes = Math::GetRand(AtkCntMin, AtkCntMax); strikes > 0; --strikes) {
            co_await ProcessAttack();
            // A cast ends the burst.
            if (GetCurrSkill() >= 1 && SkillCool > 0 && ++m_currSkillCool % SkillCool == 0) {
                co_await ProcessSkill(GetCurrSkill());
                break;
            }
        }
    }
}

Sequence EnemyObj::ProcessAttack()
{
    std::vector<std::string> attacks = m_Figure->GetAnimator().GetTriggerNames();
    std::erase_if(attacks, [](const std::string& _name) { return _name.find("attack") == std::string::npos; });

    // Cleared before the trigger, or the finish of the last strike would end this wait at once.
    m_isAttackFinish = false;
    CurrStatus = eStatus::atk;
    ResetTriggers();
    SetTrigger(attacks.empty() ? "attack" : attacks[Math::GetRand(0, static_cast<int>(attacks.size()) - 1)]);
    co_await Wait::Until([this] { return m_isAttackFinish; });
}

Sequence EnemyObj::ProcessSkill(int _skill)
{
    const MonsterSkill::Book& book = MonsterSkill::GetBook(_skill);
    GaugeSkill->SetActive(IsBoss);
    GaugeSkill->SetFill(0);
    // Every caster waits out the charge, though only a boss shows it.
    co_await Tween(book.cooltime, [this](float _share) { GaugeSkill->SetFill(_share); });

    if (book.invincibility_time > 0)
        GetCCObj(eCCType::shield).Activate(book.invincibility_time);
    if (book.stealth_time > 0)
        GetCCObj(eCCType::stealth).Activate(book.stealth_time);
    m_isSkillActivate = true;
    co_await ProcessAttack();
    GaugeSkill->SetActive(false);
    ++m_skillListIdx;
}

void EnemyObj::OnAnimAttack(int)
{
    if (!IsLive())
        return;
    PlayerObj& hero = *PlayerObj::Instance;
    // The exchange uses the skill up, so a later attack event is a plain strike again.
    const MonsterSkill::Book skill =
        std::exchange(m_isSkillActivate, false) ? MonsterSkill::GetBook(GetCurrSkill()) : MonsterSkill::Book{};
    const bool isSure = Util::IsChance(skill.accuracy_chance);
    const bool isFatal = Util::IsChance(skill.instance_death_chance);
    if (!isSure && GameData::IsDodge(GetAccuracy())) {
        AnimTextMgr::Instance->PlayMiss(hero.GetHead());
        SkillMgr::Instance->AddConditionMissDodge();
        return;
    }

    AnnounceSkill(skill, *this);
    if (isSure)
        Announce(TEXT_SURE_HIT, *this);
    // A fatal hit replaces the ordinary damage and skips the returned damage, knockback and stun
    // below.
    if (isFatal) {
        hero.AddDmg(eDmgType::deadly_strike, GameData::GetHp(), GetAnimParticleHit(-1));
        Announce(TEXT_INSTANT_DEATH, hero);
        return;
    }

    // Atk 200 with inc_atk 50 gives 200 * 150 / 100 = 300.
    const BigInteger damage = Atk * (skill.inc_atk + 100) / 100;
    hero.AddDmg(skill.inc_atk >= 1 ? eDmgType::critical : eDmgType::normal, damage, GetAnimParticleHit(-1));
    if (IsBoss)
        SkillMgr::Instance->AddConditionHitByBoss();
    // Returned damage goes through this monster's own AddDmg and can kill it; the steps after it
    // touch only the hero.
    AddDmg(0, false, eDmgType::normal, eDmgColorType::none, GameData::GetDmgByReturn(damage),
           hero.GetAnimParticleHit(1), false, true);
    if (skill.knockback > 0)
        hero.GetCCObj(eCCType::knockback).Activate();
    if (skill.stun_time > 0)
        hero.GetCCObj(eCCType::stun).Activate(static_cast<float>(skill.stun_time));
}

} // namespace Kel
