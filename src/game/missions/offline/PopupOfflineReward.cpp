/*
 * Pays the offline reward when the popup is shown, not when it is closed, so each call of Show
 * pays. The paid items are then revealed in a list. Closing merely starts the flying icons, waits
 * a moment and confirms with the stored action.
 */
#include "game/missions/offline/PopupOfflineReward.h"

#include "engine/records/Format.h"
#include "game/battle/drops/UIRewardEffMgr.h"
#include "game/battle/tables/Stage.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/missions/offline/OfflineReward.h"
#include "game/missions/rewards/ScrollItemReward.h"

namespace Kel {

KEL_COMPONENT(PopupOfflineReward)

namespace {

constexpr int TEXT_AWAY_FOR = 9;
constexpr int TEXT_HOURS_MINUTES = 45;
constexpr int MINUTES_PER_HOUR = 60;
constexpr float CLOSE_DELAY = 0.1f;
constexpr int FLYING_ICON_CNT = 10;
constexpr Vec2 FLIGHT_OFFSET{0, -50 / PIXELS_PER_UNIT};

} // namespace

void PopupOfflineReward::OnCreate()
{
    Instance = this;
}

void PopupOfflineReward::Show(int64_t _minute, Action _onOK)
{
    SoundName = "SFX_UI_005";
    Popup::Show(true, nullptr);
    m_onOK = std::move(_onOK);

    // For example, 135 minutes give 2 hours and 15 minutes.
    const std::string time = Localize::Get(TEXT_HOURS_MINUTES, _minute / MINUTES_PER_HOUR, _minute % MINUTES_PER_HOUR);
    m_TextTime->Set(Localize::Get(TEXT_AWAY_FOR, time));
    const Stage::Book& stage = Stage::GetBook(User::Instance().best_stage);
    // The table's own figures, before any bonus.
    m_TextGoldInfo->Set(Format("{0}/m", stage.offline_gold));
    m_TextExpInfo->Set(Format("{0}/m", stage.offline_exp));

    ScrollItemReward::Fill(*m_UIVScrollFixed, PayOfflineReward(_minute));
    StartSequence(ScrollItemReward::ProcessReveal(this, m_UIVScrollFixed));
}

void PopupOfflineReward::ClickNext()
{
    // An active lock object swallows the tap, so a second tap does not start another close
    // sequence.
    if (m_lockObj->IsActiveSelf())
        return;
    m_lockObj->SetActive(true);
    StartSequence(ProcessClose());
}

Sequence PopupOfflineReward::ProcessClose()
{
    // Without the effect manager the popup still closes, just with no flight.
    if (UIRewardEffMgr* flights = UIRewardEffMgr::Instance) {
        // Cells 0 and 1 are gold and experience because PayOfflineReward lists them in that order;
        // at throws if a cell is missing.
        const std::vector<UIScrollItem*> cells = m_UIVScrollFixed->GetItems();
        flights->ShowCoin(cells.at(0)->GetNode().GetWorldPosition() + FLIGHT_OFFSET, FLYING_ICON_CNT);
        flights->ShowExp(cells.at(1)->GetNode().GetWorldPosition() + FLIGHT_OFFSET, FLYING_ICON_CNT);
    }
    // portrait
    co_await Wait::Seconds(CLOSE_DELAY);
    Confirm(m_onOK);
}

} // namespace Kel
