/*
 * Numbers the mine cards from 1 each time the panel is enabled, and passes language changes on to
 * them until it is disabled.
 */
#include "game/dungeons/mines/AdventureMinePanel.h"

#include "game/core/Localize.h"
#include "game/dungeons/mines/Mine.h"

namespace Kel {

KEL_COMPONENT(AdventureMinePanel)

void AdventureMinePanel::OnEnable()
{
    for (int i = 0; i < m_ScrollItemAdventureMines.size(); ++i)
        m_ScrollItemAdventureMines[i]->Set(i + 1);
    Localize::Changed().Add({this, &AdventureMinePanel::RefreshLocalize});
}

void AdventureMinePanel::OnDisable()
{
    Localize::Changed().RemoveAll(this);
}

void AdventureMinePanel::RefreshLocalize()
{
    for (const auto& mine : m_ScrollItemAdventureMines)
        mine->RefreshLocalize();
}

Node* AdventureMinePanel::GetRectTransformGoldSetButton() const
{
    // Card 0 is the gold mine's, because OnEnable gives card i the mine i + 1.
    return Mine::IsOpen(Mine::GOLD_MINE) ? m_ScrollItemAdventureMines[0]->RectTransformButtonSet.Get() : nullptr;
}

} // namespace Kel
