/*
 * Decides which battle to fight next and starts it by tapping through the game's own menus. Game
 * data such as levels, cleared floors and tickets is read directly to make the choice, and m_hand
 * then carries it out. Taps are chained with &&, so a missing button ends the attempt, and the
 * wait for the fade follows only when the last tap worked. What was tried, and at which level, is
 * remembered so that lost fights are not repeated at once. The weapon in hand matters throughout,
 * since it steers the choice of familiars, ruins and towers.
 */
#include "tools/drive/autoplay/AutoPlayer.h"

#include "engine/records/Format.h"
#include "engine/time/Clock.h"
#include "game/battle/Game.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/towers/TowerOfMemory.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/guide/Guide.h"

namespace Kel {

namespace {

using eMenu = Hand::eMenu;

/// The fade into a battle.
constexpr float START_SECONDS = 1;

/// How long each new weapon is held before the first is taken up again.
constexpr double TRIAL_SECONDS = 15 * 60;

/// The best stage at which each order of familiar is worth a try.
constexpr int FAMILIAR_STAGES[] = {18, 45, 75, 105, 140, 180, 230};

/// Kept for the ambushes, which take one only on a win.
constexpr int TICKET_RESERVE = 2;

/// A floor that was lost is tried again after this many more levels.
constexpr int RETRY_LEVELS = 3;

eEquipType WeaponInHand()
{
    return User::GetWeaponType(false);
}

} // namespace

bool AutoPlayer::IsFarming()
{
    return Game::BattleType == eBattleType::stage;
}

// A weapon set in m_weapon wins once it is open; until then the one in hand is kept. With none
// set, the first open weapon held for under 900 seconds is chosen, and when all open ones have had
// their trial, the first in WEAPON_TYPES.
eEquipType AutoPlayer::ChooseWeapon() const
{
    if (IsWeapon(m_weapon))
        return Equip::IsOpenEquipType(m_weapon) ? m_weapon : WeaponInHand();
    for (const eEquipType weapon : WEAPON_TYPES)
        if (Equip::IsOpenEquipType(weapon) && s_heldSeconds[weapon] < TRIAL_SECONDS)
            return weapon;
    return WEAPON_TYPES.front();
}

void AutoPlayer::HoldWeapon()
{
    const double now = Clock::RealTime();
    // The time since the last call is credited to the weapon in hand now, so this must come before
    // TakeUp changes it. The first call has no earlier time and only starts the clock.
    if (m_lastHoldTime > 0)
        s_heldSeconds[WeaponInHand()] += now - m_lastHoldTime;
    m_lastHoldTime = now;

    TakeUp(ChooseWeapon());
}

// Returns whether the weapon is in hand at the end, not whether a tap was made, so callers can
// rely on true. It closes the menu, so any menu a caller needs must be opened afterwards.
bool AutoPlayer::TakeUp(eEquipType _weapon)
{
    // The bar takes no change while a skill plays, and for a while after the last change.
    constexpr float LOOK_SECONDS = 0.5f;
    constexpr int MAX_LOOKS = 30;
    if (_weapon == WeaponInHand())
        return true;
    m_hand.CloseMenu();
    // Waits at most 30 looks of half a second, 15 seconds in all, then taps even if the bar is
    // still busy; the last line tells whether it took.
    for (int looks = 0; looks < MAX_LOOKS && Hand::Sees("SkillBar/WeaponsBusy"); ++looks)
        m_hand.Wait(LOOK_SECONDS);
    m_hand.TapTab("SkillBar/Weapons", ToInt(_weapon) - 1);
    return _weapon == WeaponInHand();
}

void AutoPlayer::CastSkills()
{
    // Once auto skill is on there is nothing to tap, and another tap on the button could switch it
    // off again.
    if (User::Instance().is_auto_skill)
        return;
    if (ContentsMap::IsOpen(eContentsType::autoskill))
        m_hand.Tap("SkillBar/Auto");
    else
        m_hand.TapNth("SkillBar", "Active", 0);
}

void AutoPlayer::ChallengeBoss()
{
    m_hand.CloseMenu();
    if (m_hand.Tap("Hud/Boss"))
        m_hand.Wait(START_SECONDS);
}

void AutoPlayer::ChallengePromotion()
{
    // A rank is tried from somewhat below its level, and after a loss again only a few levels on.
    constexpr float EARLY_SHARE = 0.75f;
    const int next = PlayerPromotion::GetCurrOpenID() + 1;
    // The count is checked before GetBook, so no book past the last rank is asked for. A rank
    // recommended for level 100 is tried from 75; if tried at 80 and still next, it waits for 83.
    if (!ContentsMap::IsOpen(eContentsType::player_promotion) || next > PlayerPromotion::MAX_BOOK_CNT() ||
        User::GetLv() < EARLY_SHARE * PlayerPromotion::GetBook(next).recommend_lv ||
        (m_promotionTry.floor == next && User::GetLv() < m_promotionTry.lv + RETRY_LEVELS))
        return;
    // Noted before the taps, so an attempt that never reaches the battle also waits for more
    // levels.
    m_promotionTry = {next, User::GetLv()};
    if (OpenPage(eMenu::character, 2) && m_hand.TapInRow("Ranks", next - 1, "Challenge"))
        m_hand.Wait(START_SECONDS);
}

void AutoPlayer::ChallengeFamiliar()
{
    // Order of the first familiar in the line that is not yet open, or 0 when the whole line is
    // open. Callers must treat 0 as finished, not as the lowest order.
    const auto nextOrder = [](eEquipType _weapon) {
        const std::vector<int> ids = CrewList::GetList(ToInt(_weapon));
        const auto next = std::ranges::find_if(ids, [](int _id) { return !CrewList::IsOpen(_id); });
        return next == ids.end() ? 0 : CrewList::GetOrder(*next);
    };
    // A line's battle takes its own weapon. The passive skills of every line count whatever is in hand, and each line
    // has souls of its own to pay for them, so the lowest order of any line comes first, unless one weapon is kept to
    // and the guide does not want familiars of more lines than one.
    eEquipType weapon = WeaponInHand();
    const bool isAsked = Guide::GetCurrMissionType() == eMissionType::get_familiar;
    const bool mayChange = isAsked || m_weapon == eEquipType::none;
    // The comparison is strict, so the weapon in hand is kept on a tie. If its own line is
    // finished, any open line with something left replaces it.
    for (const eEquipType other : WEAPON_TYPES)
        if (mayChange && Equip::IsOpenEquipType(other) && nextOrder(other) > 0 &&
            (nextOrder(weapon) == 0 || nextOrder(other) < nextOrder(weapon)))
            weapon = other;
    const int order = nextOrder(weapon);
    // The bounds are tested before the table is indexed with order - 1. Order 5 needs a best stage
    // of 140, unless the guide asks for a familiar, which lifts the stage limit but not the
    // bounds.
    if (order < 1 || order > std::ssize(FAMILIAR_STAGES) ||
        (!isAsked && User::Instance().best_stage < FAMILIAR_STAGES[order - 1]))
        return;
    // The weapon comes first because TakeUp closes the menu that OpenMenu opens.
    if (!TakeUp(weapon) || !m_hand.OpenMenu(eMenu::crew))
        return;
    // The first order has its own button in the menu, while later ones are reached through the
    // roster, where order 3 is row 2.
    const bool isShown = order == 1
                             ? m_hand.Tap(Format("Crew{0}", ToInt(weapon)))
                             : m_hand.Tap("CrewPanel/Roster") &&
                                   m_hand.TapInRow("PopupCrewList/List", order - 1, Format("Slot{0}", ToInt(weapon)));
    if (isShown && m_hand.Tap("PopupCrewBattleInfo/Start"))
        m_hand.Wait(START_SECONDS);
}

void AutoPlayer::Train()
{
    if (OpenTraining() && m_hand.Tap("PopupTraining/Start"))
        m_hand.Wait(START_SECONDS);
}

void AutoPlayer::AmbushHero()
{
    if (OpenPage(eMenu::adventure, 0) && m_hand.Tap("Area1/Enter") && m_hand.Tap("PopupHeroAttack/Play2"))
        m_hand.Wait(START_SECONDS);
}

void AutoPlayer::WorkMine()
{
    // Sending a worker starts no battle, so there is no wait for the fade.
    if (OpenPage(eMenu::adventure, 1) && m_hand.Tap("Mine1/Workers") && m_hand.TapInRow("Candidates", 0))
        m_hand.Tap("PopupMineSelectMember/Confirm2");
}

int AutoPlayer::ChooseFloor(eDungeonType _type, int _subType, int _lastFloor)
{
    // The next floor, unless it was lost at this level; then the best one won, whose rewards are sure.
    const int cleared = Dungeon::GetClearId(_type, _subType);
    const int key = Dungeon::GetTypeID(_type, _subType);
    // A loss no longer matters once that floor, or a higher one, has been cleared.
    if (const auto lost = m_lostFloors.find(key); lost != m_lostFloors.end() && lost->second.floor <= cleared)
        m_lostFloors.erase(lost);
    const auto lost = m_lostFloors.find(key);
    const bool isHeld = lost != m_lostFloors.end() && User::GetLv() < lost->second.lv + RETRY_LEVELS;
    // With floor 7 cleared and floor 8 lost at level 40, floor 7 is played until level 43 and then
    // 8 again. With nothing cleared there is no won floor to return to, so floor 1 is tried
    // regardless; the clamp keeps a fully cleared dungeon on its last floor.
    const int floor = std::clamp(isHeld && cleared > 0 ? cleared : cleared + 1, 1, _lastFloor);
    m_tries[key] = {floor, User::GetLv()};
    return floor;
}

void AutoPlayer::NoteLostFloors()
{
    // Compares each floor entered with what is cleared now, so it must run after those battles
    // have ended and before ChooseFloor overwrites the tries. The key is split as type times 100
    // plus sub type: 302 is type 3, sub type 2.
    for (const auto& [key, tried] : m_tries)
        if (Dungeon::GetClearId(static_cast<eDungeonType>(key / 100), key % 100) < tried.floor)
            m_lostFloors.try_emplace(key, tried);
    m_tries.clear();
}

bool AutoPlayer::CanPlay(eDungeonType _type)
{
    const Dungeon::Book& book = Dungeon::GetBook(_type);
    if (!Dungeon::IsOpen(_type) || Dungeon::GetRemainDailyPlayCnt(_type) <= 0)
        return false;
    int max = 0;
    // Free plays need no tickets, so the reserve applies only to paid ones: a dungeon that needs 1
    // ticket is entered with 3 or more.
    return Dungeon::GetRemainFreePlayCnt(_type, max) > 0 ||
           Item::Get(eItemType::dungeon_ticket) >= book.need_ticket + TICKET_RESERVE;
}

void AutoPlayer::EnterDungeon(eDungeonType _type)
{
    if (!OpenPage(eMenu::adventure, 2) || !m_hand.Tap(Format("Dungeon{0}/Enter", ToInt(_type))))
        return;
    bool isIn = false;
    switch (_type) {
    case eDungeonType::ancient_labyrinth: {
        const int floor = ChooseFloor(_type, 1, DungeonAncient::MAX_BOOK_CNT());
        isIn = m_hand.TapInRow("PopupAncientLabyrinthFloor/Floors", floor - 1, "Enter") &&
               m_hand.Tap("PopupAncientLabyrinthEnter/Enter");
        break;
    }
    case eDungeonType::monster_lair: {
        int id = ChooseFloor(_type, 1, DungeonMonsterLair::MAX_BOOK_CNT());
        if (!DungeonMonsterLair::IsReached(id))
            id = std::max(id - 1, 1);
        const int area = DungeonMonsterLair::GetBook(id).area;
        if (!m_hand.TapInRow("PopupMonsterLairFloor/Floors", area - 1, "Enter"))
            break;
        // The claim may have nothing to tap, so its result is ignored. The stages are in the same
        // popup, which is why the others are closed down to it.
        m_hand.Tap("PopupMonsterLairFloorDetail/Claim");
        m_hand.ClosePopups("PopupMonsterLairFloorDetail");
        const std::vector<int> ids = DungeonMonsterLair::GetIDs(area);
        // Rows are counted from 1 within the area: for ids 11, 12 and 13, id 12 is at position 1
        // and so in Row2.
        const auto at = std::ranges::find(ids, id) - ids.begin();
        isIn = m_hand.Tap(Format("PopupMonsterLairFloorDetail/Stages/Row{0}", at + 1)) &&
               m_hand.Tap("PopupMonsterLairEnter/Enter");
        break;
    }
    case eDungeonType::undergound_ruins: {
        // Only the weapon in hand, or the rings, may be sought.
        const eEquipType type = Dungeon::GetDailyPlayCnt(_type) % 2 == 0 ? WeaponInHand() : eEquipType::acc;
        const int floor = ChooseFloor(_type, ToInt(type), DungeonRuins::MAX_BOOK_CNT());
        if (DungeonRuins::IsReadyToReward() && m_hand.Tap("PopupUndergoundRuinsFloor/Summon")) {
            m_hand.Tap(IsWeapon(type) ? "PopupUndergoundRuinsBonusSummon/Weapons"
                                      : "PopupUndergoundRuinsBonusSummon/Rings");
            m_hand.ClosePopups("PopupUndergoundRuinsFloor");
        }
        isIn = m_hand.TapInRow("PopupUndergoundRuinsFloor/Floors", ToInt(type) - 1, "Enter") &&
               m_hand.TapInRow("PopupUndergoundRuinsFloorDetail/Floors", floor - 1, "Enter") &&
               m_hand.Tap("PopupUndergoundRuinsEnter/Enter");
        break;
    }
    case eDungeonType::dragon_nest:
        isIn = m_hand.Tap("PopupDragonNestEnter/Enter");
        break;
    case eDungeonType::ghost_tomb:
        isIn = m_hand.Tap("PopupGhostTombEnter/Enter");
        break;
    case eDungeonType::stone_origin:
        // The stones take turns: play counts 0, 1, 2 and 3 give stones 1, 2, 3 and 1.
        isIn = m_hand.Tap(Format("PopupStoneOriginFloor/Stone{0}/Enter", Dungeon::GetPlayCnt(_type) % 3 + 1)) &&
               m_hand.Tap("PopupStoneOriginEnter/Enter");
        break;
    default:
        break;
    }
    if (isIn)
        m_hand.Wait(START_SECONDS);
}

void AutoPlayer::PlayDungeons()
{
    NoteLostFloors();
    for (int tries = 0; tries < Dungeon::CHALLENGE_CNT; ++tries) {
        // Steps through 1 to CHALLENGE_CNT and wraps round, relying on the challenge dungeons
        // having those enum values. The position is kept between calls, so the search resumes
        // after the last dungeon chosen; towers get a turn only when a full round finds none.
        m_lastDungeon = m_lastDungeon % Dungeon::CHALLENGE_CNT + 1;
        const auto type = static_cast<eDungeonType>(m_lastDungeon);
        if (CanPlay(type))
            return EnterDungeon(type);
    }
    ClimbTower();
}

void AutoPlayer::ClimbTower()
{
    // A tower's floor costs nothing until it is won, so the next one is always worth a try.
    for (int i = 0; i < TowerOfMemory::TOWER_CNT; ++i) {
        // The search starts at m_lastTower, which holds the index after the last tower tried. With
        // 5 towers and a start of 3, choosing at i = 1 takes index 4 and leaves 0 for next time.
        const eDungeonType type = Offset(eDungeonType::monarch_memory, (m_lastTower + i) % TowerOfMemory::TOWER_CNT);
        const eEquipType weapon = TowerOfMemory::GetWeapon(type);
        if (!TowerOfMemory::GetLockText(type).empty() || (IsWeapon(weapon) && weapon != WeaponInHand()) ||
            Dungeon::GetRemainDailyPlayCnt(type) <= 0 ||
            Dungeon::GetClearId(type, 1) >= TowerOfMemory::GetMaxFloor(type) ||
            Item::Get(eItemType::dungeon_ticket) < Dungeon::GetBook(type).need_ticket)
            continue;
        // The same floor is not tried twice at the same level; a win or a new level changes the
        // pair and allows another go.
        if (m_triedTowers[ToInt(type)] == std::pair{Dungeon::GetClearId(type, 1), User::GetLv()})
            continue;
        m_lastTower = (m_lastTower + i + 1) % TowerOfMemory::TOWER_CNT;
        m_triedTowers[ToInt(type)] = {Dungeon::GetClearId(type, 1), User::GetLv()};
        const int floor = Dungeon::GetClearId(type, 1) + 1;
        if (OpenPage(eMenu::adventure, 3) && m_hand.Tap("Towers/Enter") &&
            m_hand.TapInRow("PopupTowerOfMemory/Floors", ToInt(type) - ToInt(eDungeonType::monarch_memory), "Enter") &&
            m_hand.TapInRow("PopupTowerOfMemoryFloor/Floors", floor - 1, "Enter"))
            m_hand.Wait(START_SECONDS);
        return;
    }
}

} // namespace Kel
