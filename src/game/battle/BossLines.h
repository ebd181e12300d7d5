#pragma once

#include "engine/core/Ref.h"
#include "game/core/BigInteger.h"

namespace Kel {

class EnemyObj;

/// The hit points of a boss that cannot die, as a series of lines. Damage that empties one is carried into the next.
class BossLines {
public:
    /// Makes the boss undying. Its present hit points are the first line, into which _carried was dealt before.
    void Begin(EnemyObj& _boss, const BigInteger& _carried = 0);
    void AddDamage(const BigInteger& _damage);

    bool IsLineEmpty() const { return m_damage >= m_hp; }
    /// Goes on to a line of that size, as the table gives it.
    void NextLine(const BigInteger& _hpMax);
    /// Gives the boss what is left of the current line, or nothing once the last is done.
    void ApplyToBoss(bool _isDone) const;

    EnemyObj& GetBoss() const;
    const BigInteger& GetHpMax() const { return m_hpMax; }
    /// In percent of the table's size.
    float GetShareLeft() const;
    int GetClearedCount() const { return m_clearedCount; }
    const BigInteger& GetScore() const { return m_score; }
    /// What was dealt into the current line, or the whole line once the last is done. The hero's reductions are not
    /// damage: they shrink the line.
    const BigInteger& GetLineDamage(bool _isDone) const { return _isDone ? m_hp : m_damage; }

private:
    Ref<EnemyObj> m_boss;
    /// The current line's size in the table, and after the hero's reductions.
    BigInteger m_hpMax;
    BigInteger m_hp;
    /// Dealt into the current line, and in all.
    BigInteger m_damage;
    BigInteger m_score;
    int m_clearedCount = 0;
};

} // namespace Kel
