/*
 * Supplies the shared steps of a timed fight: a clock that raises m_isTimeUp, waves or bosses that
 * are spawned and waited for, and a verdict. The coroutines return when a fight is over without
 * saying how it went; StopFight works that out from the flag and the hero's life. The order is
 * therefore fight, StopFight, ReportFight, then Conclude, whose return to the stage battle clears
 * the flag.
 */
#include "game/battle/Game.h"

#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/tables/MonsterData.h"
#include "game/battle/tables/WaveBook.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"

namespace Kel {

Action Game::ArmTimeUp()
{
    m_isTimeUp = false;
    return {this, [this] { m_isTimeUp = true; }};
}

bool Game::IsFightLost() const
{
    return m_isTimeUp || !PlayerObj::Instance->IsLive();
}

Sequence Game::ProcessUntilFightEnds()
{
    co_await Wait::Until([this] { return IsFightLost() || !EnemyMgr::Instance->IsExistLiveEnemy(); });
}

Sequence Game::ProcessWaves(const WaveBook* _book)
{
    m_killCnt = 0;
    // Replaces the previous listener and stays set after this coroutine returns, until StopBattle
    // drops it. The goal is copied so that a late kill does not read the row. With a goal of 20,
    // the fifth kill sets the gauge to 15 / 20 = 0.75.
    EnemyMgr::Instance->DeadListener = {this, [this, goal = _book->monster_cnt] {
                                            ++m_killCnt;
                                            UIBattleTop::Instance->SetBossHp(static_cast<float>(goal - m_killCnt) /
                                                                             goal);
                                        }};
    do {
        EnemyMgr::Instance->Spawn(false, _book->GetMonsterDatas(), _book->monster_cnt_per_wave, GetMonsterSpawnPos());
        co_await ProcessUntilFightEnds();
    } while (!IsFightLost() && m_killCnt < _book->monster_cnt);
}

void Game::SpawnBosses(const std::vector<MonsterData>& _bosses, int _count)
{
    EnemyMgr::Instance->Spawn(true, _bosses, _count, GetMonsterSpawnPos(),
                              {UIBattleTop::Instance.Get(), &UIBattleTop::SetBossHp});
}

Sequence Game::ProcessBossOrWaves(const WaveBook* _book)
{
    UIBattleTop::Instance->StartTimeGauge(_book->battle_time, ArmTimeUp());
    if (!_book->IsBossFight()) {
        co_await ProcessWaves(_book);
        co_return;
    }
    SpawnBosses(_book->GetMonsterDatas(), _book->monster_cnt_per_wave);
    co_await ProcessUntilFightEnds();
}

Sequence Game::ProcessWavesThenBoss(const WaveBook* _waves, const BossBook* _boss)
{
    // This one clock covers the waves and the boss together; it is not armed again in between.
    UIBattleTop::Instance->StartTimeGauge(_waves->battle_time, ArmTimeUp());
    co_await ProcessWaves(_waves);
    if (!_boss->HasBoss())
        co_return;
    // The gauge fills alongside the boss fight, so the filling must be stopped once that fight is
    // over.
    SequenceHandle filling = StartSequence(UIBattleTop::Instance->ProcessBossGaugeFill());
    SpawnBosses({_boss->GetBoss()}, 1);
    co_await ProcessUntilFightEnds();
    filling.Stop();
}

bool Game::StopFight()
{
    // Running out of time counts as a loss even if the hero still lives.
    const bool isVictory = !IsFightLost();
    StopBattle(m_isTimeUp);
    ReportExit();
    return isVictory;
}

void Game::ReportFight(bool _isVictory, float _limitTime)
{
    ReportResult(_isVictory, _limitTime);
    if (_isVictory)
        UIBattleTop::Instance->SetBossHp(0);
}

bool Game::JudgeFight(float _limitTime)
{
    const bool isVictory = StopFight();
    ReportFight(isVictory, _limitTime);
    return isVictory;
}

void Game::Conclude(bool _isVictory, Action _onResult)
{
    StartSequence(ProcessBattleResult(_isVictory ? 1 : 0, true, std::move(_onResult)));
}

void Game::CountMission(eMissionType _type)
{
    Mission::AddProgress(_type, 1);
    Mission::Save(true);
}

} // namespace Kel
