/*
 * Runs the display over the battlefield: it picks the face for the kind of battle, names the
 * battle, keeps its clock and handles the buttons. RefreshBattleUI resets everything for a new
 * battle and ends in RefreshLocalize, which also answers a change of language. The clock is one
 * sequence that fills the gauges, counts down and then calls the action it was given, so stopping
 * the sequence also cancels that action. Much here reads Game's static battle type and level, so
 * these must be set before the display is refreshed.
 */
#include "game/battle/hud/UIBattleTop.h"

#include "game/battle/Game.h"
#include "game/battle/map/PopupStageSelect.h"
#include "game/battle/tables/Stage.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/training/PlayerTraining.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/equipment/crew/BattleCrew.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/menus/MenuTop.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/popups/PopupYesNo.h"
#include "game/ui/popups/Toast.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(UIBattleTop)

namespace {

constexpr int TEXT_NOT_DURING_BATTLE = 11;
constexpr int TEXT_STAGE = 39;
constexpr int TEXT_TRAINING = 1041;
constexpr int TEXT_FREE_TRAINING = 1047;
constexpr int TEXT_CHALLENGE = 1057;
constexpr int TEXT_TIME_LIMIT = 1069;
constexpr int TEXT_GOAL = 1074;
constexpr int TEXT_SCORE = 1075;
constexpr int TEXT_PROMOTION = 1078;
constexpr int TEXT_RESET_TRAINING = 1200052;

constexpr float INTRO_SECONDS = 0.5f;
constexpr float QUICK_INTRO_SECONDS = 0.1f;

// Gives 12500 as "12,500", and zero or less as a dash, which stands for no goal or no score.
std::string GroupOrDash(const BigInteger& _number)
{
    return _number > 0 ? Format("{0:#,#0}", _number) : "-";
}

Sequence ProcessBanner(Ref<AnimState> _banner)
{
    _banner->SetActive(true);
    co_await _banner->PlayAsync("Victory");
}

void MoveToStage(int _stage)
{
    User::SetStage(_stage);
    User::Save(true);
    Game::Instance->StartBattle(eBattleType::stage, 1, _stage);
}

} // namespace

void UIBattleTop::OnLoad(const Element&)
{
    Instance = this;
    OnClick("Map", &UIBattleTop::ClickStageSelect);
    OnClick("Boss", &UIBattleTop::ClickStageBoss);
    OnClick("BonusGold", &UIBattleTop::ClickGoldEarningAds);
    OnClick("TrainingReset", &UIBattleTop::ClickResetTraining);
    OnClickEach("Exit", {this, [this](int) { ClickPlayExit(); }});
    m_UIButtonToggleAutoBoss->SetOnClick([](bool _isOn) { User::Instance().is_auto_next_stage_boss = _isOn; });
}

void UIBattleTop::OnStart()
{
    Localize::Changed().Add({this, &UIBattleTop::RefreshLocalize});
    StartBonusGoldEvent();
    SetAutoStageBoss(User::Instance().is_auto_next_stage_boss);
}

// Game::BattleType must already match _battleType: the face is chosen by the parameter, but
// GetTimeGauge and RefreshLocalize go by the static one.
void UIBattleTop::RefreshBattleUI(eBattleType _battleType, int _battleLv)
{
    const eGroup group = _battleType == eBattleType::stage      ? STAGE
                         : _battleType == eBattleType::training ? TRAINING
                                                                : BOSS;
    ShowOnly(m_Groups, group);
    // Sequences on the gauges are stopped before the fill is cleared, or an animation left from
    // the last battle could fill them again.
    for (UIGauge* gauge : {UIGaugeStageWave.Get(), UIGaugeBossHp.Get(), &GetTimeGauge()}) {
        gauge->StopAllSequences();
        gauge->SetFill(0);
    }
    GetTimeGauge().SetText("0.0");
    UIGaugeBossHp->SetText("");
    UIGaugeBossHp->SetSprite(
        Sprite::Find(_battleType == eBattleType::stone_origin ? "ui/gauge-mana" : "ui/gauge-health"));
    SetOpenStageWaveTreasureBox(false);
    ShowStageWaveGaugeParticle(false);
    m_AnimParticleStageWaveBox->Stop();
    m_AnimStateTreasure->SetActive(false);
    // A level below 1 is the free training, as in RefreshTraining, and only that can be reset.
    m_buttonTrainingReset->SetActive(_battleLv < 1);
    m_UIButtonToggleAutoBoss->SetActive(_battleType == eBattleType::stage_boss);
    // Cleared before RefreshLocalize, which writes the kept score into the training face.
    m_TrainingScore = 0;
    RefreshLocalize();

    // Restarting hides the offer and begins its delay anew. A hidden offer needs none of this, as
    // its loop is still waiting.
    if (group != STAGE && m_ButtonBonusGold->IsActiveSelf())
        StartBonusGoldEvent();
}

void UIBattleTop::RefreshLocalize()
{
    if (Game::BattleType == eBattleType::training)
        RefreshTraining();
    else
        (Game::BattleType == eBattleType::stage ? m_TextStageName : m_TextBossName)->Set(GetModeName());
}

std::string UIBattleTop::GetModeName() const
{
    // These types are sorted out before any table is asked for a name.
    const int level = Game::BattleLevel;
    // A battle without a mode, as the intro's, has no name.
    if (Game::BattleType == eBattleType::none || Game::BattleType >= eBattleType::intro)
        return {};
    if (Game::IsStageBattle(Game::BattleType))
        return Format("<size=14>{0}</size>\n{1}", Localize::Get(TEXT_STAGE, level), Stage::GetName(level));
    if (Game::BattleType == eBattleType::promotion)
        return Format("{0} - {1}", Localize::Get(TEXT_PROMOTION), PlayerPromotion::GetName(level));
    if (Game::BattleType == eBattleType::crew)
        return Localize::Get(BattleCrew::GetBook(level).name_id);
    return Dungeon::GetName(ToDungeonType(Game::BattleType), Game::BattleSubType, level);
}

void UIBattleTop::RefreshTraining()
{
    const bool isFree = Game::BattleLevel < 1;
    // Free training has no book of its own. At level 0 the time limit comes from book 1, while the
    // goal is passed as 0 and shows as a dash.
    const PlayerTraining::Book& book = PlayerTraining::GetBook(std::max(Game::BattleLevel, 1));
    m_TextTrainingName->Set(
        Format("{0} - {1}", Localize::Get(TEXT_TRAINING), Localize::Get(isFree ? TEXT_FREE_TRAINING : TEXT_CHALLENGE)));
    m_TextTrainingInfos[0]->Set(Localize::Get(TEXT_TIME_LIMIT, Format("{0:0.##}", book.battle_time)));
    m_TextTrainingInfos[1]->Set(Localize::Get(TEXT_GOAL, GroupOrDash(isFree ? 0 : book.intGoal)));
    // Hands the kept score back to its own setter, which leaves it as it is and writes the text
    // anew.
    SetTrainigScore(m_TrainingScore);
}

void UIBattleTop::SetTrainigScore(const BigInteger& _dmg)
{
    m_TrainingScore = _dmg;
    m_TextTrainingInfos[2]->Set(Localize::Get(TEXT_SCORE, GroupOrDash(_dmg)));
}

UIGauge& UIBattleTop::GetTimeGauge() const
{
    return Game::BattleType == eBattleType::training ? *UIGaugeTrainingTime : *UIGaugeBossTime;
}

void UIBattleTop::StartTimeGauge(float _limitTime, Action _timeover, float _limitFill)
{
    // Only one clock may run, otherwise the old one would go on writing to the gauge and call its
    // own action at its end.
    StopTimeGauge();
    UIGaugeBossHp->SetText("");
    m_TimeGaugeSequence = StartSequence(ProcessTimeGauge(_limitTime, INTRO_SECONDS, _limitFill, std::move(_timeover)));
}

void UIBattleTop::TimeGaugeFill(float _limit, Action _timeover)
{
    StopTimeGauge();
    // Filling to 1 takes the boss gauge along, so that one also ends up full here, whatever it
    // showed before.
    m_TimeGaugeSequence = StartSequence(ProcessTimeGauge(_limit, QUICK_INTRO_SECONDS, 1, std::move(_timeover)));
}

// Fills up first and counts afterwards, so the fill does not use up any of the limit. With a limit
// of 30 the gauge stands at 0.6 and the text at "18.0" once 12 seconds are counted. A limit of 0
// skips the countdown and calls _timeover right after the fill.
Sequence UIBattleTop::ProcessTimeGauge(float _limit, float _introSeconds, float _limitFill, Action _timeover)
{
    // Chosen once, so the whole run writes to the same gauge.
    UIGauge& clock = GetTimeGauge();
    clock.SetText(Format("{0:N1}", _limit));
    co_await Tween(_introSeconds, [&](float _share) {
        clock.SetFill(_limitFill * _share);
        UIGaugeBossHp->SetFill(_limitFill * _share);
    });

    for (float t = 0; t < _limit;) {
        co_await Wait::Frame();
        // Game::TimerThreshold sets the pace of the clock: at 0.5, each counted second takes twice
        // as long.
        t += FRAME_DELTA_TIME_FOR_SCALE() * Game::TimerThreshold;
        clock.SetFill(1 - t / _limit);
        // The last frame usually oversteps the limit, and the floor at 0 keeps a negative time off
        // the display.
        clock.SetText(Format("{0:N1}", std::max(0.0f, _limit - t)));
    }
    _timeover();
}

float UIBattleTop::GetPlayTime(float _limitTime) const
{
    // Worked back from the gauge: a fill of 0.6 with a limit of 30 gives 30 - 18 = 12 seconds.
    // _limitTime must be the limit the clock was started with, and the result holds only once the
    // countdown has begun, since the fill still climbs before that.
    return _limitTime - GetTimeGauge().GetFillAmount() * _limitTime;
}

Sequence UIBattleTop::ProcessBossGaugeFill()
{
    co_await Tween(INTRO_SECONDS, [this](float _share) { UIGaugeBossHp->SetFill(_share); });
}

void UIBattleTop::SetOpenStageWaveTreasureBox(bool _b)
{
    // Box 0 is the closed one and box 1 the open one, so the layout must list them in this order.
    ShowOnly(m_StageWaveBoxs, _b ? 1 : 0);
}

void UIBattleTop::ShowStageWaveRewardParticle(eItemType _type)
{
    m_AnimStateTreasure->GetNode().Get("Prize").As<Image>().SetSprite(SpriteTable::GetItem(_type));
    m_AnimStateTreasure->SetActive(true);
    m_AnimStateTreasure->Play("rise");
}

void UIBattleTop::PlayAnimGetGold()
{
    // The sparkle goes with the stage face of the display; over a boss or a mode the icon stays still.
    if (m_Groups[STAGE]->IsActiveSelf())
        Util::PlayLimitAnimParticle(*MenuTop::Instance->AnimParticleGoldGet);
}

void UIBattleTop::ShowWarning()
{
    Util::PlaySFX("SFX_UI_011");
    m_AnimStateWarning->SetActive(true);
    m_AnimStateWarning->Play("Warning");
}

Sequence UIBattleTop::ProcessShowDefeat()
{
    return ProcessBanner(m_AnimStateDefeat);
}

Sequence UIBattleTop::ProcessShowVictory()
{
    return ProcessBanner(m_AnimStateVictory);
}

void UIBattleTop::ClickStageSelect()
{
    if (Game::BattleType == eBattleType::stage)
        Popup::Make<PopupStageSelect>().Show({this, &MoveToStage});
    else
        Toast::Instance().Show(Localize::Get(TEXT_NOT_DURING_BATTLE));
}

void UIBattleTop::ClickStageBoss()
{
    // The stage's own monsters come back after its boss, so their pool is kept.
    Game::Instance->StartBattle(eBattleType::stage_boss, 1, User::Instance().stage, false);
}

void UIBattleTop::ClickPlayExit()
{
    // Reported before StartBattle, while Game's type, subtype and level still describe the battle
    // that is being left.
    GameReportMgr::ContentOut(GameReportMgr::GetContentName(Game::BattleType, Game::BattleSubType, Game::BattleLevel));
    Game::Instance->StartBattle(eBattleType::stage, 1, User::Instance().stage);
}

void UIBattleTop::ClickResetTraining()
{
    // The type is checked when the player answers, not when the popup opens, because the training
    // may have ended in between.
    Popup::Make<PopupYesNo>().Show(true, Localize::Get(TEXT_RESET_TRAINING), [] {
        if (Game::BattleType == eBattleType::training)
            Game::Instance->ResetBattleTraining(true);
    });
}

} // namespace Kel
