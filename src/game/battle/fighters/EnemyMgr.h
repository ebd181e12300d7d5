#pragma once

#include "game/battle/Pool.h"
#include "game/battle/fighters/EnemyObj.h"
#include "game/battle/tables/MonsterData.h"

namespace Kel {

/// Spawns and pools the monsters, and answers who is where. Any pooled monster can take any rig.
class EnemyMgr : public OBJ {
public:
    /// The spawn scale at which a rig has its own size.
    static constexpr float BASE_SCALE = 2.5f;
    static inline Ref<EnemyMgr> Instance;

    /// Called at each death, before the drops.
    Action DeadListener;

    // A list is spawned one monster a frame, each drawn from it, rightwards from _sx.
    /// Unevenly spaced.
    void SpawnStage(const std::vector<MonsterData>& _list, int _cnt, float _sx);
    /// Side by side.
    void Spawn(bool _boss, const std::vector<MonsterData>& _list, int _cnt, float _sx,
               Callback<void(float)> _onHp = nullptr);
    void SpawnStageBoss(int _stage, float _sx, Callback<void(float)> _onHp);
    /// One boss, with its left edge at _sx.
    EnemyObj& Spawn(bool _hpGauge, const MonsterData& _data, float _sx, float _scale);

    /// Also while a list is still being spawned.
    bool IsExistLiveEnemy() const { return m_spawning.IsRunning() || !m_liveEnemyObjs.empty(); }
    /// The first in spawn order, or null.
    EnemyObj* GetNearEnemyObj() const;
    /// Those in the span or in the hero's reach: the nearest _enemyCnt, all for 0, or for less each by chance, with the
    /// lucky ones in _slips.
    std::vector<EnemyObj*> GetLiveEnemyInArea(int _enemyCnt, float _sx, float _ex,
                                              std::vector<EnemyObj*>& _slips) const;
    bool IsExistLiveEnemyInArea(float _sx, float _ex) const;

    /// An area skill. Gives its targets.
    std::vector<EnemyObj*> AddDmg(int _skill, int _enemyCnt, float _sx, float _ex, const BigInteger& _skillDmg,
                                  const BigInteger& _incSkillDmg, int _percentage, bool _randomHit, bool _dmgTextHead);
    std::vector<EnemyObj*> AllInstantKill();

    void SetIdle();
    /// Leaves the monsters fighting, but nobody hears of it any more.
    void DropListeners();
    /// Takes all monsters off the field, the dying too.
    void Clear();
    /// Clears, and destroys the pooled monsters with their rigs, as a battle of other monsters may come next.
    void Free();
    void AddDeadReadyList(EnemyObj& _enemy);

private:
    void OnLoad(const Element&) override { Instance = this; }
    Sequence ProcessSpawn(bool _distanceInterval, bool _boss, std::vector<MonsterData> _list, int _cnt, float _sx,
                          Callback<void(float)> _onHp);
    EnemyObj& SpawnEnemyObj(bool _boss, float _scale, const MonsterData& _data);
    std::vector<EnemyObj*> GetLiving() const;

    Pool<EnemyObj> m_pool{this, "Monster"};
    std::vector<Ref<EnemyObj>> m_liveEnemyObjs;
    SequenceHandle m_spawning;
};

} // namespace Kel
