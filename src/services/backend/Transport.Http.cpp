/*
 * Carries requests to a remote service through libcurl's multi interface, on the thread that calls
 * it. Send starts a transfer or refuses it at once; Poll moves the transfers along and hands each
 * finished one to Finish, which calls its reply callback. The map of transfers owns each easy
 * handle together with the texts libcurl reads and writes by pointer, so an entry must stay in
 * place until its handle has left the multi handle.
 */
#include "services/backend/Transport.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <curl/curl.h>
#include <map>
#include <vector>

namespace Kel {

namespace {

constexpr long TIMEOUT_SECONDS = 100;
constexpr long CONNECT_TIMEOUT_SECONDS = 10;
constexpr int WAIT_MILLISECONDS = 100;
constexpr size_t MAX_REPLY_BYTES = 64 << 20;
constexpr const char* TIMEOUT_REPLY = R"({"errorCode":"ECONNABORTED","message":"timeout error"})";

/// As the transfer itself will read it; empty when the address has no such part.
std::string GetUrlPart(const std::string& _url, CURLUPart _part)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, _url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), _part, &text, 0) != CURLUE_OK)
        return {};
    // curl_url_get allocates the text, so it is freed here, after the return value has been copied
    // from it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
    return text;
}

bool IsLoopback(const std::string& _host)
{
    in_addr address{};
    return _host == "localhost" || _host == "[::1]" ||
           (inet_pton(AF_INET, _host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

class HttpTransport : public Transport {
public:
    HttpTransport(std::string _url, bool _waits) : m_url(std::move(_url)), m_waits(_waits)
    {
        while (m_url.ends_with('/'))
            m_url.pop_back();
        const std::string scheme = GetUrlPart(m_url, CURLUPART_SCHEME);
        m_isLoopback = IsLoopback(GetUrlPart(m_url, CURLUPART_HOST));
        // An address without a scheme does not parse, which leaves the scheme empty and the
        // transport refusing every Send.
        m_isAllowed = scheme == "https" || (scheme == "http" && m_isLoopback);
    }

    ~HttpTransport() override
    {
        // The map is destroyed before the multi handle, and an easy handle must not be freed while
        // it is still attached.
        for (const auto& [handle, transfer] : m_transfers)
            curl_multi_remove_handle(m_multi.get(), handle);
    }

    void Send(Protocol::Request _request, OnReply _onReply) override
    {
        if (!m_isAllowed) {
            _onReply({0, "the server's address must be https, or http on this machine"});
            return;
        }
        CURL* handle = curl_easy_init();
        // Map entries never move, so the pointers that Prepare gives to libcurl survive later
        // Sends. The request is moved in first for the same reason.
        Transfer& transfer = m_transfers[handle];
        transfer.handle.reset(handle);
        transfer.request = std::move(_request);
        transfer.onReply = std::move(_onReply);
        Prepare(transfer);
        curl_multi_add_handle(m_multi.get(), handle);
    }

    void Poll() override
    {
        if (m_transfers.empty())
            return;
        int running = 0;
        // Without m_waits this is a single pass that does not block. With it, the loop sleeps
        // until there is activity, for 100 ms at most, and repeats until no transfer is running.
        while (curl_multi_perform(m_multi.get(), &running) == CURLM_OK && m_waits && running > 0)
            curl_multi_poll(m_multi.get(), nullptr, 0, WAIT_MILLISECONDS, nullptr);

        int left = 0;
        // The message is no longer valid once its handle is removed, so Finish gets copies of both
        // values.
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &left))
            Finish(message->easy_handle, message->data.result);
    }

    void Wait(std::chrono::milliseconds _atMost) override
    {
        if (!m_transfers.empty())
            curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(_atMost.count()), nullptr);
    }

private:
    // Members are destroyed from the last to the first, so the handle goes before the headers and
    // texts it points to.
    struct Transfer {
        Protocol::Request request;
        OnReply onReply;
        std::string received;
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, &curl_easy_cleanup};
    };

    static size_t Receive(const char* _data, size_t, size_t _size, std::string* _received)
    {
        // A count other than the one delivered makes libcurl abort the transfer, so a reply over
        // 64 MiB ends as a failure with status 0.
        return _received->append(_data, _size).size() > MAX_REPLY_BYTES ? 0 : _size;
    }

    void Prepare(Transfer& _transfer) const
    {
        const Protocol::Request& request = _transfer.request;
        // A header without a value is not sent.
        const std::string bearer =
            request.accessToken.empty() ? "" : std::string(Protocol::BEARER_PREFIX) + request.accessToken;
        // The list is released to curl_slist_append, which copies the text and returns the head to
        // own again. "Expect:" without a value stops libcurl from waiting for a 100 Continue
        // before a large body.
        for (const std::string& header : std::vector<std::string>{
                 "Content-Type: application/json", "Expect:", "Authorization: " + bearer,
                 Protocol::APP_ID_HEADER + (": " + request.appId), Protocol::APP_KEY_HEADER + (": " + request.appKey)})
            _transfer.headers.reset(curl_slist_append(_transfer.headers.release(), header.c_str()));

        CURL* handle = _transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, (m_url + std::string(Protocol::PATH_PREFIX) + request.operation).c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, _transfer.headers.get());
        // libcurl copies the address above but not this body, which has to live as long as the
        // transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &_transfer.received);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // A proxy would carry plain text off this machine.
        if (m_isLoopback)
            curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        if (const char* authorities = std::getenv("SSL_CERT_FILE"))
            curl_easy_setopt(handle, CURLOPT_CAINFO, authorities);
    }

    void Finish(CURL* _handle, CURLcode _result)
    {
        curl_multi_remove_handle(m_multi.get(), _handle);
        // Taken out of the map before the callback runs, so that the callback may Send again. The
        // local keeps the handle alive for the status query.
        Transfer transfer = std::move(m_transfers.extract(_handle).mapped());
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 500 is still a completed transfer and keeps its own status and
        // body.
        if (_result == CURLE_OK)
            transfer.onReply({static_cast<int>(status), std::move(transfer.received)});
        else if (_result == CURLE_OPERATION_TIMEDOUT)
            transfer.onReply({408, TIMEOUT_REPLY});
        else
            transfer.onReply({0, curl_easy_strerror(_result)});
    }

    std::string m_url;
    bool m_waits;
    bool m_isLoopback = false;
    bool m_isAllowed = false;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), &curl_multi_cleanup};
    std::map<CURL*, Transfer> m_transfers;
};

} // namespace

std::unique_ptr<Transport> Transport::MakeHttp(std::string _url, bool _waits)
{
    return std::make_unique<HttpTransport>(std::move(_url), _waits);
}

} // namespace Kel
