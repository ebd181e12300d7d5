/*
 * Fills a row for each challenge dungeon with its texts, record, lock and reward dot, and opens
 * the matching popup on a click. The dungeon type ties it together: its number less one picks the
 * row, the door in DOORS and the offset into the contents, and the number itself picks the title
 * texts. Set stores the type that the clicks and the dot work from later.
 */
#include "game/dungeons/hub/AdventureChallengePanel.h"

#include "game/character/skills/PopupPassiveSkillTraySetting.h"
#include "game/core/Localize.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/dragon/PopupDragonNestEnter.h"
#include "game/dungeons/ghost/PopupGhostTombEnter.h"
#include "game/dungeons/hub/UnlockCondition.h"
#include "game/dungeons/labyrinth/PopupAncientLabyrinthFloor.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/lair/PopupMonsterLairFloor.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/ruins/PopupUndergoundRuinsFloor.h"
#include "game/dungeons/stone/PopupStoneOriginFloor.h"
#include "game/missions/Mission.h"
#include "game/missions/contents/ContentsMap.h"

namespace Kel {

namespace {

constexpr int TEXT_BEST = 5035;
constexpr int TEXT_BEST_LINES = 5104;
// The type's number is added to both bases, so the texts must follow the order of eDungeonType: a
// type numbered 1 takes title 5301 and subtitle 5314.
constexpr int TEXT_TITLE_BASE = 5300;
constexpr int TEXT_SUBTITLE_BASE = 5313;

// Pairs the mission that counts an entry with the function that opens the popup.
struct Door {
    eMissionType mission;
    void (*open)(Action _onClose);
};

// For popups whose Show takes no close action; the one passed in is dropped, so the row's dot is
// not refreshed through it.
template <class T>
void Open(Action)
{
    Popup::Make<T>().Show();
}

// For popups that take a close action, through which ClickEnter has the row's dot refreshed.
template <class T>
void OpenAndReturn(Action _onClose)
{
    Popup::Make<T>().Show(std::move(_onClose));
}

/// By dungeon type.
constexpr Door DOORS[] = {{eMissionType::enter_ancient_labyrinth, &Open<PopupAncientLabyrinthFloor>},
                          {eMissionType::enter_monster_lair, &OpenAndReturn<PopupMonsterLairFloor>},
                          {eMissionType::enter_underground_ruins, &OpenAndReturn<PopupUndergoundRuinsFloor>},
                          {eMissionType::enter_dragon_nest, &Open<PopupDragonNestEnter>},
                          {eMissionType::enter_ghost_tomb, &Open<PopupGhostTombEnter>},
                          {eMissionType::enter_stone_origin, &Open<PopupStoneOriginFloor>}};

std::string DescribeRecord(eDungeonType _type)
{
    int best = Dungeon::GetClearId(_type, 1);
    switch (_type) {
    case eDungeonType::monster_lair:
        return Localize::Get(TEXT_BEST, DungeonMonsterLair::GetName(best));
    case eDungeonType::undergound_ruins:
        // The ruins keep a record for each ladder. Ladder 1 is already in best, and the highest of
        // them is shown.
        for (int ladder = 2; ladder <= ToInt(eEquipType::acc); ++ladder)
            best = std::max(best, Dungeon::GetClearId(_type, ladder));
        break;
    case eDungeonType::dragon_nest:
    case eDungeonType::ghost_tomb:
        return Localize::Get(TEXT_BEST_LINES, best);
    case eDungeonType::stone_origin:
        return {};
    default:
        break;
    }
    return Localize::Get(TEXT_BEST, best);
}

bool HasOpenRow(eDungeonType _type)
{
    // A type numbered 0 becomes row -1 and is turned away here, before the getters below use it as
    // an index into m_rows.
    const int row = ToInt(_type) - 1;
    return row >= 0 && row < Dungeon::CHALLENGE_CNT &&
           ContentsMap::IsOpen(Offset(eContentsType::ancient_labyrinth, row));
}

} // namespace

// One dungeon's row. Set must run before a click, since both buttons pass on the stored type.
class ScrollItemAdventureChallenge : public OBJ {
public:
    void Set(eDungeonType _type)
    {
        m_type = _type;
        m_TextTitle->SetTextId(TEXT_TITLE_BASE + ToInt(_type));
        m_TextSubTitle->SetTextId(TEXT_SUBTITLE_BASE + ToInt(_type));
        m_TextRecord->Set(DescribeRecord(_type));
        // An open dungeon passes an empty text, a closed one the level at which it opens.
        m_UnlockCondition->ShowIfAny(
            Dungeon::IsOpen(_type) ? "" : Localize::Get(TEXT_OPENS_AT_LEVEL, Dungeon::GetBook(_type).open_lv));
        RefreshNew();
    }

private:
    void OnLoad(const Element&) override
    {
        OnClick("Skills", {this, [this] { Popup::Make<PopupPassiveSkillTraySetting>().Show(m_type); }});
        OnClick("Enter", &ScrollItemAdventureChallenge::ClickEnter);
    }

    void RefreshNew()
    {
        // The dot concerns the same two dungeons whose popups take a close action, because what is
        // done inside them can change it.
        m_newObj->SetActive((m_type == eDungeonType::undergound_ruins && DungeonRuins::IsReadyToReward()) ||
                            (m_type == eDungeonType::monster_lair && DungeonMonsterLair::IsReadyToReward()));
    }

    void ClickEnter()
    {
        // Stands before the mission progress, so a click on a locked row is not counted as an
        // entry.
        if (!Dungeon::IsOpen(m_type))
            return;
        // The table has no entry for a type numbered 0, nor beyond its last row, so m_type must be
        // one that Refresh has handed out.
        const Door& door = DOORS[ToInt(m_type) - 1];
        // Counts the opening of the popup, whether or not a battle follows.
        Mission::AddProgress(door.mission, 1);
        Mission::Save(true);
        door.open({this, &ScrollItemAdventureChallenge::RefreshNew});
    }

    Child<Text> m_TextTitle{this, "Name"};
    Child<Text> m_TextSubTitle{this, "Detail"};
    Child<Text> m_TextRecord{this, "Record"};
    Child<Node> m_newObj{this, "Dot"};
    Child<UnlockCondition> m_UnlockCondition{this, "Lock"};
    eDungeonType m_type = eDungeonType::none;
};

KEL_COMPONENT(ScrollItemAdventureChallenge)
KEL_COMPONENT(AdventureChallengePanel)

void AdventureChallengePanel::Refresh()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i]->As<ScrollItemAdventureChallenge>().Set(Offset(eDungeonType::ancient_labyrinth, i));
}

Node* AdventureChallengePanel::GetRectTransformSettingButton(eDungeonType _type) const
{
    // HasOpenRow checks against CHALLENGE_CNT rather than m_rows.size(), so the layout must
    // provide at least that many rows.
    return HasOpenRow(_type) ? &m_rows[ToInt(_type) - 1]->Get("Skills") : nullptr;
}

Node* AdventureChallengePanel::GetRectTransformEnterButton(eDungeonType _type) const
{
    return HasOpenRow(_type) ? &m_rows[ToInt(_type) - 1]->Get("Enter") : nullptr;
}

} // namespace Kel
