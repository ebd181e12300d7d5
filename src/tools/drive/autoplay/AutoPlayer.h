#pragma once

#include "game/data/Kinds.h"
#include "game/dungeons/Dungeon.h"
#include "game/missions/eMissionType.h"
#include "tools/drive/autoplay/Hand.h"

#include <map>

namespace Kel {

/// A diligent player who pays nothing. It reads the game's state to decide, but acts through its hand alone.
class AutoPlayer {
public:
    /// With a weapon it takes up that one as soon as it may, and keeps to it; without, it tries each new one for a
    /// while and goes back to the first.
    AutoPlayer(Driver& _driver, eEquipType _weapon);

    /// Finishes what it has begun, so it may run a little over. Leaves no popup or menu open.
    void Play(float _seconds);

private:
    using Chore = void (AutoPlayer::*)();
    struct Routine {
        Chore chore;
        float everySeconds;
    };
    static const std::vector<Routine> ROUTINES;

    // The guide and the rewards (AutoPlayer.cpp)
    /// True while there is more to do for it at once.
    bool FollowGuide();
    /// What the guide asks for and the routines would not do, or not soon.
    void RunErrand(eMissionType _mission);
    void ClaimRewards();
    void ClaimOnEveryTab(std::string_view _button, std::string_view _popup, int _tabCnt);
    void ClaimUnlocks();
    void ClaimOfflineReward() { m_hand.Tap("Interface/OfflineReward"); }
    void ReadScrolls();

    // AutoPlayer.Growth.cpp
    void LevelUp();
    void SpendStatPoints();
    void BuyAbilities();
    void LearnSkills();
    void MountPassive(int _row, int _slot);
    /// Those that can be, or else summons for them.
    void RaiseSkill();
    /// Before the merges, which would take the copies that a skill asks for.
    void RaiseSkills();
    void SpendDiamonds();
    void SummonEquipment(eEquipType _type);
    void SummonRelic();
    void SummonClass();
    void TendEquipment();
    void TendEquipment(eEquipType _type);
    void BuyTickets();
    void RaiseRelics();
    /// The guide's errand: a level of the first passive skill of the familiar of the weapon in hand.
    void RaiseFamiliar();
    /// The passive skills of every familiar, as far as the souls go.
    void RaiseFamiliars();
    /// Rolls what the dust allows, and starts a slot over that came out poor.
    void TendPotentials();

    // AutoPlayer.Battles.cpp
    static bool IsFarming();
    /// The one to hold now.
    eEquipType ChooseWeapon() const;
    void HoldWeapon();
    bool TakeUp(eEquipType _weapon);
    void CastSkills();
    void ChallengeBoss();
    void ChallengePromotion();
    void ChallengeFamiliar();
    void Train();
    void AmbushHero();
    void WorkMine();
    /// The next floor of that part of a dungeon, or the best one won while the next is too hard.
    int ChooseFloor(eDungeonType _type, int _subType, int _lastFloor);
    void NoteLostFloors();
    static bool CanPlay(eDungeonType _type);
    void EnterDungeon(eDungeonType _type);
    /// One of the day's plays, the next mode in turn; a tower when every mode has been played out.
    void PlayDungeons();
    void ClimbTower();

    bool OpenPage(Hand::eMenu _menu, int _tab);
    bool OpenTraining() { return m_hand.OpenMenu(Hand::eMenu::character) && m_hand.Tap("Tabs/Training"); }

    Hand m_hand;
    /// When each routine is next due, by its index.
    std::map<size_t, double> m_dueTimes;
    int m_guideStep = 0;
    double m_errandDueTime = 0;
    int m_summonCnt = 0;
    int m_lastDungeon = 0;
    int m_lastTower = 0;

    struct Try {
        int floor;
        int lv;
    };
    /// By dungeon type id: the floor entered last, and the level it was entered at.
    std::map<int, Try> m_tries;
    std::map<int, Try> m_lostFloors;
    /// The rank tried last.
    Try m_promotionTry{};
    /// By tower: the floor won and the level at the last try, so that a loss is not repeated at once.
    std::map<int, std::pair<int, int>> m_triedTowers;

    eEquipType m_weapon;
    /// The seconds each weapon type has been held, across every run of this process.
    static std::map<eEquipType, double> s_heldSeconds;
    double m_lastHoldTime = 0;
};

} // namespace Kel
