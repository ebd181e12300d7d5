/*
 * Puts pooled monsters on the field and picks out which of them a blow strikes. Every spawn goes
 * through SpawnEnemyObj, which readies a monster and adds it to m_liveEnemyObjs; lists do so in a
 * sequence, single monsters at once. A monster that dies calls AddDeadReadyList from within its
 * own AddDmg, so the live list can shrink during a blow, and the loops that deal damage run over
 * copies.
 */
#include "game/battle/fighters/EnemyMgr.h"

#include "engine/animation/FigureLibrary.h"
#include "game/battle/Game.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/tables/Stage.h"
#include "game/core/Localize.h"
#include "game/core/Math.h"

namespace Kel {

KEL_COMPONENT(EnemyMgr)

namespace {

constexpr int TEXT_SLIPPED = 1000010;
constexpr float STAGE_BOSS_SCALE = 5;
/// In percent, for the skills that hit each monster by chance.
constexpr int SCATTER_HIT_CHANCE = 70;

} // namespace

void EnemyMgr::SpawnStage(const std::vector<MonsterData>& _list, int _cnt, float _sx)
{
    m_spawning = StartSequence(ProcessSpawn(true, false, _list, _cnt, _sx, nullptr));
}

void EnemyMgr::Spawn(bool _boss, const std::vector<MonsterData>& _list, int _cnt, float _sx,
                     Callback<void(float)> _onHp)
{
    m_spawning = StartSequence(ProcessSpawn(false, _boss, _list, _cnt, _sx, std::move(_onHp)));
}

// The list is taken by value because the sequence goes on over later frames, when the caller's
// vector may be gone.
Sequence EnemyMgr::ProcessSpawn(bool _distanceInterval, bool _boss, std::vector<MonsterData> _list, int _cnt, float _sx,
                                Callback<void(float)> _onHp)
{
    float x = _sx;
    float previousWidth = 0;
    for (int i = 0; i < _cnt; ++i) {
        const MonsterData& data = _list.at(Math::GetRand(0, static_cast<int>(_list.size()) - 1));
        if (!FigureLibrary::HasRig(data.res_name)) {
            Log::Error("There is no monster figure " + data.res_name);
            continue;
        }

        EnemyObj& enemy = SpawnEnemyObj(_boss, BASE_SCALE, data);
        const float width = enemy.GetWidth();
        // x is _sx or the last monster's right edge, and half a width more is the new centre. From
        // 0, widths 2 and 4 side by side give centres 1 and 5: the second adds 2 for its half
        // width and 1 for being wider. Uneven spacing adds a random share of the width instead, so
        // neighbours can overlap.
        x += width * (_distanceInterval ? Math::GetRand(0.0f, 1.0f) : 0.5f);
        if (previousWidth > 0 && width > previousWidth)
            x += (width - previousWidth) / 2;
        // Set only now, as Ready has cleared the callback and the position.
        enemy.HpCallback = _onHp;
        enemy.SetPos(x, i);
        enemy.ReadyToBattle();
        previousWidth = width;
        x += width / 2;
        co_await Wait::Frame();
    }
}

void EnemyMgr::SpawnStageBoss(int _stage, float _sx, Callback<void(float)> _onHp)
{
    Spawn(true, Stage::GetBossMonster(_stage), _sx, STAGE_BOSS_SCALE).HpCallback = std::move(_onHp);
}

EnemyObj& EnemyMgr::Spawn(bool _hpGauge, const MonsterData& _data, float _sx, float _scale)
{
    EnemyObj& enemy = SpawnEnemyObj(true, _scale, _data);
    enemy.IsHideHpGauge = !_hpGauge;
    enemy.GaugeHp->SetActive(_hpGauge);
    enemy.SetPos(_sx + enemy.GetWidth() / 2, 0);
    enemy.ReadyToBattle();
    return enemy;
}

EnemyObj& EnemyMgr::SpawnEnemyObj(bool _boss, float _scale, const MonsterData& _data)
{
    EnemyObj& enemy = m_pool.Get();
    enemy.Ready(_data, _boss, _scale);
    enemy.AddDropItems(Game::GetDropItems());
    m_liveEnemyObjs.emplace_back(&enemy);
    return enemy;
}

std::vector<EnemyObj*> EnemyMgr::GetLiving() const
{
    // A new vector, so callers can kill monsters while looping over it, though each death erases
    // from m_liveEnemyObjs.
    std::vector<EnemyObj*> living;
    for (EnemyObj* enemy : m_liveEnemyObjs)
        if (enemy->IsLive())
            living.push_back(enemy);
    return living;
}

EnemyObj* EnemyMgr::GetNearEnemyObj() const
{
    for (EnemyObj* enemy : m_liveEnemyObjs)
        if (enemy->IsReadyToBattle && enemy->IsLive())
            return enemy;
    return nullptr;
}

std::vector<EnemyObj*> EnemyMgr::GetLiveEnemyInArea(int _enemyCnt, float _sx, float _ex,
                                                    std::vector<EnemyObj*>& _slips) const
{
    const auto isInSpan = [&](float _x) { return _x >= _sx && _x <= _ex; };
    std::vector<EnemyObj*> targets;
    _slips.clear();
    // One edge inside the span is enough. The chance is rolled only for a negative count: 1 to 70
    // makes a target, 71 to 100 a slip.
    for (EnemyObj* enemy : GetLiving())
        if (PlayerObj::Instance->Reaches(*enemy) || isInSpan(enemy->GetHitMin().x) || isInSpan(enemy->GetHitMax().x))
            (_enemyCnt >= 0 || Math::GetRand(1, 100) <= SCATTER_HIT_CHANCE ? targets : _slips).push_back(enemy);

    if (_enemyCnt > 0) {
        std::stable_sort(targets.begin(), targets.end(), [](const EnemyObj* _a, const EnemyObj* _b) {
            return _a->GetPosition().x < _b->GetPosition().x;
        });
        // A count of 3 keeps the three leftmost of five, and both when there are two, as the
        // minimum stops resize from adding null entries.
        targets.resize(std::min<size_t>(targets.size(), _enemyCnt));
    }
    return targets;
}

bool EnemyMgr::IsExistLiveEnemyInArea(float _sx, float _ex) const
{
    const std::vector<EnemyObj*> living = GetLiving();
    return std::any_of(living.begin(), living.end(),
                       [&](const EnemyObj* _enemy) { return _enemy->GetHitMin().x <= std::max(_sx, _ex); });
}

std::vector<EnemyObj*> EnemyMgr::AddDmg(int _skill, int _enemyCnt, float _sx, float _ex, const BigInteger& _skillDmg,
                                        const BigInteger& _incSkillDmg, int _percentage, bool _randomHit,
                                        bool _dmgTextHead)
{
    std::vector<EnemyObj*> slips;
    const std::vector<EnemyObj*> targets = GetLiveEnemyInArea(_enemyCnt, _sx, _ex, slips);
    for (EnemyObj* target : targets) {
        // Checked again, as earlier blows in this loop run callbacks that may change who is alive.
        if (!target->IsLive())
            continue;
        const auto [type, damage] =
            _skillDmg > 0 ? target->RollSkillDmg(_percentage, _skillDmg, _incSkillDmg) : target->RollDmg(_percentage);
        target->AddDmg(_skill, true, type, eDmgColorType::orange, damage, PlayerObj::Instance->GetAnimParticleHit(1),
                       _randomHit, _dmgTextHead);
    }
    for (const EnemyObj* slip : slips)
        AnimTextMgr::Instance->PlayYellow(Localize::Get(TEXT_SLIPPED), slip->GetHead());
    return targets;
}

std::vector<EnemyObj*> EnemyMgr::AllInstantKill()
{
    const std::vector<EnemyObj*> living = GetLiving();
    // Skill 0 brings no crowd control, and the blow cannot be dodged. The returned list was taken
    // before the blows, so it still names those who died.
    for (EnemyObj* enemy : living)
        enemy->AddDmg(0, false, eDmgType::deadly_strike, eDmgColorType::blue, enemy->HpMax,
                      PlayerObj::Instance->GetAnimParticleHit(1), false, true);
    return living;
}

void EnemyMgr::SetIdle()
{
    for (EnemyObj* enemy : GetLiving())
        enemy->SetIdle();
}

void EnemyMgr::DropListeners()
{
    // Stopped first, as the sequence holds the HP callback too and would give it to later
    // monsters.
    m_spawning.Stop();
    DeadListener = nullptr;
    for (EnemyObj* enemy : m_liveEnemyObjs) {
        enemy->HpCallback = nullptr;
        enemy->DmgCallback = nullptr;
    }
}

void EnemyMgr::Clear()
{
    StopAllSequences();
    // Monsters still fading out have already left m_liveEnemyObjs, so they are hidden through the
    // pool.
    m_pool.HideAll();
    m_liveEnemyObjs.clear();
}

void EnemyMgr::Free()
{
    Clear();
    m_pool.Free();
}

void EnemyMgr::AddDeadReadyList(EnemyObj& _enemy)
{
    // Removed before the listener runs, so that a listener asking IsExistLiveEnemy no longer
    // counts this monster.
    std::erase(m_liveEnemyObjs, &_enemy);
    DeadListener();
}

} // namespace Kel
