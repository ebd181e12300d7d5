#include "tools/drive/autoplay/AutoPlayer.h"

#include "engine/records/Format.h"
#include "game/battle/Game.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/data/User.h"
#include "game/missions/contents/ContentsMap.h"

namespace Kel {

namespace {

using eMenu = Hand::eMenu;

/// The fade into a battle.
constexpr float START_SECONDS = 1;

/// The taps from each dungeon's card to its battle.
const std::vector<std::vector<const char*>> WAYS_IN{
    {"PopupAncientLabyrinthFloor/Enter", "PopupAncientLabyrinthEnter/Enter"},
    {"Floors/Row1/Enter", "Stages/Row1", "PopupMonsterLairEnter/Enter"},
    {"Floors/Row1/Enter", "PopupUndergoundRuinsFloorDetail/Row1/Enter", "PopupUndergoundRuinsEnter/Enter"},
    {"PopupDragonNestEnter/Enter"},
    {"PopupGhostTombEnter/Enter"},
    {"Stone1/Enter", "PopupStoneOriginEnter/Enter"}};

} // namespace

bool AutoPlayer::IsFarming()
{
    return Game::BattleType == eBattleType::stage;
}

void AutoPlayer::CastSkills()
{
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
    const int next = PlayerPromotion::GetCurrOpenID() + 1;
    if (!ContentsMap::IsOpen(eContentsType::player_promotion) || next > PlayerPromotion::MAX_BOOK_CNT() ||
        User::GetLv() < PlayerPromotion::GetBook(next).recommend_lv)
        return;
    if (OpenPage(eMenu::character, 2) && m_hand.TapInRow("Ranks", next - 1, "Challenge"))
        m_hand.Wait(START_SECONDS);
}

void AutoPlayer::ChallengeFamiliar()
{
    if (m_hand.OpenMenu(eMenu::crew) && m_hand.Tap(Format("Crew{0}", ToInt(User::GetWeaponType(false)))) &&
        m_hand.Tap("PopupCrewBattleInfo/Start"))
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
    if (OpenPage(eMenu::adventure, 1) && m_hand.Tap("Mine1/Workers") && m_hand.TapInRow("Candidates", 0))
        m_hand.Tap("PopupMineSelectMember/Confirm2");
}

void AutoPlayer::EnterDungeon(eDungeonType _type)
{
    if (!OpenPage(eMenu::adventure, 2) || !m_hand.Tap(Format("Dungeon{0}/Enter", ToInt(_type))))
        return;
    for (const char* path : WAYS_IN.at(ToInt(_type) - 1))
        if (!m_hand.Tap(path))
            return;
    m_hand.Wait(START_SECONDS);
}

void AutoPlayer::PlayDungeons()
{
    m_lastDungeon = m_lastDungeon % Dungeon::CHALLENGE_CNT + 1;
    EnterDungeon(static_cast<eDungeonType>(m_lastDungeon));
}

} // namespace Kel
