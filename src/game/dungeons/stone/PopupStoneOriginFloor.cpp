/*
 * Shows the cleared tier and bonus of each stone, and opens the entry popup for the one clicked.
 * Texts are read only in Show, so an open popup doesn't follow later changes.
 */
#include "game/dungeons/stone/PopupStoneOriginFloor.h"

#include "engine/records/Format.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/dungeons/stone/PopupStoneOriginEnter.h"
#include "game/dungeons/stone/StoneOriginTexts.h"

namespace Kel {

KEL_COMPONENT(PopupStoneOriginFloor)

void PopupStoneOriginFloor::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    // Buttons count from 0 and stone types from 1, so the first button opens type 1.
    OnClickEach("Enter", {this, [this](int _idx) { ClickFloor(_idx + 1); }});
}

void PopupStoneOriginFloor::Show()
{
    Popup::Show(true, nullptr);
    m_Cost->Set(eDungeonType::stone_origin);
    for (int type = 1; type <= DungeonStoneOrigin::MAX_BUFF_TYPE; ++type) {
        const int cleared = DungeonStoneOrigin::GetClearLv(type);
        m_TextNames[type - 1]->Set(Format("{0} {1}", DungeonStoneOrigin::GetName(type), DescribeStoneTier(cleared)));
        m_TextBonuses[type - 1]->Set(DescribeStoneBonus(type, cleared));
    }
}

void PopupStoneOriginFloor::ClickFloor(int _id)
{
    // Hides this popup once the fight has started.
    Popup::Make<PopupStoneOriginEnter>().Show(_id, {this, [this] { Hide(); }});
}

} // namespace Kel
