#include "game/online/NetworkMgr.h"

namespace Kel {

namespace {

constexpr int PAGE_SIZE = 10;

/// Appends the page at the offset and all after it. The list is the manager's, with which the replies are dropped.
template <class Item>
void FetchPages(NetworkMgr& _network, Call (*_list)(int, std::string_view), std::string_view _offset,
                std::vector<Item>& _items, Action _onSuccess, Action _onError)
{
    const auto onPage = [=, &_network, &_items](const Json& _page) {
        for (const Json& row : _page["rows"].Items())
            _items.emplace_back(row);

        const std::string next = _page["lastEvaluatedKey"].AsText();
        next.empty() ? _onSuccess() : FetchPages(_network, _list, next, _items, _onSuccess, _onError);
    };
    _network.Request(_list(PAGE_SIZE, _offset), {onPage, _onError});
}

} // namespace

void NetworkMgr::GetNoticeList(Action _onSuccess, Action _onError)
{
    if (!IsLoggedIn())
        return _onError();
    m_NetNoticeItems.clear();
    FetchPages(*this, &Calls::ListNotices, {}, m_NetNoticeItems, _onSuccess, _onError);
}

void NetworkMgr::GetEventList(Action _onSuccess, Action _onError)
{
    if (!IsLoggedIn())
        return _onError();
    m_NetEventItems.clear();
    FetchPages(*this, &Calls::ListEvents, {}, m_NetEventItems, _onSuccess, _onError);
}

} // namespace Kel
