/*
 * Pays out diamonds for surplus relic pieces as soon as Show is called, then presents the amount.
 * The grant is added, saved and reported before the reward is set up, so it does not wait for the
 * popup to close.
 */
#include "game/equipment/relics/PopupRelicToDia.h"

#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(PopupRelicToDia)

namespace {

constexpr int TEXT_RATE = 1200104;

} // namespace

void PopupRelicToDia::Show(const BigInteger& _total, int _rate, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    // With 7 pieces at a rate of 10 the reward is 70 diamonds.
    const ItemData reward(eItemType::dia, _total * _rate);
    Item::Add("마도구 최대보유", reward.type, reward.amount);
    Item::Save(true);
    GameReportMgr::VMoneyChangeInfos(reward, eFlowType::in, eMoneyChangeType::other, "MagicToolMaxLvReward");

    m_ScrollItemReward->Set(reward);
    // Hidden until OnShow turns it on together with its particle.
    m_ScrollItemReward->SetActive(false);
    m_TextInfo->Set(Localize::Get(TEXT_RATE, _rate));
}

void PopupRelicToDia::OnShow()
{
    m_ScrollItemReward->SetActive(true);
    m_ScrollItemReward->ShowParticle();
    Util::PlaySFX("SFX_UI_box_acheive");
}

} // namespace Kel
