/*
 * Runs the hero's basic cycle of moving and striking. Run decides: with a monster in reach it
 * starts ProcessAttack, otherwise ProcessRun, which moves on until one is in reach and then
 * attacks; when no target is left, Run decides again. The clip's attack event deals the damage,
 * and its finish event lets the next attack begin. StopActing comes before a new action, so that
 * an old sequence does not go on driving the hero as well.
 */
#include "game/battle/fighters/PlayerObj.h"

#include "engine/records/Format.h"
#include "game/battle/fighters/CCObj.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerAvatarMgr.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/core/Math.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/data/Weapon.h"

namespace Kel {

KEL_COMPONENT(PlayerObj)

namespace {

constexpr int ATTACK_VARIATIONS = 3;
constexpr int ATTACK_VOICES = 4;
constexpr float CC_SCALE = 2.5f;

} // namespace

void PlayerObj::OnLoad(const Element&)
{
    Instance = this;
    m_PlayerAnimEvent->OnAttack = {this, &PlayerObj::OnAnimAttack};
    m_PlayerAnimEvent->OnFinish = {this, &PlayerObj::OnAnimFinish};
    m_PlayerAnimEvent->OnSkillDmg = {this, &PlayerObj::OnAnimSkillDmg};
    m_PlayerAnimEvent->OnDash = {this, &PlayerObj::OnDashMove};
}

void PlayerObj::Init()
{
    // Undoes the fade at the end of ProcessDie.
    SetAlpha(1);
    PlayerAvatarMgr::Instance->Clear();
    Clear();
    // The hero moves by its parent node, so clearing only its own position would not bring it
    // back.
    for (Node* node : {m_TransformHeroRoot.Get(), &GetNode(), GetNode().GetParent(), GetShadowTransform()})
        node->SetPosition({});
    ResetTriggers();
    m_Figure->GetAnimator().Play("idle");
    m_PlayerAnimEvent->ResetSpecialSlash();
    EffectMgr::Instance->Clear();

    // Filled first, so that on full values the refresh finds the bars at their goal and plays no
    // animation.
    m_GaugeHp->SetFill(1);
    m_GaugeMp->SetFill(1);
    SetHp(GameData::GetHp());
    SetMp(GameData::GetMp());
    RestartRecovery();
}

void PlayerObj::Clear()
{
    CurrStatus = eStatus::none;
    IsNoDamage = false;
    for (Timer* timer : {m_TimerRecoveryRepeat.Get(), m_TimerOneshot.Get(), m_TimerChange.Get()})
        timer->Stop();
    m_SkillEffect->SetActive(false);
    ResetAttackState();
}

void PlayerObj::ResetAttackState()
{
    StopActing();
    DeactivateCC();
    m_attackType = 0;
    m_attackTypeList.clear();
    m_isSkillActivated = false;
    m_activeSkillSlot = 0;
    m_activeSkillID = 0;
}

void PlayerObj::StopActing()
{
    StopAllSequences();
    // Undoes the offset that a gunner's dash leaves when it is cut off.
    m_TransformHeroRoot->SetPosition({});
    SkillMgr::Instance->SetSkillPlaying(false);
}

void PlayerObj::SetIdle()
{
    if (!IsLive())
        return;
    StopActing();
    CurrStatus = eStatus::idle;
    SetTrigger("idle");
}

void PlayerObj::Pause()
{
    if (IsLive())
        StopActing();
}

void PlayerObj::Run()
{
    if (!IsLive() || IsDisabledByCC())
        return;
    StopActing();
    if (CheckTarget()) {
        StartSequence(ProcessAttack());
        return;
    }
    CurrStatus = eStatus::run;
    SetTrigger("move");
    StartSequence(ProcessRun());
    PlayerAvatarMgr::Instance->Run();
}

Sequence PlayerObj::ProcessRun()
{
    const eEquipType weapon = User::GetWeaponType(true);
    const EnemyObj* target = nullptr;
    while (!target) {
        co_await Wait::Frame();
        // Looked up each frame, so a change of speed counts at once. A speed of 3 over 0.02
        // seconds moves the hero 0.06.
        const float speed = GameData::GetMoveSpd(weapon, Weapon::GetBook(weapon).move_spd);
        SetPosX(GetPosition().x + speed * FRAME_DELTA_TIME_FOR_SCALE());
        target = GetTarget();
    }

    float stop = 0;
    // The last step may have gone too far. GetTarget has just confirmed the reach, so this gives
    // the exact place to stop.
    CheckAtkRange(*target, stop);
    SetPosX(stop);
    co_await ProcessAttack();
}

Sequence PlayerObj::ProcessAttack()
{
    while (IsLive() && CheckTarget()) {
        Attack();
        co_await Wait::Until([this] { return m_isAnimFinish; });
    }
    Run();
}

void PlayerObj::Attack()
{
    m_isAnimFinish = false;
    CurrStatus = eStatus::atk;
    Util::PlayLimitSFX("vox_attack", Format("VOX_ATTACK_{0:D3}", Math::GetRand(1, ATTACK_VOICES)));

    // Every variation is played before one comes again, and none twice in a row.
    if (std::ssize(m_attackTypeList) >= ATTACK_VARIATIONS)
        m_attackTypeList = {m_attackType};
    // After 2, 1, 3 the list starts over with 3, so the next is 1 or 2. It holds at most two
    // numbers here, so one is free and the loop can end.
    do {
        m_attackType = Math::GetRand(1, ATTACK_VARIATIONS);
    } while (std::count(m_attackTypeList.begin(), m_attackTypeList.end(), m_attackType) > 0);
    m_attackTypeList.push_back(m_attackType);

    const eEquipType weapon = User::GetWeaponType(true);
    SetTrigger(Format("attack_{0}", m_attackType), GameData::GetAtkSpd(weapon, Weapon::GetBook(weapon).atk_spd));
}

void PlayerObj::OnAnimAttack(int _percentage)
{
    if (!IsLive())
        return;
    // Looked up anew, as the monster may have died or left the reach since the clip began.
    if (EnemyObj* target = GetTarget()) {
        const auto [type, damage] = target->RollDmg(_percentage);
        target->AddDmg(EnemyObj::BASIC_ATTACK, true, type, eDmgColorType::none, damage, GetAnimParticleHit(1), true,
                       true);
        ApplyActive4(*target);
    }
    // The attack type is 0 after a reset, while the sound numbers start at 1.
    PlayHitSFX(std::max(m_attackType, 1));
}

void PlayerObj::OnAnimFinish()
{
    // Sets both flags whichever clip ended, so the one event ends the waits for attacks, skills
    // and death.
    m_isAnimFinish = true;
    m_isSkillActivated = false;
}

void PlayerObj::PlayHitSFX(int _atkType) const
{
    constexpr std::array SOUNDS{"SFX_HIT_SICKLE_{0:D2}", "SFX_HIT_CLAW_{0:D2}", "SFX_HIT_HAMMER_{0:D2}",
                                "SFX_HIT_WING_{0:D2}", "SFX_HIT_ARROW_{0:D2}"};
    // Weapon types count from 1, so type 2 with attack 3 plays SFX_HIT_CLAW_03.
    Util::PlayLimitSFX("player_hit", Format(SOUNDS[ToInt(User::GetWeaponType(true)) - 1], _atkType));
}

void PlayerObj::SetPosX(float _x)
{
    GetNode().GetParent()->SetPositionX(_x);
    ActionPositionChanged.Raise(_x);
}

EffectObj PlayerObj::GetAnimParticleHit(int _dir) const
{
    return GetActiveSkillAnimParticleHit(_dir, m_isSkillActivated ? m_activeSkillSlot : 0);
}

CCObj& PlayerObj::GetCCObj(eCCType _type)
{
    CCObj& effect = CharacterObj::GetCCObj(_type);
    effect.GetNode().SetScale(CC_SCALE);
    return effect;
}

EnemyObj* PlayerObj::GetTarget() const
{
    // Only the nearest monster is considered; if it is out of reach or there is none, the result
    // is null.
    EnemyObj* nearest = EnemyMgr::Instance->GetNearEnemyObj();
    return nearest && Reaches(*nearest) ? nearest : nullptr;
}

bool PlayerObj::CheckAtkRange(const EnemyObj& _enemy, float& _x) const
{
    const bool isInRange = Reaches(_enemy);
    // A monster at 10, a range of 2 and a width of 1 give 10 - 2 - 0.5 = 7.5. Out of reach, the
    // hero's own position comes back, so setting it changes nothing.
    _x = isInRange ? _enemy.GetPosition().x - AtkRange - GetWidth() / 2 : GetPosition().x;
    return isInRange;
}

} // namespace Kel
