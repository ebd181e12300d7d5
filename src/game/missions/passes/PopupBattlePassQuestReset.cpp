/*
 * Asks whether to begin a new season or first buy the present lane, keeping one action for each
 * button. Show must supply both before a click can use them.
 */
#include "game/missions/passes/PopupBattlePassQuestReset.h"

#include "game/missions/passes/PassLane.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(PopupBattlePassQuestReset)

void PopupBattlePassQuestReset::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Reset", &PopupBattlePassQuestReset::ClickReset);
    OnClick("BuyLane", &PopupBattlePassQuestReset::ClickBuy);
}

void PopupBattlePassQuestReset::Show(Action _onReset, Action _onBuy)
{
    Popup::Show(true, nullptr);
    m_onReset = std::move(_onReset);
    m_onBuy = std::move(_onBuy);

    // The step is only a filler, as a mission lane does not read it.
    const PassLane lane(PassLane::eType::mission, 1);
    ShowOnly(m_BuyButtonStatus, lane.IsOpenPass() ? 1 : 0);
    m_TextPrice->Set(lane.GetPrice());
}

} // namespace Kel
