/*
 * Runs one curl transfer on a multi handle of its own. The transfer moves only inside IsDone, so a
 * caller has to keep calling it, once a frame for instance; the body grows meanwhile, and the
 * error is filled in when curl reports the end.
 */
#include "engine/device/HttpRequest.h"

#include <curl/curl.h>

namespace Kel {

namespace {

constexpr long TIMEOUT_SECONDS = 60;
constexpr size_t LARGEST_BODY = 32 << 20;

// Curl takes any count other than the one it passed as a failed write and ends the transfer, so a
// body beyond 32 MiB (33,554,432 bytes) becomes an error.
size_t Append(char* _bytes, size_t, size_t _count, std::string* _body)
{
    return _body->append(_bytes, _count).size() <= LARGEST_BODY ? _count : 0;
}

} // namespace

struct HttpRequest::Transfer {
    CURLM* driver = curl_multi_init();
    CURL* request = curl_easy_init();
    std::string body;
    std::string error;
    bool isDone = false;
};

HttpRequest::HttpRequest(const std::string& _url) : m_transfer(std::make_unique<Transfer>())
{
    CURL* request = m_transfer->request;
    curl_easy_setopt(request, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    // A status of 400 or more counts as a failure and shows up in GetError.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &m_transfer->body);
    curl_multi_add_handle(m_transfer->driver, request);
}

HttpRequest::~HttpRequest()
{
    // The request has to leave the driver before either is cleaned up.
    curl_multi_remove_handle(m_transfer->driver, m_transfer->request);
    curl_easy_cleanup(m_transfer->request);
    curl_multi_cleanup(m_transfer->driver);
}

bool HttpRequest::IsDone()
{
    int count = 0;
    curl_multi_perform(m_transfer->driver, &count);
    // Curl hands out this message once, so the outcome is remembered for later calls.
    if (const CURLMsg* result = curl_multi_info_read(m_transfer->driver, &count)) {
        m_transfer->isDone = true;
        if (result->data.result != CURLE_OK)
            m_transfer->error = curl_easy_strerror(result->data.result);
    }
    return m_transfer->isDone;
}

const std::string& HttpRequest::GetError() const
{
    return m_transfer->error;
}

const std::string& HttpRequest::GetBody() const
{
    return m_transfer->body;
}

} // namespace Kel
