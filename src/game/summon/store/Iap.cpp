/*
 * Runs real-money purchases through a replaceable PurchaseService and holds back the network send
 * queue meanwhile. A purchase goes from Connect to a check of the access token, then to the
 * service, and ends in Finish, which resumes the queue whatever the outcome. All calls share one
 * Connection, which remembers whether the service has reported itself ready. The busy indicator
 * spans the whole chain, so the step that ends it has to hide it.
 */
#include "game/summon/store/Iap.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/summon/store/StandInPurchases.h"
#include "game/summon/store/StoreReport.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

KEL_TABLE(Iap)

namespace {

constexpr int TEXT_CANCELLED = 1200027;
constexpr int TEXT_FAILED = 1200028;
constexpr int TEXT_RESTORED = 1200030;
constexpr int TEXT_ERROR = 1200031;
/// Covers the moment between the store's sheet going and the reward showing.
constexpr float LATE_HIDE_SECONDS = 0.1f;

struct Connection {
    std::unique_ptr<PurchaseService> service = std::make_unique<StandInPurchases>();
    bool isInitialized = false;
};

Lazy<Connection> connection;

void Tell(int _textId)
{
    Popup::Make<PopupOK>().Show(Localize::Get(_textId));
}

void Connect(bool _silence, bool _reset, Action _onReady, Action _onFail)
{
    // When this check fails, neither callback runs, so a caller cannot count on hearing back.
    if (!Global::CheckInternet())
        return;
    if (!_silence)
        PopupIndicator::Instance().Show();
    // A service that is already ready skips initialization unless a reset is asked for, as a
    // restore with messages does.
    if (Iap::IsInitialized() && !_reset) {
        _onReady();
        return;
    }

    std::vector<PurchaseService::Product> products;
    // A row without a google_pid has nothing the service could know it by, so it is left out.
    for (const auto& [id, book] : Iap::GetBooks())
        if (!book.google_pid.empty())
            products.push_back({book.google_pid, book.product_type, book.price});
    connection.Get().service->Initialize(products, [=](bool _isReady) {
        connection.Get().isInitialized = _isReady;
        if (!_isReady && !_silence)
            PopupIndicator::Instance().Hide();
        (_isReady ? _onReady : _onFail)();
    });
}

void Pause()
{
    NetworkMgr::Instance().PauseSendQueue();
    PopupIndicator::Instance().Show();
}

void Resume()
{
    NetworkMgr::Instance().ResumeSendQueue();
    PopupIndicator::Instance().Hide();
}

void AddToPaymentTotal(std::string_view _price)
{
    const std::optional<double> dollars = TryParseDouble(_price);
    if (!dollars)
        return;
    // Rounded, so that 4.99 and 9.99 make exactly 14.98.
    double& total = User::TotalPaymentAmount();
    total = std::round((total + *dollars) * 1e6) / 1e6;
    User::Save(true);
}

void Finish(const std::string& _pid, const PurchaseService::Result& _result, const Iap::OnPurchased& _callback)
{
    // Only a confirmed outcome reaches the callback; a cancelled purchase differs from a failed
    // one just in its message.
    if (_result.outcome != PurchaseService::eOutcome::confirmed) {
        Resume();
        Tell(_result.outcome == PurchaseService::eOutcome::cancelled ? TEXT_CANCELLED : TEXT_FAILED);
        return;
    }

    // Not Resume, which would hide the indicator at once: here it stays up while the reward is
    // granted and goes LATE_HIDE_SECONDS after.
    NetworkMgr::Instance().ResumeSendQueue();
    _callback(_result.priceText, _result.orderId);
    PhotoFrame::AddOpenCondition(ePhotoFrameOpenType::iap_purchased);
    PhotoFrame::Save(true);
    const Iap::Book& product = Iap::GetBookByProductID(_pid);
    StoreReport::Payment(product, _result.orderId);
    // The table's dollar price is added, not the result's price text, so that the total stays in
    // one currency.
    AddToPaymentTotal(product.price);
    PopupIndicator::Instance().Hide(LATE_HIDE_SECONDS);
}

void ProcessRestorePurchase(bool _silence)
{
    connection.Get().service->Restore([_silence](bool _isRestored) {
        PopupIndicator::Instance().Hide();
        if (!_silence)
            Tell(_isRestored ? TEXT_RESTORED : TEXT_ERROR);
    });
}

} // namespace

void Iap::CheckBook(const Book& _book)
{
    TableInfo::Expect(TryParseDouble(_book.price).has_value(), "a price");
    // The lookup returns the first row with a product id. If rows a and b share one, it finds a
    // for both, and the check fails for b.
    TableInfo::Expect(GetBookByProductID(_book.google_pid).id == _book.id, "a product id of its own");
}

const Iap::Book& Iap::GetBookByProductID(std::string_view _productId)
{
    for (const auto& [id, book] : GetBooks())
        if (book.google_pid == _productId)
            return book;
    return GetBook({});
}

std::string Iap::GetPrice(std::string_view _id)
{
    const std::string text = connection.Get().service->GetPriceText(GetProductID(_id));
    // While the service has no text for the product, a table price of 4.99 is shown as $4.99.
    return text.empty() ? "$" + GetBook(_id).price : text;
}

void Iap::SetService(std::unique_ptr<PurchaseService> _service)
{
    // Readiness is cleared with the swap, so the next Connect initializes the new service instead
    // of taking its shortcut.
    connection.Get() = {std::move(_service), false};
}

bool Iap::IsInitialized()
{
    return connection.Get().isInitialized;
}

void Iap::InitIap(bool _silence, bool _reset, Action _callback)
{
    Connect(_silence, _reset, std::move(_callback), nullptr);
}

void Iap::Purchase(std::string _pid, OnPurchased _callback)
{
    // The lambdas hold copies of the product id and the callback, since the service may answer
    // after Purchase has returned.
    const Action buy = [=] {
        Pause();
        connection.Get().service->Purchase(
            _pid, [=](const PurchaseService::Result& _result) { Finish(_pid, _result, _callback); });
    };
    // The token is checked before the service is asked to sell, and the other way out is Resume,
    // which undoes the pause.
    const Action checkToken = [buy] {
        Pause();
        NetworkMgr::Instance().IsAccessTokenAlive(buy, &Resume);
    };
    Connect(false, false, checkToken, [] { Tell(TEXT_FAILED); });
}

void Iap::RestorePurchase(bool _silence)
{
    // A silent restore uses the service as it stands; the other kind initializes it again first.
    if (_silence)
        ProcessRestorePurchase(true);
    else
        InitIap(false, true, [] { ProcessRestorePurchase(false); });
}

} // namespace Kel
