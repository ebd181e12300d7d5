#pragma once

#include <string>
#include <string_view>

namespace Kel {

/// The outcome of one request.
struct BackendResult {
    /// "200", "404"; empty when no answer came.
    std::string statusCode;
    std::string errorCode;
    std::string message;
    /// The JSON text of a success.
    std::string json;

    bool IsSuccess() const { return statusCode.starts_with('2'); }
    /// A success whose reply holds the one row that was looked up: a success can still have found nothing.
    bool HasRow() const;
    /// Whether the status is this one, and the error code and the message contain these texts.
    bool Is(std::string_view _status, std::string_view _error = {}, std::string_view _message = {}) const;

    bool IsClientRequestFailError() const { return statusCode.empty(); }
    /// Any 5xx but 503, which is the service declining for a while.
    bool IsServerError() const { return statusCode.starts_with('5') && statusCode != "503"; }
    bool IsBadAccessTokenError() const;
    bool IsMaintenanceError() const;
    bool IsTooManyRequestError() const;
};

} // namespace Kel
