#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/animation/AnimState.h"
#include "game/ui/buttons/UIButtonToggle.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The display over the battlefield, with one of three faces: the stage, a boss or mode, and training. It also keeps
/// the clock of every timed battle.
class UIBattleTop : public OBJ {
public:
    static inline Ref<UIBattleTop> Instance;

    Child<UIGauge> UIGaugeStageWave{this, "Waves"};
    /// Also the progress of the modes that have no boss.
    Child<UIGauge> UIGaugeBossHp{this, "BossHp"};
    // For the guide to point at.
    Child<Node> m_ButtonBossChallenge{this, "Boss"};
    Child<Node> m_ButtonBonusGold{this, "BonusGold"};

    void RefreshBattleUI(eBattleType _battleType, int _battleLv);
    void RefreshLocalize();
    void SetBossHp(float _fill) { UIGaugeBossHp->StartAnimFill(_fill); }
    void SetTrainigScore(const BigInteger& _dmg);
    void SetAutoStageBoss(bool _b) { m_UIButtonToggleAutoBoss->Set(_b); }

    // The clock. It fills up first, the boss gauge with it, and then counts down.

    void StartTimeGauge(float _limitTime, Action _timeover, float _limitFill = 1);
    /// With a quick fill, for a clock that starts over in the middle of a battle.
    void TimeGaugeFill(float _limit, Action _timeover);
    void StopTimeGauge() { m_TimeGaugeSequence.Stop(); }
    /// The seconds that have been used.
    float GetPlayTime(float _limitTime) const;
    Sequence ProcessBossGaugeFill();

    // The stage's treasure

    void SetOpenStageWaveTreasureBox(bool _b);
    void ShowStageWaveGaugeParticle(bool _b) { m_AnimParticleStageWaveGauge->SetActive(_b); }
    void ShowStageWaveTreasureBoxParticle() { m_AnimParticleStageWaveBox->Play(); }
    void ShowStageWaveRewardParticle(eItemType _type);
    void PlayAnimGetGold();

    // Banners

    void ShowWarning();
    Sequence ProcessShowDefeat();
    Sequence ProcessShowVictory();

    void ClickStageBoss();

private:
    enum eGroup { STAGE, BOSS, TRAINING };

    void OnLoad(const Element& _element) override;
    void OnStart() override;
    UIGauge& GetTimeGauge() const;
    Sequence ProcessTimeGauge(float _limit, float _introSeconds, float _limitFill, Action _timeover);
    void RefreshTraining();
    std::string GetModeName() const;
    void ClickStageSelect();
    void ClickPlayExit();
    void ClickResetTraining();

    // The video offer (UIBattleTop.BonusGold.cpp)
    void StartBonusGoldEvent();
    Sequence ProcessBonusGoldEvent();
    void ClickGoldEarningAds();

    Children<Node> m_Groups{this, "Group"};
    Child<Text> m_TextStageName{this, "StageName"};
    Children<Node> m_StageWaveBoxs{this, "Box"};
    Child<AnimParticle> m_AnimParticleStageWaveGauge{this, "WavesFull"};
    Child<AnimParticle> m_AnimParticleStageWaveBox{this, "BoxBurst"};
    Child<AnimState> m_AnimStateTreasure{this, "Treasure"};
    Child<UIGauge> m_UIGaugeBonusGold{this, "BonusTime"};
    Child<Text> m_TextBonusGoldRemainCount{this, "BonusLeft"};
    Child<Text> m_TextBossName{this, "BossName"};
    Child<UIButtonToggle> m_UIButtonToggleAutoBoss{this, "AutoBoss"};
    Child<UIGauge> UIGaugeBossTime{this, "BossTime"};
    Child<Text> m_TextTrainingName{this, "TrainingName"};
    Child<UIGauge> UIGaugeTrainingTime{this, "TrainingTime"};
    Children<Text> m_TextTrainingInfos{this, "TrainingInfo"};
    Child<Node> m_buttonTrainingReset{this, "TrainingReset"};
    Child<AnimState> m_AnimStateWarning{this, "Warning"};
    Child<AnimState> m_AnimStateDefeat{this, "Defeat"};
    Child<AnimState> m_AnimStateVictory{this, "Victory"};

    SequenceHandle m_TimeGaugeSequence;
    SequenceHandle m_BonusGoldEventSequence;
    BigInteger m_TrainingScore;
};

} // namespace Kel
