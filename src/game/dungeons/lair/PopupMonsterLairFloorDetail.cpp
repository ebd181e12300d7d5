/*
 * Shows the stages of one area, leads into the one chosen and pays the area's single reward. Show
 * stores the area and two callbacks, which the click handlers use later: m_onReceive tells the
 * opener about a claim, and m_onStart is handed on to the enter popup through Confirm. The reward
 * button is derived from the area's clears and its saved flag, so it is drawn again after a claim.
 */
#include "game/dungeons/lair/PopupMonsterLairFloorDetail.h"

#include "game/character/classes/PlayerClass.h"
#include "game/core/Localize.h"
#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/lair/PopupMonsterLairEnter.h"
#include "game/missions/Mission.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/popups/Toast.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

namespace {

constexpr int TEXT_AREA = 5055;
constexpr int TEXT_CLEAR_STAGE_BEFORE = 5097;

// One stage with its favoured weapon and the bonus for it. The row only reports its id; whether
// the stage can be entered is decided by the popup's Click.
class ScrollItemMonsterLairFloorDetail : public UIScrollItem {
public:
    void Set(int _id, Callback<void(int)> _onClick)
    {
        ID = _id;
        m_onClick = std::move(_onClick);
        const DungeonMonsterLair::Book& book = DungeonMonsterLair::GetBook(_id);
        m_TextName->Set(DungeonMonsterLair::GetName(_id));
        m_ImageWeapon->SetSprite(SpriteTable::GetGachaEquipType(book.weapon_type));
        m_TextIncDmg->Set(Format("{0}%", book.weapon_inc_dmg));

        const int cleared = Dungeon::GetClearId(eDungeonType::monster_lair, 1);
        // Exactly one of the three marks is on: with 7 as the best clear, stages up to 7 are
        // cleared, 8 is next, and 9 onwards are dimmed.
        m_clearObj->SetActive(_id <= cleared);
        m_nextObj->SetActive(_id == cleared + 1);
        m_dimObj->SetActive(_id > cleared + 1);
    }

private:
    void OnLoad(const Element&) override
    {
        OnClick(".", {this, [this] { m_onClick(ID); }});
    }

    Child<Text> m_TextName{this, "Name"};
    Child<Image> m_ImageWeapon{this, "Weapon"};
    Child<Text> m_TextIncDmg{this, "Bonus"};
    Child<Node> m_clearObj{this, "Cleared"};
    Child<Node> m_nextObj{this, "Current"};
    Child<Node> m_dimObj{this, "Dim"};
    Callback<void(int)> m_onClick;
};

} // namespace

KEL_COMPONENT(ScrollItemMonsterLairFloorDetail)
KEL_COMPONENT(PopupMonsterLairFloorDetail)

void PopupMonsterLairFloorDetail::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Claim", &PopupMonsterLairFloorDetail::ClickReceive);
}

void PopupMonsterLairFloorDetail::Show(int _area, Action _onReceive, Action _onStart)
{
    Popup::Show(true, nullptr);
    m_area = _area;
    m_onReceive = std::move(_onReceive);
    m_onStart = std::move(_onStart);

    const std::vector<int> ids = DungeonMonsterLair::GetIDs(_area);
    // The ids are captured by value, so the callback does not depend on a local of Show when it
    // fills a row later.
    const auto fill = [this, ids](ScrollItemMonsterLairFloorDetail& _row) {
        _row.Set(ids.at(_row.IDX), {this, &PopupMonsterLairFloorDetail::Click});
    };
    m_UIVScrollFixed->Set<ScrollItemMonsterLairFloorDetail>(ids.size(), {this, fill});
    m_TextTitle->Set(Localize::Get(TEXT_AREA, _area));
    m_Cost->Set(eDungeonType::monster_lair);
    RefreshReceiveButton();
}

void PopupMonsterLairFloorDetail::RefreshReceiveButton()
{
    // The number is the position of the node to show. Clears are tested first, so an unfinished
    // area shows 0 whatever its flag says.
    ShowOnly(m_buttonStatus, !DungeonMonsterLair::IsAreaClear(m_area) ? 0
                             : DungeonMonsterLair::IsRewarded(m_area) ? 2
                                                                      : 1);
}

void PopupMonsterLairFloorDetail::ClickReceive()
{
    // Also stops a second claim, since the area is marked as rewarded below.
    if (!DungeonMonsterLair::IsReadyToReward(m_area))
        return;
    // The flag is set before anything is handed out, so the button and the opener's rows already
    // see a claimed area when they are redrawn below.
    DungeonMonsterLair::SetRewarded(m_area);
    DungeonMonsterLair::Save(true);

    // The random class is drawn once and kept, so that the popup and the report name the same one.
    const ItemData reward(eItemType::player_class, PlayerClass::GetRandom(), 1);
    Popup::Make<PopupReward>().Show("오거 파이트 악명 보상", reward);
    RefreshReceiveButton();
    Mission::AddProgress(eMissionType::get_player_class_monster_lair, 1);
    Mission::Save(true);
    // Has to come after SetRewarded, because the opener reads the flag again to redraw its rows.
    m_onReceive();
    DungeonReport::AreaRewarded(reward);
}

void PopupMonsterLairFloorDetail::Click(int _id)
{
    // Stages open in order: 8 can be entered once 7 is cleared. A cleared stage can be played
    // again, as the one before it is cleared too.
    if (DungeonMonsterLair::IsClear(_id - 1))
        Popup::Make<PopupMonsterLairEnter>().Show(_id, {this, [this] { Confirm(m_onStart); }});
    else
        Toast::Instance().Show(Localize::Get(TEXT_CLEAR_STAGE_BEFORE));
}

void PopupMonsterLairFloorDetail::ClickNext()
{
    const std::vector<int> ids = DungeonMonsterLair::GetIDs(m_area);
    // With stages 11 to 20 and 13 as the best clear, this picks 14. When the whole area is
    // cleared, nothing happens.
    if (const auto next = std::find_if_not(ids.begin(), ids.end(), &DungeonMonsterLair::IsClear); next != ids.end())
        Click(*next);
}

} // namespace Kel
