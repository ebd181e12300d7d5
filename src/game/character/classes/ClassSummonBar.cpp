/*
 * Offers the single and the multiple summon and hands the classes bought to OnSummoned. Prices are
 * set on creation; the bonus text is also read again by Refresh, which a summon here does not
 * call.
 */
#include "game/character/classes/ClassSummonBar.h"

#include "game/character/classes/ClassSummon.h"
#include "game/core/Localize.h"
#include "game/summon/Summon.h"

namespace Kel {

KEL_COMPONENT(ClassSummonBar)

namespace {

constexpr int TEXT_SUMMON = 1016;

void SetOffer(ShopGachaButton& _button, int _cnt)
{
    _button.Set(Localize::Get(TEXT_SUMMON, _cnt), eItemType::dia,
                Summon::GetPriceDia(eSummonGroup::player_class, _cnt));
}

} // namespace

void ClassSummonBar::OnLoad(const Element&)
{
    // The single button is optional in the layout, so it is tested here and again before its offer
    // is set.
    if (m_ShopGachaButton1)
        OnClick("One", {this, [this] { ClickSummon(1); }});
    OnClick("Eleven", {this, [this] { ClickSummon(Summon::MULTI_CNT); }});
}

void ClassSummonBar::OnCreate()
{
    m_SummonLvGauge->Set(eSummonGroup::player_class);
    if (m_ShopGachaButton1)
        SetOffer(*m_ShopGachaButton1, 1);
    SetOffer(*m_ShopGachaButton11, Summon::MULTI_CNT);
    Refresh();
}

void ClassSummonBar::Refresh()
{
    m_TextBonus->Set(ClassSummon::GetBonusText());
}

void ClassSummonBar::ClickSummon(int _cnt)
{
    // An empty answer means that nothing was bought, so OnSummoned is not run.
    if (const std::vector<int> ids = ClassSummon::Buy(_cnt); !ids.empty())
        OnSummoned(ids);
}

} // namespace Kel
