/*
 * Sells relic pulls of two sizes, one and Summon::MULTI_CNT, labelling each button with its count
 * and dia price and opening the result popup only after Pay has accepted.
 */
#include "game/summon/relics/ShopGachaRelicPanel.h"

#include "game/core/Localize.h"
#include "game/summon/Summon.h"
#include "game/summon/relics/PopupGachaRelic.h"

namespace Kel {

KEL_COMPONENT(ShopGachaRelicPanel)

namespace {

constexpr int TEXT_RELIC_CNT = 6107;

void Label(ShopGachaButton& _button, int _cnt)
{
    _button.Set(Localize::Get(TEXT_RELIC_CNT, _cnt), eItemType::dia, Summon::GetPriceDia(eSummonGroup::relic, _cnt));
}

} // namespace

void ShopGachaRelicPanel::OnLoad(const Element&)
{
    OnClick("Relic1", {this, [this] { ClickGacha(1); }});
    OnClick("Relic11", {this, [this] { ClickGacha(Summon::MULTI_CNT); }});
}

void ShopGachaRelicPanel::Refresh()
{
    Label(*m_Button1, 1);
    Label(*m_Button11, Summon::MULTI_CNT);
}

void ShopGachaRelicPanel::ClickGacha(int _cnt)
{
    // The popup gets the same count that was paid for; when Pay returns false, nothing opens.
    if (PopupGachaRelic::Pay(_cnt))
        Popup::Make<PopupGachaRelic>().Show(_cnt);
}

} // namespace Kel
