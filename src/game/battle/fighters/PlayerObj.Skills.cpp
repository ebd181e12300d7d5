/*
 * Plays the hero's active skills. SkillActivate checks state, mana and target, takes the cost and
 * starts ProcessSkill, which triggers the clip and waits until OnAnimFinish clears
 * m_isSkillActivated. Meanwhile the clip's events call OnAnimSkillDmg for the hits and OnDashMove
 * for the dash, and m_activeSkillSlot and m_activeSkillID tell them which skill is playing. The
 * two lasting skills work on after their clip: one adds a slash to other hits through
 * ApplyActive4, the other brings in the avatars.
 */
#include "game/battle/fighters/PlayerObj.h"

#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerAvatarMgr.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/battle/view/CameraShaking.h"
#include "game/character/skills/Skill.h"
#include "game/core/Localize.h"
#include "game/core/Math.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/data/Weapon.h"
#include "game/missions/Mission.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

namespace {

constexpr int TEXT_NO_MANA = 17;
constexpr int TEXT_NO_TARGET = 18;

constexpr int DASH_SLOT = 3;
constexpr int SKILL_VOICES = 7;
constexpr int HIT_SOUNDS = 3;
constexpr float AURA_CHECK_INTERVAL = 0.1f;
constexpr float SHAKE_SECONDS = 0.2f;
constexpr float DASH_SECONDS = 0.1f;
/// Of the dash speed, each frame.
constexpr float DASH_STEP = 0.1f;
constexpr float DASH_REACH = 1;

int SkillInSlot(int _slot)
{
    // Slots count from 1, so slot 3 reads index 2.
    return Skill::GetActiveSkills(User::GetWeaponType(true)).at(_slot - 1);
}

BigInteger GetSlotBonus(int _slot)
{
    return GameData::GetIncSkillDmg(User::GetWeaponType(true), _slot);
}

} // namespace

bool PlayerObj::SkillActivate(int _slot, bool _toast)
{
    if (m_isSkillActivated || !IsLive() || IsDisabledByCC())
        return false;
    const int skill = SkillInSlot(_slot);
    const int cost = Skill::GetBook(skill).need_mp;
    const bool isLasting = _slot == SLASH_SLOT || _slot == AVATAR_SLOT;
    // The lasting skills and the dash may start with no monster in reach; the others need a
    // target.
    if (Mp < cost || !(isLasting || _slot == DASH_SLOT || CheckTarget())) {
        if (_toast)
            Toast::Instance().Show(Localize::Get(Mp < cost ? TEXT_NO_MANA : TEXT_NO_TARGET));
        return false;
    }

    Mission::AddProgress(eMissionType::use_active_skill, 1);
    // Has to come before StartSequence, because it stops all sequences and reports to SkillMgr
    // that no skill is playing.
    StopActing();
    ResetTriggers();
    AddMp(-cost);
    StartSequence(ProcessSkill(_slot, skill));
    if (isLasting) {
        m_SkillEffect->SetActive(true);
        m_TimerOneshot->StartOneshot(Skill::GetDuration(skill), {this, &PlayerObj::CheckHideSkillEffect});
    }
    return true;
}

void PlayerObj::CheckHideSkillEffect()
{
    if (SkillMgr::Instance->IsActiveSkillActivating(SLASH_SLOT) ||
        SkillMgr::Instance->IsActiveSkillActivating(AVATAR_SLOT))
        m_TimerOneshot->StartOneshot(AURA_CHECK_INTERVAL, {this, &PlayerObj::CheckHideSkillEffect});
    else
        m_SkillEffect->SetActive(false);
}

bool PlayerObj::IsSniping() const
{
    return m_activeSkillSlot == DASH_SLOT && User::GetWeaponType(true) == eEquipType::gun;
}

Sequence PlayerObj::ProcessSkill(int _slot, int _skill)
{
    m_activeSkillSlot = _slot;
    m_activeSkillID = _skill;
    m_isSkillActivated = true;
    // Kept now, because IsSniping reads m_activeSkillSlot, which is cleared before the answer is
    // used.
    const bool isSniping = IsSniping();
    SkillMgr::Instance->SetSkillPlaying(true);
    SetTrigger(Format("skill_{0}", _slot));
    Util::PlayLimitSFX("vox_skill", Format("VOX_SKILL_{0:D2}", Math::GetRand(1, SKILL_VOICES)));
    co_await Wait::While([this] { return m_isSkillActivated; });

    m_activeSkillSlot = 0;
    m_activeSkillID = 0;
    // During the dash this offset held the gunner back, so clearing it moves the figure up to
    // where its node already is. In front of a boss it is then set back to attack range.
    m_TransformHeroRoot->SetPosition({});
    if (isSniping) {
        float stop = 0;
        if (const EnemyObj* target = GetTarget(); target && target->IsBoss && CheckAtkRange(*target, stop))
            SetPosX(stop);
        m_PlayerAnimEvent->PlayEffectObj("snipe_smoke");
    }
    // Run can stop all sequences, this one too, so nothing after it may wait.
    Run();
    if (_slot == AVATAR_SLOT)
        PlayerAvatarMgr::Instance->MakeEnter(User::GetWeaponType(true), _skill, AtkRange);
}

void PlayerObj::OnAnimSkillDmg(int _percentage)
{
    // An event that arrives after the skill was broken off finds the ID at 0 and does nothing.
    if (m_activeSkillID <= 0 || !IsLive())
        return;
    const int skill = m_activeSkillID;
    const Skill::Book& book = Skill::GetBook(skill);
    const BigInteger bonus = GetSlotBonus(m_activeSkillSlot);

    std::vector<EnemyObj*> targets;
    if (book.rangeType == eSkillRangeType::area) {
        targets = EnemyMgr::Instance->AddDmg(skill, book.enemy_cnt, GetHitMin().x, GetActiveSkillMaxRangePosX(skill),
                                             Skill::GetValue(skill), bonus, _percentage, !IsSniping(), true);
    } else if (EnemyObj* target = GetTarget(); target && book.rangeType == eSkillRangeType::single) {
        const auto [type, damage] = target->RollSkillDmg(_percentage, Skill::GetValue(skill), bonus);
        target->AddDmg(skill, true, type, eDmgColorType::orange, damage, GetAnimParticleHit(1), !IsSniping(), true);
        targets = {target};
    }

    if (!targets.empty() || book.rangeType == eSkillRangeType::area)
        PlayHitSFX(Math::GetRand(1, HIT_SOUNDS));
    for (EnemyObj* target : targets)
        ApplyActive4(*target);
    CameraShaking::Instance->Shake(SHAKE_SECONDS);
}

void PlayerObj::ApplyActive4(EnemyObj& _enemy)
{
    if (!SkillMgr::Instance->IsActiveSkillActivating(SLASH_SLOT))
        return;
    const int skill = SkillInSlot(SLASH_SLOT);
    m_PlayerAnimEvent->PlaySpecialSlashEffectObj(_enemy.GetBoundCenter().x, GetPosition().y);
    // A full hit of 100 percent, whatever the percentage of the hit that set it off.
    const auto [type, damage] = _enemy.RollSkillDmg(100, Skill::GetValue(skill), GetSlotBonus(SLASH_SLOT));
    _enemy.AddDmg(skill, true, type, eDmgColorType::orange, damage, GetActiveSkillAnimParticleHit(1, SLASH_SLOT), false,
                  false);
}

EffectObj PlayerObj::GetActiveSkillAnimParticleHit(int _dir, int _activeSkillSlot) const
{
    return EffectMgr::GetHit(User::GetWeaponType(true), _activeSkillSlot, _dir);
}

float PlayerObj::GetActiveSkillMaxRangePosX(int _skill) const
{
    const bool isArea = _skill > 0 && Skill::GetBook(_skill).rangeType == eSkillRangeType::area;
    return GetHitMax().x + (isArea ? Skill::GetBook(_skill).range_value : AtkRange);
}

void PlayerObj::OnDashMove()
{
    if (IsLive())
        StartSequence(ProcessDash());
}

Sequence PlayerObj::ProcessDash()
{
    const eEquipType weapon = User::GetWeaponType(true);
    const Weapon::Book& book = Weapon::GetBook(weapon);
    const float speed = GameData::GetMoveSpd(weapon, book.dash_move_threshold * book.move_spd);
    co_await Tween(DASH_SECONDS, [&](float) {
        // The step is not multiplied by the frame time, so without this check the hero would move
        // on while time stands still. A speed of 20 gives 2 units a frame.
        if (FRAME_DELTA_TIME_FOR_SCALE() > 0)
            StepDash(speed * DASH_STEP);
    });
}

// Moves first and corrects afterwards. Both range checks give back the hero's own position when
// the monster is out of range, so x - from is the distance really covered. A boss stops the dash
// at attack range, but the gunner goes on to dash range.
void PlayerObj::StepDash(float _distance)
{
    const float from = GetPosition().x;
    const bool isGun = User::GetWeaponType(true) == eEquipType::gun;
    float x = from + _distance;
    SetPosX(x);
    if (const EnemyObj* enemy = EnemyMgr::Instance->GetNearEnemyObj())
        if (enemy->IsBoss && !isGun ? CheckAtkRange(*enemy, x) : CheckDashRange(*enemy, x))
            SetPosX(x);

    // The gunner shoots from where it stood, while the view moves on.
    if (isGun)
        m_TransformHeroRoot->SetPositionX(m_TransformHeroRoot->GetPosition().x - (x - from));
}

bool PlayerObj::CheckDashRange(const EnemyObj& _enemy, float& _x) const
{
    const bool isInRange = _enemy.GetPosition().x <= GetPosition().x + DASH_REACH + RANGE_TOLERANCE;
    // A monster at 10 stops a hero of width 1 at 10 - 1 - 0.5 = 8.5.
    _x = isInRange ? _enemy.GetPosition().x - DASH_REACH - GetWidth() / 2 : GetPosition().x;
    return isInRange;
}

} // namespace Kel
