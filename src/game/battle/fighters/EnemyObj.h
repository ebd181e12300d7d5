#pragma once

#include "game/battle/fighters/CharacterObj.h"
#include "game/battle/fighters/Gauge.h"
#include "game/data/ItemData.h"

namespace Kel {

struct MonsterData;

/// A monster. It stands where it was put and, if it has any attack, strikes in bursts once the hero is in reach.
class EnemyObj : public CharacterObj {
public:
    /// The skill number of the hero's plain attack, which alone counts for skills that count hits.
    static constexpr int BASIC_ATTACK = -1;

    // Set by passive skills, for all monsters.
    static inline bool IsLockAtk = false;
    static inline bool IsPoison = false;

    struct Roll {
        eDmgType type = eDmgType::normal;
        BigInteger damage;
    };

    // Ready clears these five.
    /// With the share of hit points that is left, after every hit.
    Callback<void(float)> HpCallback;
    /// With the damage of every hit, 0 too.
    Callback<void(const BigInteger&)> DmgCallback;
    /// Cannot die.
    bool IsZombie = false;
    bool IsReadyToBattle = false;
    bool IsHideHpGauge = false;

    bool IsBoss = false;
    Child<Gauge> GaugeHp{this, "Hp"};

    /// Begins a new life. A scale of 2.5 is the rig's own size.
    void Ready(const MonsterData& _data, bool _isBoss, float _scale);
    void AddDropItems(const std::vector<ItemData>& _items);
    void SetPos(float _x, int _sortingOrder);
    void ReadyToBattle();

    /// One hit of the hero's side on this monster, with all that the monster's state adds to it.
    Roll RollDmg(int _percentage) const;
    Roll RollSkillDmg(int _percentage, const BigInteger& _skillDmg, const BigInteger& _incSkillDmg) const;
    /// The one way to hurt a monster. Gives the damage that landed. With _randomHit the effect shows anywhere on it.
    BigInteger AddDmg(int _skill, bool _missable, eDmgType _dmgType, eDmgColorType _colorType, BigInteger _dmg,
                      const EffectObj& _animParticleHit, bool _randomHit, bool _dmgTextHead);

    bool IsLive() const override { return IsZombie || CharacterObj::IsLive(); }
    bool IsStun() const { return IsActivateCC(eCCType::stun); }
    bool IsAirborne() const { return IsActivateCC(eCCType::airborne); }
    /// After the hero's reductions.
    BigInteger GetAccuracy() const;
    BigInteger GetDodge() const;

    void Run() override;
    void Pause() override;
    void Resume() override { Run(); }
    void SetIdle();
    void RefreshHpGauge() override;
    void FillHpGauge() { GaugeHp->SetFill(1); }
    void ResetGaugePos() override;

private:
    void OnLoad(const Element& _element) override;

    // Attacking (EnemyObj.Attack.cpp)
    Sequence ProcessUpdate();
    Sequence ProcessSkill(int _skill);
    Sequence ProcessAttack();
    void OnAnimAttack(int _percentage);
    int GetCurrSkill() const;

    void ShowHit(eDmgType _dmgType, const EffectObj& _effect, bool _randomHit) const;
    void RollCrowdControl(int _skill);
    void Hit() override;
    Sequence ProcessHit();
    void Die() override;
    Sequence ProcessDie();
    void Drop(ItemData _item) const;

    Child<Node> m_Gauges{this, "Gauges"};
    Child<Gauge> GaugeSkill{this, "Cast"};
    std::vector<ItemData> m_ItemDataDrops;
    /// The battle that the monster was spawned in, which decides where its drops go.
    eBattleType m_battleType = eBattleType::none;

    std::vector<int> SkillList;
    /// The attacks between two casts; 0 never casts.
    int SkillCool = 0;
    size_t m_skillListIdx = 0;
    int m_currSkillCool = 0;
    bool m_isSkillActivate = false;
    bool m_isAttackFinish = false;
    SequenceHandle m_UpdateSequence;
    SequenceHandle m_HitSequence;
};

} // namespace Kel
