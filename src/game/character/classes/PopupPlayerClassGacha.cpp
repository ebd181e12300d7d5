/*
 * Passes the ids that the summon bar delivers to a reveal popup, and redraws the bar and the
 * caller's collection once that popup closes.
 */
#include "game/character/classes/PopupPlayerClassGacha.h"

#include "game/character/classes/PopupGachaPlayerClass.h"
#include "game/character/classes/PopupPlayerClassGachaTable.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerClassGacha)

void PopupPlayerClassGacha::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Odds", &PopupPlayerClassGacha::ClickInfo);
    m_bar->OnSummoned = {this, &PopupPlayerClassGacha::Reveal};
}

void PopupPlayerClassGacha::OnDestroy()
{
    // The rewards of the summon level are classes too.
    m_onRefresh();
    Popup::OnDestroy();
}

void PopupPlayerClassGacha::Show(Action _onRefresh, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    // Refresh and OnDestroy both call this, so Show has to have run before either.
    m_onRefresh = std::move(_onRefresh);
}

void PopupPlayerClassGacha::Refresh()
{
    m_onRefresh();
    m_bar->Refresh();
}

// The reveal popup has a bar of its own, so further summons made there stay in it, and the one
// Refresh on its closing covers them all.
void PopupPlayerClassGacha::Reveal(std::vector<int> _ids)
{
    Popup::Make<PopupGachaPlayerClass>().Show(std::move(_ids), {this, &PopupPlayerClassGacha::Refresh});
}

void PopupPlayerClassGacha::ClickInfo()
{
    Popup::Make<PopupPlayerClassGachaTable>().Show();
}

} // namespace Kel
