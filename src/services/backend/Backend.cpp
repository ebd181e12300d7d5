/*
 * Carries calls to the service and brings the results back on the thread that polls. Send passes a
 * call to Transmit, or by way of SendReceipt if it must not be carried out twice. Transmit hands
 * it to the transport, turns the reply into a BackendResult and leaves it in m_arrived, from which
 * Poll runs the callbacks. Events gather separately in m_events until PollEvents hands them out.
 */
#include "services/backend/Backend.h"

#include "server/protocol/Secrets.h"
#include "services/backend/Wire.h"

namespace Kel {

namespace {

// Counts the first sending too, so a receipt is repeated at most twice.
constexpr int RECEIPT_TRIES = 3;
/// More unanswered requests than this means that the game has run away.
constexpr size_t MAX_UNDER_WAY = 256;

BackendResult MakeClientFailure(std::string _reason)
{
    return {.errorCode = "ClientRequestFail", .message = std::move(_reason)};
}

BackendResult ToResult(Protocol::Reply _reply)
{
    // Status 0 stands for a request without an answer, and the body then holds the reason.
    if (_reply.status == 0)
        return MakeClientFailure(std::move(_reply.body));

    BackendResult result{std::to_string(_reply.status)};
    if (result.IsSuccess()) {
        // Something between here and the service, such as a hotel's portal, may have answered in its place.
        if (!_reply.body.starts_with('{') || !Wire::Value::accept(_reply.body))
            return MakeClientFailure("the reply cannot be read");
        result.json = std::move(_reply.body);
        return result;
    }
    const Wire::Value failure = Wire::ParseObject(_reply.body);
    result.errorCode = Wire::GetText(failure, "errorCode");
    result.message = Wire::GetText(failure, "message");
    return result;
}

/// Whether the service may have carried the request out all the same.
bool IsOutcomeUnknown(const BackendResult& _result)
{
    return _result.IsClientRequestFailError() || _result.statusCode == "408" || _result.statusCode.starts_with('5');
}

std::string ChartFile(int _fileId)
{
    return "chart-" + std::to_string(_fileId) + ".json";
}

} // namespace

Backend::Backend(std::unique_ptr<Transport> _transport, PrivateFiles& _files, Options _options)
    : m_files(_files), m_options(std::move(_options)),
      m_queue([this](Call _call, OnResult _onResult) { Send(std::move(_call), std::move(_onResult)); }),
      m_transport(std::move(_transport))
{
}

void Backend::Initialize(OnResult _onResult)
{
    SendAndNote(
        {Protocol::Op::INITIALIZE}, [this](const std::string&) { m_isInitialized = true; }, std::move(_onResult));
}

void Backend::Send(Call _call, OnResult _onResult)
{
    if (_call.isReceipt)
        SendReceipt(std::move(_call), RECEIPT_TRIES, std::move(_onResult));
    else
        Transmit(std::move(_call), std::move(_onResult));
}

void Backend::Poll()
{
    m_transport->Poll();
    // Only those that are here now: a callback that sends again is answered in a later poll.
    for (size_t count = m_arrived.size(); count > 0 && !m_arrived.empty(); --count) {
        // Taken out of the queue before it runs, because a callback may add results or poll again.
        // Such a nested poll can empty the queue, hence the second test in the loop.
        const std::function<void()> deliver = std::move(m_arrived.front());
        m_arrived.pop_front();
        deliver();
    }
}

void Backend::PollUntil(const std::function<bool()>& _isDone, std::chrono::milliseconds _atMost)
{
    const auto end = std::chrono::steady_clock::now() + _atMost;
    // Polls at least once, even with no time given, and ends early when no request is under way
    // and no result waits.
    for (Poll(); !_isDone() && (m_underWay > 0 || !m_arrived.empty()); Poll()) {
        // Rounded up, so that 0.4 ms left still counts as 1 and the loop does not give up before
        // the end.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0))
            return;
        // A result may already be waiting, put there by a callback of the last poll, and must not
        // be held up by a wait.
        if (m_arrived.empty())
            m_transport->Wait(left);
    }
}

void Backend::PollEvents()
{
    // The set is emptied first, so an event raised by a handler waits for the next call. Repeats
    // of one event before that count once.
    for (const eBackendEvent event : std::exchange(m_events, {}))
        if (const auto handler = m_onEvent)
            handler(event);
}

void Backend::DownloadChart(int _fileId, OnResult _onResult)
{
    SendAndNote(
        Wire::MakeCall(Protocol::Op::READ_CHART, {{"fileId", std::to_string(_fileId)}}),
        [this, _fileId](const std::string& _reply) { m_files.Write(ChartFile(_fileId), _reply); },
        std::move(_onResult));
}

std::string Backend::GetCachedChart(int _fileId) const
{
    return m_files.Read(ChartFile(_fileId));
}

void Backend::SendAndNote(Call _call, std::function<void(const std::string&)> _note, OnResult _onResult)
{
    Send(std::move(_call), [_note, _onResult](BackendResult _result) {
        // The note comes before the caller's callback, which can thus rely on the new state. If
        // the note throws, the caller gets a failure although the service had succeeded.
        try {
            if (_result.IsSuccess())
                _note(_result.json);
        } catch (const std::exception& error) {
            _result = MakeClientFailure(error.what());
        }
        if (_onResult)
            _onResult(_result);
    });
}

void Backend::Transmit(Call _call, OnResult _onResult)
{
    if (m_options.isReachable && !m_options.isReachable()) {
        Deliver(MakeClientFailure("the network is unreachable"), std::move(_onResult));
        return;
    }
    if (m_underWay >= MAX_UNDER_WAY) {
        m_events.insert(eBackendEvent::too_many_requests_locally);
        Deliver({"429", std::string(Protocol::TOO_MANY_REQUESTS_CODE), "too many requests"}, std::move(_onResult));
        return;
    }

    // Counted before the hand-over, so that a reply arriving during Send finds its request
    // counted.
    ++m_underWay;
    m_transport->Send(
        {std::string(_call.operation), std::move(_call.body), m_session.accessToken, m_options.appId, m_options.appKey},
        [this, _onResult](Protocol::Reply _reply) {
            --m_underWay;
            BackendResult result = ToResult(std::move(_reply));
            NoteEvent(result);
            Deliver(std::move(result), _onResult);
        });
}

void Backend::SendReceipt(Call _call, int _triesLeft, OnResult _onResult)
{
    // The body is still without its requestId here, so repeats of the same request by the same
    // account find the same entry.
    const std::string key = m_session.inDate + " " + std::string(_call.operation) + _call.body;
    Wire::Value body = Wire::ParseObject(_call.body);
    // An entry that exists keeps its id and the fresh random one is dropped. A request whose
    // outcome stayed unknown after the last try is therefore sent under its old id when the player
    // asks again.
    body["requestId"] = m_openReceipts.try_emplace(key, Protocol::RandomHex(Protocol::ID_BYTES)).first->second;

    Transmit(Wire::MakeCall(_call.operation, body), [=, this](BackendResult _result) {
        // Passes on the original call, so the key comes out the same. With 3 tries, the calls
        // carry 3, 2 and 1, and the last one reports whatever it gets.
        if (IsOutcomeUnknown(_result) && _triesLeft > 1) {
            SendReceipt(_call, _triesLeft - 1, _onResult);
            return;
        }
        // Two callers who asked at once shared the id, and only one of them may have the items.
        const bool isAnswer = _result.IsSuccess() || _result.statusCode == "404";
        // When two equal calls both succeed, the first erases the entry and keeps its success; the
        // second finds nothing to erase and becomes a 404. Other refusals, such as 401 or 429,
        // leave the id open for another attempt.
        if (isAnswer && m_openReceipts.erase(key) == 0 && _result.IsSuccess())
            _result = {"404", "NotFoundException", "post not found"};
        if (_onResult)
            _onResult(_result);
    });
}

void Backend::Deliver(BackendResult _result, OnResult _onResult)
{
    // Without a callback the result is dropped.
    if (_onResult)
        m_arrived.push_back([result = std::move(_result), _onResult] { _onResult(result); });
}

void Backend::NoteEvent(const BackendResult& _result)
{
    // One result raises at most one event. Any other failure reaches the caller's callback alone.
    if (_result.IsMaintenanceError())
        m_events.insert(eBackendEvent::maintenance);
    else if (_result.IsTooManyRequestError())
        m_events.insert(eBackendEvent::too_many_requests);
    else if (_result.Is("401", {}, Protocol::BAD_REFRESH_TOKEN))
        m_events.insert(eBackendEvent::other_device_login);
}

} // namespace Kel
