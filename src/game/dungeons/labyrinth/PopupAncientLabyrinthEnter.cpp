/*
 * Lets the player fight a floor, or sweep a cleared one and take its loot without a battle. Show
 * keeps the floor in m_ID, which the start, the clear check and the sweep read afterwards.
 */
#include "game/dungeons/labyrinth/PopupAncientLabyrinthEnter.h"

#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/dungeons/labyrinth/PopupAncientLabyrinthReward.h"

namespace Kel {

KEL_COMPONENT(PopupAncientLabyrinthEnter)

namespace {

constexpr eDungeonType TYPE = eDungeonType::ancient_labyrinth;

} // namespace

void PopupAncientLabyrinthEnter::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Sweep", &PopupAncientLabyrinthEnter::ClickQuick);
}

void PopupAncientLabyrinthEnter::Show(int _id, Action _onStart)
{
    Open(TYPE, std::move(_onStart));
    // Has to be set before the button below, because IsCleared compares against it.
    m_ID = _id;
    m_TextTitle->Set(Dungeon::GetName(TYPE, 1, _id));
    m_ButtonQuick->SetInteractable(IsCleared());
}

bool PopupAncientLabyrinthEnter::IsCleared() const
{
    return Dungeon::GetClearId(TYPE, 1) >= m_ID;
}

bool PopupAncientLabyrinthEnter::GameStart()
{
    return Dungeon::GameStart(TYPE, 1, m_ID);
}

void PopupAncientLabyrinthEnter::ClickQuick()
{
    // ClickQuick is public and can be called without the button, so the clear is checked here as
    // well.
    if (!IsCleared() || !Dungeon::CheckPlayable(TYPE, 1, m_ID))
        return;
    std::vector<ItemData> boxes;
    std::vector<ItemData> drops;
    DungeonAncient::GetQuickRewardItems(m_ID, boxes, drops);
    Popup::Make<PopupAncientLabyrinthReward>().Show(false, m_ID, boxes, drops);
    // A sweep costs the same as entering, so the cost on display is drawn again afterwards.
    m_Cost->Set(TYPE);
}

} // namespace Kel
