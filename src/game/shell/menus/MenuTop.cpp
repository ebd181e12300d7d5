/*
 * Binds the buttons to popups and click handlers on load, subscribes to change events on creation,
 * and redraws the whole menu whenever it is enabled. After that, events redraw the parts they
 * concern by pulling current values from the game's data classes. The two icon rows each work as a
 * pair of methods: a Reset method picks which ids are shown, and a Refresh method updates the time
 * left and calls Reset once something has run out. RefreshBuff, called by the global timer, drives
 * both Refresh methods.
 */
#include "game/shell/menus/MenuTop.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/character/appearance/PortraitCard.h"
#include "game/character/profile/PopupPlayerInfo.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/promotion/RankIcon.h"
#include "game/core/Global.h"
#include "game/core/GlobalTimer.h"
#include "game/core/Localize.h"
#include "game/core/Settings.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/buffs/PopupScrollBuff.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/equipment/buffs/ScrollBuffIcon.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/contents/PopupContentsMap.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/day7/PopupDay7Mission.h"
#include "game/missions/passes/LvPass.h"
#include "game/missions/passes/PopupBattlePass.h"
#include "game/missions/passes/QuestPass.h"
#include "game/missions/quests/PopupQuest.h"
#include "game/missions/quests/Quest.h"
#include "game/missions/rewards/PopupItemDisplay.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/NetworkMgr.h"
#include "game/online/cheat/PopupCheat.h"
#include "game/online/mail/PopupMailbox.h"
#include "game/online/ranking/PopupRanking.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/menus/PopupOption.h"
#include "game/summon/store/CrmIconButton.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(MenuTop)

namespace {

constexpr int TEXT_RESERVATION_GIFT = 1510001;

template <class T>
void Open()
{
    Popup::Make<T>().Show();
}

/// Gives the icons the ids in order, and 0 to those that are left over.
template <class Icons>
void Deal(const Icons& _icons, const std::vector<int>& _ids)
{
    // The icons set the length of the loop, so ids beyond the last icon are not shown. Three icons
    // and the ids 7 and 9 give 7, 9, 0.
    for (int i = 0; i < _icons.size(); ++i)
        _icons[i]->Set(i < std::ssize(_ids) ? _ids[i] : 0);
}

} // namespace

// The header only forward-declares the types of these four members. Their definitions are included
// in this file, so the members are initialized here.
MenuTop::MenuTop()
    : m_PortraitCard(this, "Portrait"), m_RankIcon(this, "Rank"), m_ScrollBuffIcons(this, "Buff"),
      m_CrmIconButtons(this, "Offer")
{
}

void MenuTop::OnLoad(const Element&)
{
    Instance = this;
    OnClick("Player", {this, &Open<PopupPlayerInfo>});
    OnClick("Goods", {this, &Open<PopupItemDisplay>});
    OnClick("Unlocks", {this, &Open<PopupContentsMap>});
    OnClick("Scrolls", {this, &Open<PopupScrollBuff>});
    OnClick("Mail", {this, &PopupMailbox::CheckShow});
    OnClick("Ranking", {this, &PopupRanking::CheckShow});
    OnClick("Options", &MenuTop::ClickOption);
    OnClick("Quests", &MenuTop::ClickQuest);
    OnClick("Pass", &MenuTop::ClickBattlePass);
    OnClick("Day7", &MenuTop::ClickDay7Mission);
    OnClick("Gift", &MenuTop::ClickGift);
    OnClick("Cheat", &MenuTop::ClickCheat);
}

void MenuTop::OnCreate()
{
    User::PortraitChanged().Add({this, &MenuTop::RefreshPortrait});
    PhotoFrame::Mounted().Add({this, &MenuTop::RefreshPortrait});
    User::LvChanged().Add({this, &MenuTop::RefreshLv});
    PlayerPromotion::OpenListener().Add({this, &MenuTop::RefreshRankIcon});
    Item::AddChangedListener(eItemType::exp, {this, &MenuTop::RefreshExp});
    GlobalTimer::Instance().AddListener({this, &MenuTop::RefreshBuff});
    ScrollBuff::Changed().Add({this, &MenuTop::ResetScrollBuffIcon});
    // Assigned, not added like the listeners above, so a later assignment elsewhere would take
    // this refresh away.
    Shop::CrmOpened() = {this, &MenuTop::ResetCrmIcon};

    // These events share one handler, which works out all the dots again, so a new source of a dot
    // needs its event in this list as well as its line in RefreshNewMarks.
    for (Event<>* changed : {&User::DayChanged(), &Quest::RewardStatusChanged(), &LvPass::RewardStatusChanged(),
                             &QuestPass::RewardStatusChanged(), &ContentsMap::RewardStatusChanged(),
                             &Day7Mission::RewardStatusChanged(), &NetworkMgr::PostChanged()})
        changed->Add({this, &MenuTop::RefreshNewMarks});
    SaveBook::Replaced().Add({this, &MenuTop::RefreshAll});
}

void MenuTop::OnEnable()
{
    RefreshAll();
}

// Each Reset call comes before its Refresh call, because the ids must be dealt before the icons
// can show a time for them. The 0 passed to RefreshScrollBuffIcon redraws the times without taking
// any off.
void MenuTop::RefreshAll()
{
    RefreshPortrait();
    RefreshLv(User::GetLv());
    RefreshRankIcon();
    m_TextNick->Set(User::Instance().nickname);
    ResetScrollBuffIcon();
    RefreshScrollBuffIcon(0);
    ResetCrmIcon();
    RefreshCrmIcon();
    RefreshNewMarks();
    RefreshDay7Button();
    m_ButtonGift->SetActive(!User::IsReservationGiftRewarded());
    m_ButtonCheat->SetActive(Settings::Get().isDeveloper);
}

void MenuTop::RefreshPortrait()
{
    m_PortraitCard->Set(User::GetPortrait(), PhotoFrame::GetUsedID());
}

// The experience needed depends on the level, so the gauge is redrawn along with it.
void MenuTop::RefreshLv(int _lv)
{
    m_TextLv->Set(Global::GetStrLv(_lv));
    RefreshExp();
}

void MenuTop::RefreshRankIcon()
{
    m_RankIcon->Set(PlayerPromotion::GetCurrOpenID());
}

void MenuTop::RefreshExp()
{
    const BigInteger exp = Item::Get(eItemType::exp);
    const BigInteger need = User::GetLvupNeedExp(User::GetLv());
    // Experience can reach or pass the need, and the gauge then stays at full without dividing.
    // Otherwise 50 of 200 gives 25, shown as "25.00%" with a fill of 0.25.
    const double percentage = exp >= need ? 100 : BigInteger::CalcPercentage(exp, need);
    m_UIGaugeExp->SetText(exp >= need ? "100%" : Format("{0:N2}%", percentage));
    m_UIGaugeExp->SetFill(static_cast<float>(percentage / 100));
}

void MenuTop::RefreshNewMarks()
{
    m_GameObjectLetterNew->SetActive(NetworkMgr::Instance().IsExistPostItem());
    m_GameObjectQuestNew->SetActive(Quest::IsReadyToReward());
    // One dot stands for both passes, so it stays lit until neither has a reward waiting.
    m_GameObjectBattlePassNew->SetActive(LvPass::IsReadyToReward() || QuestPass::IsReadyToReward());
    m_GameObjectContentsMapNew->SetActive(ContentsMap::IsReadyToReward());
    m_GameObjectDay7MissionNew->SetActive(Day7Mission::IsReadyToReward());
}

void MenuTop::RefreshBuff()
{
    // The 1 is the second that has passed since the last tick.
    RefreshScrollBuffIcon(1);
    RefreshCrmIcon();
}

void MenuTop::ResetScrollBuffIcon()
{
    // Scroll ids start at 1, which leaves 0 free to mean an empty icon in Deal.
    std::vector<int> running;
    for (int id = 1; id <= ScrollBuff::MAX_BOOK_CNT(); ++id)
        if (ScrollBuff::GetRemainDuration(id) > 0)
            running.push_back(id);
    // The scroll that ends soonest comes first, and equal times keep the order of their ids: 30,
    // 10 and 30 seconds for ids 1, 2 and 3 give 2, 1, 3. When more scrolls run than there are
    // icons, those with the most time left have to wait.
    std::stable_sort(running.begin(), running.end(), [](int _a, int _b) {
        return ScrollBuff::GetRemainDuration(_a) < ScrollBuff::GetRemainDuration(_b);
    });
    Deal(m_ScrollBuffIcons, running);
}

void MenuTop::RefreshScrollBuffIcon(float _delta)
{
    bool hasEnded = false;
    // The |= calls RefreshDuration on every icon even after one has ended. A short-circuiting ||
    // would make the later icons miss this tick.
    for (ScrollBuffIcon* icon : m_ScrollBuffIcons)
        hasEnded |= icon->RefreshDuration(_delta);
    // Dealing again closes the gap and lets a waiting scroll take the free icon.
    if (hasEnded)
        ResetScrollBuffIcon();
}

void MenuTop::ResetCrmIcon()
{
    std::vector<int> offers = Shop::GetIDs(eShopSaleType::conditional);
    // Keeps the offers that are both open and still available to buy. The rest would take up
    // icons.
    std::erase_if(offers, [](int _id) { return !Shop::IsOpen(_id) || !Shop::IsEnableBuy(_id); });
    Deal(m_CrmIconButtons, offers);
}

void MenuTop::RefreshCrmIcon()
{
    bool hasEnded = false;
    for (CrmIconButton* button : m_CrmIconButtons)
        hasEnded |= button->RefreshDuration();
    if (!hasEnded)
        return;
    // The conditions are checked before the icons are dealt, so that an offer opened by this check
    // is already in the new row. Ticks on which nothing ends return above and skip this work.
    Shop::CheckOpenConditions();
    ResetCrmIcon();
}

void MenuTop::ClickOption()
{
    Open<PopupOption>();
}

void MenuTop::ClickQuest()
{
    if (ContentsMap::IsOpen(eContentsType::quest))
        Open<PopupQuest>();
}

void MenuTop::ClickBattlePass()
{
    if (ContentsMap::IsOpen(eContentsType::battle_pass))
        Open<PopupBattlePass>();
}

void MenuTop::ClickDay7Mission()
{
    // The refresh is handed to the popup as its callback, so the button can disappear once all the
    // rewards are taken.
    if (ContentsMap::IsOpen(eContentsType::day7_mission))
        Popup::Make<PopupDay7Mission>().Show(Action(this, &MenuTop::RefreshDay7Button));
}

void MenuTop::RefreshDay7Button()
{
    m_button7Days->SetActive(!Day7Mission::IsRewardedAll());
}

void MenuTop::ClickGift()
{
    // The button goes away on either path: when the gift is granted now, and when it turns out to
    // have been taken since the last refresh.
    m_ButtonGift->SetActive(false);
    if (User::IsReservationGiftRewarded())
        return;
    // The popup and the report both use this merged list, so what the player sees and what is
    // reported agree.
    const std::vector<ItemData> items = Item::Merge(User::ApplyReservationGiftReward());
    Popup::Make<PopupReward>().Show("사전예약 보상", Localize::Get(TEXT_RESERVATION_GIFT), items);
    GameReportMgr::VMoneyChangeInfos(items, eFlowType::in, eMoneyChangeType::event_reward, "ReservationGiftReward");
}

void MenuTop::ClickCheat()
{
    // The setting is read again at the click, and does not rely on the button having been hidden
    // by RefreshAll.
    if (Settings::Get().isDeveloper)
        PopupCheat::CheckShow();
}

} // namespace Kel
