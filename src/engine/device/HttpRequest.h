#pragma once

#include <memory>
#include <string>

namespace Kel {

/// One HTTP or HTTPS GET that never blocks the frame: wait until IsDone. Destroying it abandons it.
class HttpRequest {
public:
    explicit HttpRequest(const std::string& _url);
    ~HttpRequest();

    /// Moves the transfer on.
    bool IsDone();
    /// Empty after a success.
    const std::string& GetError() const;
    const std::string& GetBody() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> m_transfer;
};

} // namespace Kel
