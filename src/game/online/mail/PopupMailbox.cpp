/*
 * Fetches the mail, lists it by date sent, and claims posts singly or all together. Refresh copies
 * the posts from NetworkMgr into m_PostItems, and both the rows and ClickReceive look them up
 * there by position. Each request begins with Busy::Begin and hands over Busy::End for failure,
 * while a successful claim ends it in the action from MakeGrant.
 */
#include "game/online/mail/PopupMailbox.h"

#include "game/core/GlobalTimer.h"
#include "game/core/Util.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/Busy.h"
#include "game/online/NetworkMgr.h"
#include "game/online/mail/ScrollItemMailbox.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(PopupMailbox)

void PopupMailbox::CheckShow()
{
    Busy::Begin();
    NetworkMgr::Instance().GetPostList(Busy::Then([] { Make<PopupMailbox>().Show(); }), &Busy::End);
}

void PopupMailbox::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("ClaimAll", &PopupMailbox::ClickReceiveAll);
}

void PopupMailbox::Show()
{
    Popup::Show(true, nullptr);
    Refresh();
    GlobalTimer::Instance().AddListener({this, &PopupMailbox::RefreshTimer});
}

void PopupMailbox::Refresh()
{
    m_PostItems = NetworkMgr::Instance().GetPostItems();
    // Oldest first; posts with the same date keep the order NetworkMgr gave them.
    std::stable_sort(m_PostItems.begin(), m_PostItems.end(),
                     [](const PostItem& _a, const PostItem& _b) { return _a.sentDate < _b.sentDate; });

    const auto setRow = [this](ScrollItemMailbox& _row) {
        // Ids count from 1, so the row at index 0 gets id 1, and ClickReceive subtracts 1 to find
        // the post again.
        _row.Set(_row.IDX + 1, m_PostItems.at(_row.IDX), {this, &PopupMailbox::ClickReceive});
    };
    m_UIVScroll->Set<ScrollItemMailbox>(static_cast<int>(m_PostItems.size()), {this, setRow});
    m_buttonReceiveAllLock->SetActive(m_PostItems.empty());
}

void PopupMailbox::RefreshTimer()
{
    for (ScrollItemMailbox* row : m_UIVScroll->GetItems<ScrollItemMailbox>())
        row->RefreshExpirationDate();
}

void PopupMailbox::ClickReceive(int _id)
{
    Busy::Begin();
    NetworkMgr::Instance().ReceivePostItem(m_PostItems.at(_id - 1), MakeGrant(), &Busy::End);
}

void PopupMailbox::ClickReceiveAll()
{
    Busy::Begin();
    NetworkMgr::Instance().ReceivePostItemAll(MakeGrant(), &Busy::End);
}

Callback<void(const std::vector<ItemData>&)> PopupMailbox::MakeGrant()
{
    // Holds a Ref instead of a bare this, because the popup may be gone when the answer comes. The
    // reward popup and the reports do not depend on it; only the refresh is skipped then.
    return [mailbox = Ref(this)](const std::vector<ItemData>& _items) {
        Busy::End();
        Util::PlaySFX("SFX_UI_005");
        Make<PopupReward>().Show("우편함 획득", _items);
        GameReportMgr::VMoneyChangeInfos(_items, eFlowType::in, eMoneyChangeType::post, "Post");
        GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::post, "Post", "Post");
        if (mailbox)
            mailbox->Refresh();
    };
}

} // namespace Kel
