/*
 * Sells, draws and reveals relics. Pay is separate from Show, so a caller can take the price
 * before the popup opens, while ClickGacha pays for further summons itself. ProcessUpdate draws
 * and saves the relics, then uncovers the cards one by one. It keeps the button group inactive
 * meanwhile, and ClickBack reads that state as its lock.
 */
#include "game/summon/relics/PopupGachaRelic.h"

#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/relics/RelicIcon.h"
#include "game/missions/Mission.h"
#include "game/summon/Summon.h"
#include "game/summon/SummonReport.h"

namespace Kel {

/// A revealed relic, which tells of itself while it is held.
class GachaRelicItem : public Control {
public:
    // Has to run before the card can be pressed, since OnPress and OnRelease use the box without a
    // check.
    void Set(int _id, UITextInfoBox& _infoBox)
    {
        m_id = _id;
        m_infoBox = &_infoBox;
        m_RelicIcon->Set(_id, 0);
    }

    void OnPress(Vec2) override
    {
        m_infoBox->Show(Format("{0}\n\n{1}", Localize::Get(Relic::GetBook(m_id).name_id), Relic::GetDescDefault(m_id)));
    }
    void OnRelease() override { m_infoBox->Hide(); }

private:
    Child<RelicIcon> m_RelicIcon{this, "Relic"};
    Ref<UITextInfoBox> m_infoBox;
    int m_id = 0;
};

KEL_COMPONENT(GachaRelicItem)
KEL_COMPONENT(PopupGachaRelic)

namespace {

constexpr int TEXT_SUMMON_CNT = 6014;
constexpr float REVEAL_DELAY_SEC = 0.1f;
constexpr float BUTTON_DELAY_SEC = 0.3f;

std::string GetReportName(int _cnt)
{
    return Format("Summon_Magic_Tools_{0}", _cnt);
}

// Draws one relic at a time, so a relic drawn twice gives two entries of one piece each. The
// relics and the mission progress are saved once, after the whole draw.
std::vector<ItemData> DrawRelics(int _cnt)
{
    std::vector<ItemData> pieces;
    for (int i = 0; i < _cnt; ++i) {
        pieces.emplace_back(eItemType::relic, Relic::GetRandom(), 1);
        Relic::AddCount(pieces.back().id, 1);
    }
    Relic::Save(true);
    Mission::AddProgress(eMissionType::relic_summon, _cnt);
    Mission::Save(true);
    SummonReport::Drawn(pieces, {}, GetReportName(_cnt), Summon::GetPriceDia(eSummonGroup::relic, 1));
    return pieces;
}

} // namespace

bool PopupGachaRelic::Pay(int _cnt)
{
    const int price = Summon::GetPriceDia(eSummonGroup::relic, _cnt);
    // The relic check comes first: when it fails, Item::Check is not reached and no price is
    // taken.
    if (!Relic::CheckAllMaxLv() || !Item::Check(Format("마도구 {0}회 소환", _cnt), eItemType::dia, price, true, true))
        return false;
    SummonReport::Paid(price, GetReportName(_cnt));
    return true;
}

void PopupGachaRelic::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Again", {this, [this] { ClickGacha(Summon::MULTI_CNT); }});
}

void PopupGachaRelic::Show(int _cnt)
{
    Popup::Show(false, nullptr);
    m_ButtonAgain->Set(Localize::Get(TEXT_SUMMON_CNT, Summon::MULTI_CNT), eItemType::dia,
                       Summon::GetPriceDia(eSummonGroup::relic, Summon::MULTI_CNT));
    StartSequence(ProcessUpdate(_cnt));
}

void PopupGachaRelic::ClickGacha(int _cnt)
{
    if (Pay(_cnt))
        StartSequence(ProcessUpdate(_cnt));
}

void PopupGachaRelic::ClickBack()
{
    // The popup closes from the callback given to CheckExchangeDia, not directly from the click.
    if (m_buttonGroup->IsActiveSelf())
        Relic::CheckExchangeDia({this, [this] { Popup::ClickBack(); }});
}

Sequence PopupGachaRelic::ProcessUpdate(int _cnt)
{
    // The relics are granted and saved before the first wait, so the reveal only shows what the
    // player already owns.
    const std::vector<ItemData> pieces = DrawRelics(_cnt);
    const std::vector<Ref<GachaRelicItem>> cards = m_Cards->Deal<GachaRelicItem>(_cnt);
    m_buttonGroup->SetActive(false);
    co_await Wait::Seconds(REVEAL_DELAY_SEC);

    for (int i = 0; i < _cnt; ++i) {
        Util::PlaySFX("SFX_UI_box_acheive");
        // The card gets its relic and info box before its node is activated, so it is never shown
        // without them.
        cards[i]->Set(pieces[i].id, *m_InfoBox);
        cards[i]->GetNode().SetActive(true);
        co_await Wait::Seconds(FRAME_DELTA_TIME_FOR_SCALE());
    }
    co_await Wait::RealSeconds(BUTTON_DELAY_SEC);
    m_buttonGroup->SetActive(true);
}

} // namespace Kel
