#pragma once

#include "game/battle/skills/SkillButton.h"
#include "game/character/skills/SkillTypes.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/StatSums.h"

namespace Kel {

/// Runs the skill in one slot: how it becomes ready or active, what that costs, how it stacks and what it is worth.
/// It shares its node with the slot's button. An empty slot, and a skill of another weapon, ignore everything.
class SkillObj : public OBJ {
public:
    enum class eActivateType : uint8_t { none, immediately, need_atk_cnt, cooltime, conditional, max };

    int ID = 0;
    /// The skill's value times its stacks.
    BigInteger Value;
    /// While the duration runs.
    bool IsActivating = false;

    SkillButton& GetButton() const { return *m_SkillButton; }
    /// Takes back all that the old skill did.
    void Set(int _id);
    eActivateType GetActivateType() const;
    bool IsActiveSkill() const;

    /// From the start of its cooldown or its count.
    void Restart();
    /// Makes an active skill ready at once.
    void SetActivate();
    /// For an active skill that was fired.
    void StartActivateTimer();
    /// After the skill's level has changed.
    void ResetValue() { SetValue(m_MultiplyCount); }
    BigInteger GetStatValue(eStatType _statType, bool _poison, bool _atkStop) const;
    /// What it would give outside poison and a stopped attack, were its value worked out again from the records.
    void AddRecordedStatValues(StatTally& _sums) const;

    // What happens in the fight.
    void AddConditionAttackCount();
    void AddConditionHpReduce(int _reducePer);
    /// The percentage of hit points to revive with, or 0.
    BigInteger AddConditionDie();
    void AddConditionMissDodge() { ActivateOn(eSkillConditionType::miss_or_dodge); }
    void AddConditionHitByBoss() { ActivateOn(eSkillConditionType::hit_by_boss); }
    void CheckConditionSwapWeapon(int _cnt);

private:
    void Clear();
    void SetValue(int _multiple);
    /// Its value at the current multiple, for a skill of that value.
    BigInteger WorkOutValue(const BigInteger& _skillValue) const;
    /// Whether it gives its stats at all.
    bool IsInForce(bool _poison, bool _atkStop) const;
    BigInteger GetStatValue(const BigInteger& _value, eStatType _statType, bool _poison, bool _atkStop) const;
    void ApplyOptions(bool _isInForce);
    bool Has(eSkillConditionType _condition) const;
    bool Has(eSkillOptType _option) const;
    /// Bound, and usable with the weapon in hand.
    bool IsUsable() const;
    /// Usable, and not stacked to its limit.
    bool CanActivate() const;
    void ActivateOn(eSkillConditionType _condition);

    Sequence ProcessUpdate();
    Sequence ProcessCooltime(float _cooltime);
    Sequence ProcessActivate();
    Sequence ProcessInvulnerability();
    Sequence ProcessDuration(float _duration);

    Child<SkillButton> m_SkillButton{this, "."};
    int ActiveCount = 0;
    int OverlapCount = 0;
    int m_MultiplyCount = 0;
    bool m_isShielding = false;
};

} // namespace Kel
