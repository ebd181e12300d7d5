/*
 * Tracks damage against a boss's successive lines of hit points in its own totals, which reach the
 * boss through ApplyToBoss.
 */
#include "game/battle/BossLines.h"

#include "game/battle/fighters/EnemyObj.h"
#include "game/data/GameData.h"

namespace Kel {

void BossLines::Begin(EnemyObj& _boss, const BigInteger& _carried)
{
    *this = {};
    m_boss = &_boss;
    m_hpMax = _boss.HpMax;
    m_hp = _boss.Hp;
    // Counts towards the first line but not the score, which Begin has just reset.
    m_damage = _carried;
    _boss.Hp -= _carried;
    _boss.IsZombie = true;
}

void BossLines::AddDamage(const BigInteger& _damage)
{
    m_damage += _damage;
    m_score += _damage;
}

void BossLines::NextLine(const BigInteger& _hpMax)
{
    ++m_clearedCount;
    // Must come before m_hp is replaced: 130 dealt into a line of 100 leaves 30 for the next.
    m_damage -= m_hp;
    m_hpMax = _hpMax;
    m_hp = GameData::GetMonsterHp(_hpMax);
}

void BossLines::ApplyToBoss(bool _isDone) const
{
    m_boss->HpMax = m_hpMax;
    m_boss->Hp = _isDone ? 0 : m_hp - m_damage;
    m_boss->RefreshHpGauge();
}

EnemyObj& BossLines::GetBoss() const
{
    return *m_boss;
}

float BossLines::GetShareLeft() const
{
    return BigInteger::CalcPercentage(m_boss->Hp, m_boss->HpMax);
}

} // namespace Kel
