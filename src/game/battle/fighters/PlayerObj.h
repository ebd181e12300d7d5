#pragma once

#include "game/battle/fighters/CharacterObj.h"
#include "game/battle/fighters/Gauge.h"
#include "game/core/Timer.h"

namespace Kel {

class EnemyObj;

/// The hero. It runs to the right until a monster is in reach and attacks until none is; skills and crowd control
/// interrupt that. All damage comes from the events of its clips. It moves by moving its parent, with its companions.
class PlayerObj : public CharacterObj {
public:
    static constexpr int SLASH_SLOT = 4;
    static constexpr int AVATAR_SLOT = 6;
    static inline Ref<PlayerObj> Instance;

    /// With the hero's x, whenever it moves.
    Event<float> ActionPositionChanged;
    BigInteger Mp;
    bool IsNoDamage = false;

    // State, running and the basic attack

    /// Whole and at the start, for a new battle.
    void Init();
    void Clear();
    void SetIdle();
    void Run() override;
    void Pause() override;
    void Resume() override { Run(); }
    void SetPosX(float _x) override;
    EffectObj GetAnimParticleHit(int _dir) const override;
    /// Drawn two and a half times as large as a monster's, which the knockback and the stun are made for.
    CCObj& GetCCObj(eCCType _type) override;

    /// The nearest monster if it is in reach, or null.
    EnemyObj* GetTarget() const;
    bool CheckTarget() const { return GetTarget() != nullptr; }
    /// _x is where the hero stands to fight the monster, or its own x when that is out of reach.
    bool CheckAtkRange(const EnemyObj& _enemy, float& _x) const;
    float GetAtkRangePosx() const { return GetHitMax().x + AtkRange; }
    void PlayHitSFX(int _atkType) const;

    // Hit points and mana (PlayerObj.Health.cpp). Both are held to their maxima.

    void SetHp(const BigInteger& _hp);
    /// Nothing while a passive skill fixes the hit points.
    void AddHp(const BigInteger& _hp);
    void SetMp(const BigInteger& _mp);
    void AddMp(const BigInteger& _mp) { SetMp(Mp + _mp); }
    /// A monster's hit, before the hero's reductions. Gives what was taken.
    BigInteger AddDmg(eDmgType _dmgType, const BigInteger& _dmg, const EffectObj& _animParticleHit);
    void RefreshHpGauge() override;
    void RefreshMpGauge();

    // Figure and weapon (PlayerObj.Figure.cpp)

    /// With _effect the hero poses for a second before it fights on.
    void Change(eEquipType _weaponType, bool _effect);
    /// With _copyAnim the new figure goes on where the old one was.
    void CostumeChange(eEquipType _weaponType, bool _copyAnim);
    /// Shows the weapon if it is of the type in hand.
    void WeaponMounted(int _id);

    // Active skills (PlayerObj.Skills.cpp)

    /// False when the hero cannot now; _toast says why if mana or a target is lacking.
    bool SkillActivate(int _slot, bool _toast);
    /// While the fourth skill runs, a slash follows every hit of the hero and its avatars.
    void ApplyActive4(EnemyObj& _enemy);
    EffectObj GetActiveSkillAnimParticleHit(int _dir, int _activeSkillSlot) const;
    float GetActiveSkillMaxRangePosX(int _skill) const;

private:
    void OnLoad(const Element& _element) override;
    void ResetAttackState();
    /// Ends running, attacking and a skill, which lets go of the weapon tabs.
    void StopActing();
    Sequence ProcessRun();
    Sequence ProcessAttack();
    void Attack();
    void OnAnimAttack(int _percentage);
    void OnAnimFinish();

    void Die() override;
    Sequence ProcessDie();
    void RestartRecovery();
    void ProcessRecovery();

    void FinishChange();

    Sequence ProcessSkill(int _slot, int _skill);
    Sequence ProcessDash();
    void StepDash(float _distance);
    bool CheckDashRange(const EnemyObj& _enemy, float& _x) const;
    void OnAnimSkillDmg(int _percentage);
    void OnDashMove();
    void CheckHideSkillEffect();
    bool IsSniping() const;

    Child<Node> m_TransformHeroRoot{this, "HeroRoot"};
    Child<PlayerAnimEvent> m_PlayerAnimEvent{this, "Figure"};
    Child<Particles> m_SkillEffect{this, "Aura"};
    Child<Gauge> m_GaugeHp{this, "Hp"};
    Child<Gauge> m_GaugeMp{this, "Mp"};
    // On nodes of their own, since they run on while the hero's sequences are stopped.
    Child<Timer> m_TimerRecoveryRepeat{this, "player_recovery"};
    Child<Timer> m_TimerOneshot{this, "player_skill_effect"};
    Child<Timer> m_TimerChange{this, "player_change"};

    int m_attackType = 0;
    std::vector<int> m_attackTypeList;
    int m_activeSkillSlot = 0;
    int m_activeSkillID = 0;
    bool m_isSkillActivated = false;
    bool m_isAnimFinish = false;
};

} // namespace Kel
