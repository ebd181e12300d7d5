#include "game/dungeons/mines/AdventureMinePanel.h"

#include "game/dungeons/mines/Mine.h"

namespace Kel {

KEL_COMPONENT(AdventureMinePanel)

void AdventureMinePanel::Refresh()
{
    for (int i = 0; i < m_ScrollItemAdventureMines.size(); ++i)
        m_ScrollItemAdventureMines[i]->Set(i + 1);
}

Node* AdventureMinePanel::GetRectTransformGoldSetButton() const
{
    return Mine::IsOpen(Mine::GOLD_MINE) ? m_ScrollItemAdventureMines[0]->RectTransformButtonSet.Get() : nullptr;
}

} // namespace Kel
