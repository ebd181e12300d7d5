/*
 * Runs the three dungeon fights against a single target whose health comes in successive lines:
 * the dragon, the ghost and the stone. Each hit reaches a damage callback, which adds it to
 * m_lines, moves on past emptied lines and writes the result back to the target. Meanwhile the
 * fight's sequence waits for its end condition, then calls StopGuardianFight before reading the
 * counts, so that what is recorded, paid and shown agrees. The stone also moves BattleLevel up as
 * it goes, while the other two leave it alone.
 */
#include "game/battle/Game.h"

#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/tables/MonsterData.h"
#include "game/character/skills/PopupPassiveSkillTraySetting.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/dragon/DungeonDragon.h"
#include "game/dungeons/dragon/PopupDragonNestReward.h"
#include "game/dungeons/ghost/DungeonGhostTomb.h"
#include "game/dungeons/ghost/PopupGhostTombReward.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/dungeons/stone/PopupStoneOriginResult.h"
#include "game/missions/eMissionType.h"
#include "game/online/ranking/Ranking.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

namespace {

constexpr int TEXT_TIER = 1013;
constexpr float GUARDIAN_SCALE = 5;

void ShowLineCount(int _count)
{
    UIBattleTop::Instance->UIGaugeBossHp->SetText(Format("x{0}", _count));
}

void RecordBest(eDungeonType _type, int _subType, int _id)
{
    Dungeon::SetClearId(_type, _subType, _id);
    Dungeon::Save(true);
}

// BattleLevel is the stone being worked on, so it passes the maximum only when the last one
// breaks: with 50 stones, 50 means the last still stands and 51 that it is gone.
bool IsLastStoneBroken()
{
    return Game::BattleLevel > DungeonStoneOrigin::MAX_BOOK_CNT();
}

eMissionType GetStoneMission(int _type)
{
    if (_type <= 1)
        return eMissionType::atk_stone_origin_activate;
    return _type == 2 ? eMissionType::hp_stone_origin_activate : eMissionType::critical_stone_origin_activate;
}

} // namespace

void Game::SpawnGuardian(const MonsterData& _data, float _limitTime, Callback<void(const BigInteger&)> _onDamage)
{
    EnemyObj& boss = EnemyMgr::Instance->Spawn(true, _data, GetMonsterSpawnPos(), GUARDIAN_SCALE);
    // The lines must begin before the callback is set and before the gauge is started, as both
    // read m_lines. GetShareLeft is in percent, hence the division by 100.
    m_lines.Begin(boss);
    boss.HpCallback = {UIBattleTop::Instance.Get(), &UIBattleTop::SetBossHp};
    boss.DmgCallback = std::move(_onDamage);
    UIBattleTop::Instance->StartTimeGauge(_limitTime, ArmTimeUp(), m_lines.GetShareLeft() / 100);
}

void Game::StopGuardianFight()
{
    // The boss stays on the field, but hits during the result no longer count.
    EnemyMgr::Instance->DropListeners();
    StopBattle(m_isTimeUp);
    ReportExit();
}

Sequence Game::ProcessBattleDragon()
{
    const DungeonDragon::Book& book = DungeonDragon::GetBook(BattleLevel);
    SpawnGuardian(DungeonDragon::GetBossMonster(), book.battle_time, {this, &Game::OnDragonDamaged});
    ShowLineCount(book.hp_inc_max_cnt);
    co_await Wait::Until([this] { return IsFightLost() || IsDragonBeaten(); });

    StopGuardianFight();
    const int lines = m_lines.GetClearedCount();
    // A fight without a cleared line leaves the stored record as it was.
    if (lines > 0)
        RecordBest(eDungeonType::dragon_nest, 1, lines);
    const BigInteger dust = BigInteger(book.dragon_dust_per_line) * lines;
    Conclude(!IsFightLost(), [=] { Popup::Make<PopupDragonNestReward>().Show(lines, dust); });
}

// Beating the dragon takes one line more than hp_inc_max_cnt, since the count covers the lines
// after the first. With 10, the gauge opens at x10, shows x0 on the last line, and the eleventh
// cleared line wins.
bool Game::IsDragonBeaten() const
{
    return m_lines.GetClearedCount() > DungeonDragon::GetBook(BattleLevel).hp_inc_max_cnt;
}

void Game::OnDragonDamaged(const BigInteger& _damage)
{
    m_lines.AddDamage(_damage);
    // One hit can empty several lines, so this loops until a line has health left or the dragon is
    // beaten. The growth from line to line is taken from the first book whatever the level.
    while (!IsDragonBeaten() && m_lines.IsLineEmpty())
        m_lines.NextLine(DungeonDragon::GetBook(1).GetNextHp(m_lines.GetHpMax()));
    if (!IsDragonBeaten())
        m_lines.GetBoss().FillHpGauge();
    m_lines.ApplyToBoss(IsDragonBeaten());
    // After the winning line the difference is -1, which is shown as 0.
    ShowLineCount(std::max(DungeonDragon::GetBook(BattleLevel).hp_inc_max_cnt - m_lines.GetClearedCount(), 0));
}

// This fight has no winning end: it runs until it is lost, and the lines cleared by then decide
// the reward. The score is uploaded to the ranking even when no line was cleared.
Sequence Game::ProcessBattleGhostTomb()
{
    CountMission(eMissionType::play_ghost_tomb);
    const DungeonGhostTomb::Book& book = DungeonGhostTomb::GetBook(BattleLevel);
    SpawnGuardian(DungeonGhostTomb::GetBossMonster(), book.battle_time, {this, &Game::OnGhostDamaged});
    ShowLineCount(0);
    SequenceHandle growth = StartSequence(ProcessIncAtkGhostTombEnemy(book.atk_inc_delay_sec));
    co_await Wait::Until([this] { return IsFightLost(); });

    // The growth sequence loops without end and works on the boss, so it has to be stopped before
    // the fight is wound up.
    growth.Stop();
    StopGuardianFight();
    ReportResult(eResultType::none, book.battle_time);
    const int lines = m_lines.GetClearedCount();
    const BigInteger score = m_lines.GetScore();
    if (lines > 0)
        RecordBest(eDungeonType::ghost_tomb, 1, lines);
    Ranking::UploadData(true, eRankingType::ghost_tomb, score, User::GetRankingExtraData(User::GetWeaponType(true)));
    const BigInteger stones = BigInteger(book.growth_stone_per_line) * lines;
    Conclude(false, [=] { Popup::Make<PopupGhostTombReward>().Show(lines, stones, score); });
}

Sequence Game::ProcessIncAtkGhostTombEnemy(float _seconds)
{
    while (true) {
        co_await Wait::Seconds(_seconds);
        DungeonGhostTomb::GetNextAtk(m_lines.GetBoss().Atk);
    }
}

void Game::OnGhostDamaged(const BigInteger& _damage)
{
    m_lines.AddDamage(_damage);
    // Checked before the loop below, which leaves no line empty. However many lines one hit
    // clears, the time is refilled to the full battle_time once.
    if (m_lines.IsLineEmpty()) {
        UIBattleTop::Instance->TimeGaugeFill(DungeonGhostTomb::GetBook(BattleLevel).battle_time, ArmTimeUp());
        m_lines.GetBoss().FillHpGauge();
    }
    while (m_lines.IsLineEmpty())
        m_lines.NextLine(DungeonGhostTomb::GetBook(1).GetNextHp(m_lines.GetHpMax()));
    m_lines.ApplyToBoss(false);
    ShowLineCount(m_lines.GetClearedCount());
}

Sequence Game::ProcessBattleStoneOrigin()
{
    const int type = BattleSubType;
    // Brings a level past the last stone back to it, so there is a stone to spawn. The time limit
    // is read next, before broken stones raise BattleLevel, and stays that of the starting stone.
    BattleLevel = std::clamp(BattleLevel, 1, DungeonStoneOrigin::MAX_BOOK_CNT());
    const float limit = DungeonStoneOrigin::GetBook(BattleLevel).battle_time;
    SpawnStone();
    UIBattleTop::Instance->StartTimeGauge(limit, ArmTimeUp(), 1 - m_lines.GetShareLeft() / 100);
    RefreshGuageBattleStoneOrigin();
    // Unlike the other two fights, this one doesn't end on IsFightLost, only on time or on the
    // last stone.
    co_await Wait::Until([this] { return m_isTimeUp || IsLastStoneBroken(); });

    StopGuardianFight();
    ReportResult(eResultType::none, limit);
    const int lv = BattleLevel;
    // The stone at BattleLevel is unfinished, so the record is the one below. Starting at 4 and
    // breaking three stones gives level 7 and record 6.
    RecordBest(eDungeonType::stone_origin, type, lv - 1);
    DungeonStoneOrigin::SetResult(type, lv, m_lines.GetLineDamage(IsLastStoneBroken()));
    DungeonStoneOrigin::Save(true);
    CountMission(GetStoneMission(type));
    Conclude(true, [=] { Popup::Make<PopupStoneOriginResult>().Show(type, lv); });
}

void Game::SpawnStone()
{
    float scale = 0;
    // Fills in scale as well, so it must run before the spawn that uses it.
    const MonsterData data = DungeonStoneOrigin::GetBossMonster(BattleSubType, BattleLevel, scale);
    EnemyObj& stone = EnemyMgr::Instance->Spawn(false, data, GetMonsterSpawnPos(), scale);
    // Starts from the damage stored for this stone type, which ProcessBattleStoneOrigin writes
    // through SetResult when a fight ends.
    m_lines.Begin(stone, DungeonStoneOrigin::GetDmg(BattleSubType));
    // This gauge shows what has been destroyed.
    stone.HpCallback = [](float _left) { UIBattleTop::Instance->SetBossHp(1 - _left); };
    stone.DmgCallback = {this, &Game::OnStoneDamaged};
}

void Game::OnStoneDamaged(const BigInteger& _damage)
{
    m_lines.AddDamage(_damage);
    // Raising BattleLevel inside the loop is what lets the second condition end it once the last
    // stone breaks.
    while (m_lines.IsLineEmpty() && !IsLastStoneBroken())
        m_lines.NextLine(DungeonStoneOrigin::GetHp(++BattleLevel));
    m_lines.ApplyToBoss(IsLastStoneBroken());
    RefreshGuageBattleStoneOrigin();
}

void Game::RefreshGuageBattleStoneOrigin() const
{
    // Names the last broken tier and the progress on the current stone: at level 7 with 37.5
    // percent left, it reads tier 6 and 62.50%.
    UIBattleTop::Instance->UIGaugeBossHp->SetText(
        Format("{0} {1:N2}%", Localize::Get(TEXT_TIER, BattleLevel - 1), 100 - m_lines.GetShareLeft()));
}

} // namespace Kel
