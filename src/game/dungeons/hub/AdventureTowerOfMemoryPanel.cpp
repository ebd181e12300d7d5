/*
 * Lets one dungeon type, the first tower, decide whether the whole panel is open. Refresh shows
 * either the enter button or the level that is still needed.
 */
#include "game/dungeons/hub/AdventureTowerOfMemoryPanel.h"

#include "game/core/Localize.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/towers/PopupTowerOfMemory.h"

namespace Kel {

KEL_COMPONENT(AdventureTowerOfMemoryPanel)

namespace {

constexpr eDungeonType FIRST_TOWER = eDungeonType::monarch_memory;

} // namespace

void AdventureTowerOfMemoryPanel::OnLoad(const Element&)
{
    OnClick("Enter", &AdventureTowerOfMemoryPanel::ClickEnter);
}

void AdventureTowerOfMemoryPanel::Refresh()
{
    const bool isOpen = Dungeon::IsOpen(FIRST_TOWER);
    m_ButtonEnter->SetActive(isOpen);
    m_UnlockCondition->ShowIfAny(isOpen ? ""
                                        : Localize::Get(TEXT_OPENS_AT_LEVEL, Dungeon::GetBook(FIRST_TOWER).open_lv));
}

void AdventureTowerOfMemoryPanel::ClickEnter()
{
    // Asked again because ClickEnter is public and the answer may differ from the one at the last
    // Refresh.
    if (Dungeon::IsOpen(FIRST_TOWER))
        Popup::Make<PopupTowerOfMemory>().Show();
}

} // namespace Kel
