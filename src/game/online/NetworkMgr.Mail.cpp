/*
 * Lists and receives the player's mail and redeems coupons, with m_PostItems as the local copy of
 * the mailbox. Mail comes in two types, admin and rank, which are fetched or received one after
 * the other, with the second request started from the first one's success. Listeners of
 * PostChanged are told once the local list matches the server's answer.
 */
#include "game/online/NetworkMgr.h"

#include "engine/core/FirstUse.h"
#include "game/core/Localize.h"

namespace Kel {

namespace {

constexpr int MAX_LISTED_MAIL = 10;
constexpr int TEXT_UNKNOWN_COUPON = 1200060;
// ReceivePostItemAll takes this answer as an empty mailbox, which is a success with no items.
constexpr NetworkMgr::Tolerated NO_SUCH_MAIL[] = {{"404", "NotFoundException", "post not found"}};

Lazy<Event<>> postChanged;

} // namespace

Event<>& NetworkMgr::PostChanged()
{
    return postChanged.Get();
}

void NetworkMgr::GetPostList(Action _onSuccess, Action _onError)
{
    if (!IsLoggedIn())
        return _onError();

    m_PostItems.clear();
    // Runs after both types are stored, so listeners are not shown a list with half of the mail.
    const auto finish = [_onSuccess] {
        PostChanged().Raise();
        _onSuccess();
    };
    GetPostList(
        ePostType::admin, [=, this] { GetPostList(ePostType::rank, finish, _onError); }, _onError);
}

void NetworkMgr::GetPostList(ePostType _postType, Action _onSuccess, Action _onError)
{
    const auto store = [=, this](const Json& _reply) {
        // Drops the old mail of this type first, so listing it again replaces the entries instead
        // of doubling them. The other type is left alone.
        ForgetPostItems(_postType);
        for (const Json& mail : _reply["postList"].Items())
            m_PostItems.push_back(PostItem::Read(_postType, mail));
        _onSuccess();
    };
    Request(Calls::ListMail(_postType, MAX_LISTED_MAIL), {store, _onError});
}

void NetworkMgr::ForgetPostItems(ePostType _postType)
{
    std::erase_if(m_PostItems, [&](const PostItem& _mail) { return _mail.postType == _postType; });
}

void NetworkMgr::ReceivePostItem(const PostItem& _postItem, OnItems _onSuccess, Action _onError)
{
    if (!IsLoggedIn())
        return _onError();

    // Captures the mail by copy. The caller's reference may point into m_PostItems, whose elements
    // are moved or destroyed by the erase below. Type and inDate together identify the mail.
    const auto received = [=, this](const Json& _reply) {
        std::erase_if(m_PostItems, [&](const PostItem& _mail) {
            return _mail.postType == _postItem.postType && _mail.inDate == _postItem.inDate;
        });
        PostChanged().Raise();
        _onSuccess(PostItem::ReadItems(_reply["postItems"]));
    };
    Request(Calls::ReceiveMail(_postItem.postType, _postItem.inDate), {received, _onError, NO_SUCH_MAIL});
}

void NetworkMgr::ReceivePostItemAll(OnItems _onSuccess, Action _onError)
{
    const auto deliver = [_onSuccess](const std::vector<ItemData>& _items) {
        PostChanged().Raise();
        _onSuccess(_items);
    };

    // The operators' mail is gone from the server by now, so its items are handed on even if the second step fails.
    const auto receiveRankMail = [=, this](const std::vector<ItemData>& _adminItems) {
        const auto received = [=](std::vector<ItemData> _items) {
            // Admin items go in front: two of them and three rank items are delivered as one list
            // of five, admin first.
            _items.insert(_items.begin(), _adminItems.begin(), _adminItems.end());
            deliver(_items);
        };
        // The failure reaches the caller only if the first step brought no items either.
        ReceivePostItemAll(ePostType::rank, received, [=] { _adminItems.empty() ? _onError() : deliver(_adminItems); });
    };
    ReceivePostItemAll(ePostType::admin, receiveRankMail, _onError);
}

void NetworkMgr::ReceivePostItemAll(ePostType _postType, OnItems _onSuccess, Action _onError)
{
    if (!IsLoggedIn())
        return _onError();

    Send(Calls::ReceiveAllMail(_postType), [=, this](const BackendResult& _result) {
        if (!_result.IsSuccess() && !IsTolerated(_result, NO_SUCH_MAIL)) {
            _onError();
            return ReportError(_result);
        }

        std::vector<ItemData> items;
        // A tolerated failure leaves an empty reply, so no items are read and the success path
        // runs on with an empty list.
        const Json reply = _result.IsSuccess() ? Json::Parse(_result.json) : Json();
        // The reply holds a list of items for each mail, and these are flattened into one.
        for (const Json& entries : reply["postItems"].Items())
            for (const ItemData& item : PostItem::ReadItems(entries))
                items.push_back(item);
        ForgetPostItems(_postType);
        _onSuccess(items);
    });
}

void NetworkMgr::UseCoupon(std::string_view _code, OnItems _onSuccess, Action _onError)
{
    if (!IsLoggedIn())
        return _onError();

    Send(Calls::RedeemCoupon(_code), [=, this](const BackendResult& _result) {
        if (_result.IsSuccess())
            return _onSuccess(PostItem::ReadItems(Json::Parse(_result.json)["itemObject"]));

        _onError();
        // A 404 means a mistyped or unknown code, so the player gets a plain message instead of
        // the general error report.
        if (_result.Is("404", "NotFoundException"))
            ShowErrorPopup(Localize::Get(TEXT_UNKNOWN_COUPON));
        else
            ReportError(_result);
    });
}

} // namespace Kel
