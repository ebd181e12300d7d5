/*
 * Fetches notices and then events through NetworkMgr, and shows both in one list. The second fetch
 * starts when the first succeeds, and a failure of either leads to _onClose without opening the
 * popup.
 */
#include "game/online/notices/PopupNotice.h"

#include "game/data/User.h"
#include "game/online/Busy.h"
#include "game/online/NetworkMgr.h"
#include "game/online/notices/ScrollItemNotice.h"

namespace Kel {

KEL_COMPONENT(PopupNotice)

void PopupNotice::CheckShow(bool _checker, Action _onClose)
{
    const Action open = Busy::Then([=] { Make<PopupNotice>().Show(true, _checker, _onClose); });
    const Action fail = Busy::Then(_onClose);
    Busy::Begin();
    NetworkMgr::Instance().GetNoticeList([=] { NetworkMgr::Instance().GetEventList(open, fail); }, fail);
}

void PopupNotice::Show(bool _ani, bool _checker, Action _onClose)
{
    Popup::Show(_ani, std::move(_onClose));

    m_UIButtonToggleNotToday->SetActive(_checker);
    if (_checker)
        m_UIButtonToggleNotToday->Set(true, [](bool _isOn) { User::Instance().is_show_notice_popup = !_isOn; });

    const NetworkMgr& network = NetworkMgr::Instance();
    // Copying into NetAnnouncement keeps the shared fields and drops image addresses and event
    // dates. The row callback holds its own copy of the list, so it does not depend on
    // NetworkMgr's lists staying unchanged.
    std::vector<NetAnnouncement> rows(network.GetNetNoticeItems().begin(), network.GetNetNoticeItems().end());
    rows.insert(rows.end(), network.GetNetEventItems().begin(), network.GetNetEventItems().end());
    m_UIVScrollFixed->Set<ScrollItemNotice>(static_cast<int>(rows.size()),
                                            [rows](ScrollItemNotice& _row) { _row.Set(rows.at(_row.IDX)); });
}

} // namespace Kel
