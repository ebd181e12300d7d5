#pragma once

#include "engine/records/OrderedMap.h"
#include "engine/scene/Camera.h"
#include "game/battle/BossLines.h"
#include "game/battle/view/BgMgr.h"
#include "game/core/Timer.h"
#include "game/core/WND.h"
#include "game/data/ItemData.h"
#include "game/ui/animation/AnimState.h"

namespace Kel {

enum class eMissionType : uint8_t;
enum class eResultType : uint8_t;
struct BossBook;
struct MonsterData;
struct WaveBook;

/// The controller of the game scene. There is always a battle: each is a sequence on this object, and starting one
/// stops whatever ran before. Every mode but the stage battle ends by returning to it.
class Game : public WND {
public:
    static inline Ref<Game> Instance;

    // The running battle, set by its start.
    static inline eBattleType BattleType = eBattleType::none;
    /// A weapon type for the ruins, otherwise 1.
    static inline int BattleSubType = 0;
    /// The stage, or the row of the mode's table.
    static inline int BattleLevel = 1;
    static inline int BattleWave = 1;
    static inline eEquipType LimitWeaponType = eEquipType::none;
    static inline bool IsTimeover = false;
    /// Held with the send queue. The time scale goes with it, but others set that too, and the one-second duties
    /// wait for both.
    static inline bool IsPause = false;
    /// The speed of the battle's clock, which skills can stop.
    static inline float TimerThreshold = 1;

    /// The screen in the interface's world units.
    static inline float ScreenWidth = 7.2f;
    static inline float ScreenHeight = 12.8f;
    static inline float CurrCameraZoom = 1;

    /// With the stage and the wave, before each wave.
    static Event<int, int>& StageWaveChanged();
    /// At every start, once the view is covered.
    static Event<>& BattleChanged();

    /// The one way into any battle.
    void StartBattle(eBattleType _battleType, int _subType, int _lv, bool _isMonsterClean = true);
    /// Decodes the backdrop of the stage battle that the scene starts with, during a wait that comes before it.
    static void PrepareFirstBattle();
    /// Puts the first battle's backdrop in the atlas, a layer a call; true once it is all there.
    static bool PlaceFirstBattleAhead();
    static bool IsStageBattle(eBattleType _type)
    {
        return _type == eBattleType::stage || _type == eBattleType::stage_boss;
    }
    /// What one monster of the running battle carries, rolled anew.
    static std::vector<ItemData> GetDropItems();
    /// Adds to the battle's reward sum.
    void AddRewardItem(const ItemData& _data);
    float GetMonsterSpawnPos() const;

    /// Each promotion rank lets the player open one more weapon type; these offer the choice when one is due.
    void CheckSelectWeapon();
    void CheckShopPopupWeaponSelect();
    void ClickBack() override;
    /// Starts the training attempt over; with _resetSkill the mana and the skills too.
    void ResetBattleTraining(bool _resetSkill);

    // The scene's duties (Game.Duties.cpp)

    void PlayBgm();
    /// The battle runs on unseen.
    void SetPowerSaveMode(bool _b);

    // The view (Game.View.cpp)

    /// With no panel open, and with one open at its default height.
    void SetWideBattlePos();
    void SetDefaultBattlePos();
    void SetSidePanelPosY(float _top);
    bool IsBattleVisible() const;
    /// Between the battlefield and the interface's world.
    Vec2 MainCameraWorldPosToWorldPos(Vec2 _pos) const;
    Vec2 WorldPosToMainCameraWorldPos(Vec2 _pos) const;
    Vec2 GetGoldIconWorldPos() const;
    Node& GetRectTransformPortraitFrame() const;
    /// The battlefield height above which no damage text starts.
    float GetDmgTextLimitY() const;
    void PlayAnimGetExp();

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool _isPaused) override;

    // The steps that all battles share (Game.cpp)
    /// With _isMonsterClean the pooled monsters are destroyed, to be built afresh.
    Sequence ProcessStartBattle(eBattleType _type, int _subType, int _lv, bool _isMonsterClean, bool _fadeOut);
    void ResetBattlefield();
    /// None for none, intro and whatever has no mode: the hero runs alone until the next start.
    std::optional<Sequence> MakeModeSequence();
    /// The first step of every end.
    void StopBattle(bool _timeover);
    /// Shows defeat (0) or victory (1), and with _stage returns to the stage battle. _onResult, which opens the mode's
    /// popup, runs exactly once: after the animation, or when another battle cuts it short.
    Sequence ProcessBattleResult(int _resultType, bool _stage, Action _onResult = nullptr);
    void ReportExit() const;
    void ReportResult(bool _isVictory, float _limitTime) const;
    void ReportResult(eResultType _result, float _limitTime) const;
    static std::string GetBackgroundName(eBattleType _type, int _subType, int _lv);

    // Game.Stage.cpp
    Sequence ProcessBattleStage();
    Sequence ProcessStageClear(bool _isMonsterClean);
    void OpenStageTreasure();
    Sequence ProcessBattleStageBoss();

    // What the timed modes share (Game.Waves.cpp). Rows are passed by pointer, and live as long as their tables.
    /// Starts a clock afresh, and gives what it has to call when it runs out.
    Action ArmTimeUp();
    bool IsFightLost() const;
    Sequence ProcessUntilFightEnds();
    /// Wave after wave, until the row's kills are made or the fight is lost.
    Sequence ProcessWaves(const WaveBook* _book);
    void SpawnBosses(const std::vector<MonsterData>& _bosses, int _count);
    Sequence ProcessBossOrWaves(const WaveBook* _book);
    Sequence ProcessWavesThenBoss(const WaveBook* _waves, const BossBook* _boss);
    /// Stops the battle and reports that it was left. True for a victory.
    bool StopFight();
    /// Reports the result of a fight that was stopped; a victory empties the boss gauge.
    void ReportFight(bool _isVictory, float _limitTime);
    /// Both: a mode that reports more between them calls them itself.
    bool JudgeFight(float _limitTime);
    /// Plays the result and returns to the stage battle. The callback must not read the battle's statics.
    void Conclude(bool _isVictory, Action _onResult = nullptr);
    static void CountMission(eMissionType _type);

    // Game.Dungeons.cpp
    Sequence ProcessBattleRuins();
    Sequence ProcessBattleAncient();
    Sequence ProcessBattleMonsterLair();
    Sequence ProcessBattleHeroAttack();
    Sequence ProcessBattleTowerOfMemory();

    // The bosses that cannot die (Game.Guardians.cpp)
    void SpawnGuardian(const MonsterData& _data, float _limitTime, Callback<void(const BigInteger&)> _onDamage);
    void StopGuardianFight();
    Sequence ProcessBattleDragon();
    bool IsDragonBeaten() const;
    void OnDragonDamaged(const BigInteger& _damage);
    Sequence ProcessBattleGhostTomb();
    Sequence ProcessIncAtkGhostTombEnemy(float _seconds);
    void OnGhostDamaged(const BigInteger& _damage);
    /// Raises BattleLevel with every level that is broken.
    Sequence ProcessBattleStoneOrigin();
    void SpawnStone();
    void OnStoneDamaged(const BigInteger& _damage);
    void RefreshGuageBattleStoneOrigin() const;

    // Game.Trials.cpp
    Sequence ProcessBattlePromotion();
    Sequence ProcessBattleCrew();
    void WinFamiliar(int _id);
    Sequence ProcessBattleTraining();
    void SpawnDummy();
    Sequence ProcessCheckWeaponChange();

    // Game.Duties.cpp
    void UpdateTimer();
    void SavePeriodically();
    void StartOfflineCheck();
    Sequence ProcessCheckOfflineReward();
    void ClickOfflineReward();
    void CheckShowPopupNotice();
    Sequence ProcessPopupNotice();
    Sequence ProcessPayback();
    std::string ChooseMainTheme();

    // Game.View.cpp
    void ResetBound();
    /// The battlefield follows the bar, _offsetY lower in its own units.
    void ReposCameraGroup(float _offsetY);
    void ReposAcquiredItemRootOfflineGoldRoot();
    void OnPlayerPostionChanged(float _x);

    Child<Node> m_CanvasRoot{this, "Interface"};
    Child<Node> m_TransformCameraGroup{this, "CameraGroup"};
    Child<Camera> m_mainCamera{this, "MainCamera"};
    Child<BgMgr> m_BgMgr{this, "Background"};
    Child<AnimState> m_UIFadeInOutBattle{this, "Fade"};
    Child<Node> m_buttonOfflineGold{this, "OfflineReward"};
    Child<Node> m_RectTransformAcquiredItemRoot{this, "AcquiredItemRoot"};
    Child<Node> m_RectTransformOfflineGoldRoot{this, "OfflineGoldRoot"};
    Child<Node> m_GroupSidePanel{this, "SidePanel"};
    Child<Node> m_guideButton{this, "GuideHolder"};
    /// Runs what a battle's start must not stop.
    Child<Timer> m_lasting{this, "Lasting"};

    OrderedMap<eItemType, std::vector<ItemData>> m_rewardItems;
    Action m_onResult;
    bool m_isTimeUp = false;
    bool m_isCrewChanged = false;
    /// The bar stands at its default height under an open panel, and the view has been placed for it.
    bool m_isDefaultBattlePos = false;
    int m_killCnt = 0;
    BossLines m_lines;
    BigInteger m_totalDmgTraining;

    /// Once the time away has been counted, every tick stamps the time.
    bool m_isCheckOffline = false;
    double m_SaveTimeFor1Minute = 0;
    double m_SaveTimeFor5Minute = 0;
    std::vector<int> m_bgmList;
    SequenceHandle m_PopupNoticeSequence;
};

} // namespace Kel
