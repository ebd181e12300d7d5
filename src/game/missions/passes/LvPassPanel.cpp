/*
 * Runs the level pass page, where the selected tab decides which step the inherited list shows.
 * Enabling covers the unopened steps, hands InitLvPass to the tabs and subscribes to reward
 * changes. From then on a change of reward status refreshes the dots and the receive-all cover,
 * until OnDisable unsubscribes.
 */
#include "game/missions/passes/LvPassPanel.h"

#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/missions/passes/LvPass.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(LvPassPanel)

namespace {

constexpr int TEXT_LEVEL = 1200175;
constexpr int TEXT_STEP_LOCKED = 1200176;

} // namespace

void LvPassPanel::OnLoad(const Element& _element)
{
    PassPanel::OnLoad(_element);
    OnClickEach("StepLock", {this, [this](int) { ClickTabLock(); }});
}

void LvPassPanel::OnEnable()
{
    for (int step = 1; step <= LvPass::MAX_STEP_CNT; ++step)
        m_GameObjectTabLocks[step - 1]->SetActive(!LvPass::IsStepOpened(step));
    m_UIButtonTab->Set(0, {this, &LvPassPanel::InitLvPass});
    LvPass::RewardStatusChanged().Add({this, &LvPassPanel::RefreshTabNew});
    ShowStanding(User::GetLv(), TEXT_LEVEL);
}

void LvPassPanel::OnDisable()
{
    LvPass::RewardStatusChanged().RemoveAll(this);
}

void LvPassPanel::InitLvPass(int _idx)
{
    // Tabs count from 0 and steps from 1, so tab 2 shows step 3.
    ShowLane({PassLane::eType::level, _idx + 1});
    RefreshTabNew();
}

void LvPassPanel::RefreshTabNew()
{
    for (int step = 1; step <= LvPass::MAX_STEP_CNT; ++step)
        m_GameObjectTabNews[step - 1]->SetActive(LvPass::IsReadyToRewardStep(step));
    RefreshReceiveAll();
}

void LvPassPanel::ClickTabLock()
{
    Toast::Instance().Show(Localize::Get(TEXT_STEP_LOCKED));
}

} // namespace Kel
