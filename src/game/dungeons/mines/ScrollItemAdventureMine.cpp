/*
 * Draws one mine and drives it. Set binds the card to a mine and starts a loop that credits
 * experience and stock every half second and redraws the gauge and the goods. Level changes arrive
 * through the mine's event, which the card hears only while enabled. ClickSet opens the choice of
 * workers and has them redrawn after it, and ClickCollect takes the stock and shows it as a
 * reward.
 */
#include "game/dungeons/mines/ScrollItemAdventureMine.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/mines/HeroSlave.h"
#include "game/dungeons/mines/Mine.h"
#include "game/dungeons/mines/PopupMineSelectMember.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(ScrollItemAdventureMine)

namespace {

constexpr int TEXT_MAX = 6;
constexpr int TEXT_MAX_LV = 41;
constexpr int TEXT_NOTHING_TO_COLLECT = 1200100;
constexpr float CHECK_SEC = 0.5f;
constexpr Rect YARD{{-300, -120}, {130, -70}};

} // namespace

void ScrollItemAdventureMine::OnLoad(const Element&)
{
    OnClick("Workers", &ScrollItemAdventureMine::ClickSet);
    OnClick("Collect", &ScrollItemAdventureMine::ClickCollect);
}

void ScrollItemAdventureMine::Set(int _id)
{
    m_ID = _id;
    m_TextName->SetTextId(Mine::GetBook(_id).name_id);
    RefreshMember();
    RefreshStock();
    RefreshLocalize();
    // Set runs again each time the panel is shown, so the former loop is stopped first; otherwise
    // two would run side by side.
    StopAllSequences();
    // Below the opening level no loop runs, and the card stays as it was just drawn.
    if (User::GetLv() >= Mine::GetOpenLv(_id))
        StartSequence(ProcessUpdate());
}

void ScrollItemAdventureMine::OnEnable()
{
    Mine::LvChanged().Add({this, &ScrollItemAdventureMine::RefreshLv});
}

void ScrollItemAdventureMine::OnDisable()
{
    Mine::LvChanged().Remove({this, &ScrollItemAdventureMine::RefreshLv});
}

void ScrollItemAdventureMine::RefreshLocalize()
{
    const int openLv = Mine::GetOpenLv(m_ID);
    m_UnlockCondition->ShowIfAny(User::GetLv() < openLv ? Localize::Get(TEXT_OPENS_AT_LEVEL, openLv) : "");
    RefreshLv(m_ID);
    RefreshGauge();
}

Sequence ScrollItemAdventureMine::ProcessUpdate()
{
    for (;;) {
        // A level gained here reaches the level text through the mine's event.
        Mine::CheckExp(m_ID);
        // Comes after CheckExp, so a level just gained already counts in the rate of the minutes
        // credited here.
        Mine::CheckValue(m_ID);
        RefreshGauge();
        RefreshStock();
        co_await Wait::Seconds(CHECK_SEC);
    }
}

void ScrollItemAdventureMine::RefreshLv(int _id)
{
    // The event is shared by the mines and carries the id of the one that changed.
    if (_id != m_ID)
        return;
    m_TextLv->Set(Mine::IsMaxLv(m_ID) ? Localize::Get(TEXT_MAX_LV) : Global::GetStrLv(Mine::GetLv(m_ID)));
}

void ScrollItemAdventureMine::RefreshGauge()
{
    int64_t exp = 0;
    int64_t need = 0;
    Mine::GetExp(m_ID, exp, need);
    const bool isMax = Mine::IsMaxLv(m_ID);
    // The percentage is cut off, not rounded: 59 of 180 gives 32. A need of 0 is caught before the
    // division.
    const int64_t percent = isMax ? 100 : need == 0 ? 0 : exp * 100 / need;
    m_UIGauge->SetFill(percent / 100.0f);
    m_UIGauge->SetText(isMax ? Localize::Get(TEXT_MAX) : Format("{0}%", percent));
}

void ScrollItemAdventureMine::RefreshStock()
{
    m_Time->SetText(Util::SecToStr(Mine::GetElapsedSec(m_ID)));
    int counter = 0;
    bool hasStock = false;
    // Counters are matched to item types by position, so the card needs at least one for each
    // type.
    for (const auto& [type, amount] : Mine::GetValue(m_ID)) {
        m_GoodsCounters[counter++]->Set(type, amount);
        hasStock = hasStock || amount > 0;
    }
    // Greyed while there is nothing to take; a tap still says so.
    m_ButtonCollect->SetStyle(hasStock ? "claim" : "disabled");
}

void ScrollItemAdventureMine::RefreshMember()
{
    const std::vector<int> slaves = Mine::GetSlaves(m_ID);
    m_idle->SetActive(slaves.empty());
    // Figures are cloned only when there are too few; surplus ones are hidden below and used again
    // later.
    while (m_SlaveObjs.size() < slaves.size())
        m_SlaveObjs.emplace_back(&m_slaveTemplate->Clone());

    const Vec2 center = m_RectTransformGoods->GetPosition();
    // Half the size is added on each side of the centre: centre (0, 10) and size (80, 40) give
    // (-40, -10) to (40, 30).
    const Rect pit = Rect{center, center}.Grown(m_RectTransformGoods->GetSize() / 2);
    // Init chooses each figure's height, so this has to come before the sort.
    for (size_t i = 0; i < m_SlaveObjs.size(); ++i) {
        if (i < slaves.size())
            m_SlaveObjs[i]->As<SlaveObj>().Init(HeroSlave::GetResName(slaves[i]), YARD, pit);
        else
            m_SlaveObjs[i]->SetActive(false);
    }

    // Whoever stands lower is in front.
    std::stable_sort(m_SlaveObjs.begin(), m_SlaveObjs.end(),
                     [](const Node* _a, const Node* _b) { return _a->GetPosition().y > _b->GetPosition().y; });
    // Each becomes the last sibling in turn, which leaves them in sorted order. Walking changes
    // only x, so the order holds until the next refresh.
    for (Node* slave : m_SlaveObjs)
        slave->SetAsLastSibling();
}

void ScrollItemAdventureMine::ClickSet()
{
    Popup::Make<PopupMineSelectMember>().Show(m_ID, {this, &ScrollItemAdventureMine::RefreshMember});
}

void ScrollItemAdventureMine::ClickCollect()
{
    // When there are items, Collect has already emptied the stock and saved, so this list is what
    // is left of them to hand on.
    const std::vector<ItemData> items = Mine::Collect(m_ID);
    if (items.empty()) {
        Toast::Instance().Show(Localize::Get(TEXT_NOTHING_TO_COLLECT));
        return;
    }
    Popup::Make<PopupReward>().Show("착취 획득", items);
    DungeonReport::Mined(items);
    // Shows the emptied stock at once instead of at the loop's next turn.
    RefreshStock();
}

} // namespace Kel
