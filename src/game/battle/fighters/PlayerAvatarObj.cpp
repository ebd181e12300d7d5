/*
 * Drives a summoned fighter through its clips: ReadyToBattleIn shows it and plays the entry, Run
 * starts the attack loop, and ReadyToBattleOut plays the exit, after which it is hidden. Each of
 * the three stops the sequences of the stage before. The clip's events do the rest: OnAnimAttack
 * deals the damage, and the finish event ends the wait in ProcessClip. SkillID and AtkRange are
 * set from outside before the avatar enters.
 */
#include "game/battle/fighters/PlayerAvatarObj.h"

#include "engine/core/Element.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/skills/Skill.h"
#include "game/core/Global.h"
#include "game/core/Math.h"
#include "game/data/GameData.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(PlayerAvatarObj)

void PlayerAvatarObj::OnLoad(const Element& _element)
{
    const Vec2 delay = _element.GetVec2("delay");
    AtkDelayMin = delay.x;
    AtkDelayMax = delay.y;
    InitLocalPos = GetNode().GetPosition();
    m_CharacterAnimEvent->OnAttack = {this, &PlayerAvatarObj::OnAnimAttack};
    m_CharacterAnimEvent->OnFinish = {this, [this] { m_isAnimFinish = true; }};
}

bool PlayerAvatarObj::IsSummoned()
{
    return SkillMgr::Instance->IsActiveSkillActivating(PlayerObj::AVATAR_SLOT);
}

BigInteger PlayerAvatarObj::GetSkillBonus()
{
    return GameData::GetIncSkillDmg(User::GetWeaponType(true), PlayerObj::AVATAR_SLOT);
}

Sequence PlayerAvatarObj::ProcessClip(std::string _trigger)
{
    // Cleared before the trigger, or the end of an earlier clip would end this wait at once.
    m_isAnimFinish = false;
    ResetTriggers();
    SetTrigger(_trigger);
    co_await Wait::Until([this] { return m_isAnimFinish; });
}

void PlayerAvatarObj::ReadyToBattleIn()
{
    SetActive(true);
    GetNode().SetPosition(InitLocalPos);
    m_CharacterAnimEvent->EffectColor = Global::GetEquipSelectColor(User::GetWeaponType(true));
    // Run refuses while this is set, so it has to be cleared before ProcessEnter gets there.
    m_isBattleOut = false;
    StopAllSequences();
    StartSequence(ProcessEnter());
}

Sequence PlayerAvatarObj::ProcessEnter()
{
    CurrStatus = eStatus::idle;
    co_await ProcessClip("battlein");
    Run();
}

void PlayerAvatarObj::ReadyToBattleOut()
{
    // Only the first call counts, so a second one cannot start the exit clip over.
    if (std::exchange(m_isBattleOut, true))
        return;
    StopAllSequences();
    StartSequence(ProcessExit());
}

Sequence PlayerAvatarObj::ProcessExit()
{
    co_await ProcessClip("battleout");
    Hide();
}

void PlayerAvatarObj::Run()
{
    if (!IsActive() || m_isBattleOut)
        return;
    SetTrigger("run");
    StopAllSequences();
    StartSequence(ProcessAttack());
}

void PlayerAvatarObj::SetIdle()
{
    StopAllSequences();
    CurrStatus = eStatus::idle;
    SetTrigger("idle");
}

Sequence PlayerAvatarObj::ProcessAttack()
{
    CurrStatus = eStatus::atk;
    // Checked between strikes only, so a strike under way plays to its end when the skill runs
    // out.
    while (IsSummoned()) {
        co_await Wait::Frame();
        if (!PlayerObj::Instance->CheckTarget())
            continue;
        if (AtkDelayMin > 0 && AtkDelayMax > 0) {
            SetTrigger("idle");
            co_await Wait::Seconds(Math::GetRand(AtkDelayMin, AtkDelayMax));
        }
        // Alternates between 1 and 2: 0 gives 0 % 2 + 1 = 1, 1 gives 2, and 2 gives 1 again.
        m_attackType = m_attackType % 2 + 1;
        const std::string clip =
            m_Figure->GetAnimator().HasClip("attack") ? "attack" : "attack_" + std::to_string(m_attackType);
        co_await ProcessClip(clip);
        SetTrigger("run");
    }
    ReadyToBattleOut();
}

// An area skill strikes the monsters between the avatar's left edge and range_value beyond its
// right one; a single one strikes the nearest monster. Reach is tested here again, because the
// monster may have moved or died since the clip began.
void PlayerAvatarObj::OnAnimAttack(int _percentage)
{
    PlayerObj& hero = *PlayerObj::Instance;
    const Skill::Book& book = Skill::GetBook(SkillID);
    if (book.rangeType == eSkillRangeType::area) {
        const std::vector<EnemyObj*> targets =
            EnemyMgr::Instance->AddDmg(SkillID, book.enemy_cnt, GetHitMin().x, GetHitMax().x + book.range_value,
                                       Skill::GetValue(SkillID), GetSkillBonus(), _percentage, false, false);
        hero.PlayHitSFX(Math::GetRand(1, 3));
        for (EnemyObj* target : targets)
            hero.ApplyActive4(*target);
        return;
    }

    EnemyObj* nearest = EnemyMgr::Instance->GetNearEnemyObj();
    if (book.rangeType == eSkillRangeType::single && nearest && (hero.Reaches(*nearest) || Reaches(*nearest))) {
        // This is the plain hit roll, without the skill value and bonus that area strikes pass on.
        const auto [type, damage] = nearest->RollDmg(_percentage);
        Strike(*nearest, type, damage);
    }
}

void PlayerAvatarObj::Strike(EnemyObj& _enemy, eDmgType _type, const BigInteger& _damage) const
{
    PlayerObj& hero = *PlayerObj::Instance;
    _enemy.AddDmg(SkillID, true, _type, eDmgColorType::orange, _damage,
                  hero.GetActiveSkillAnimParticleHit(1, PlayerObj::AVATAR_SLOT), false, false);
    hero.ApplyActive4(_enemy);
}

} // namespace Kel
