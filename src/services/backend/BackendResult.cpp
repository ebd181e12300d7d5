/*
 * Sorts the outcome of a request by an exact status and by texts that its error code and message
 * contain.
 */
#include "services/backend/BackendResult.h"

#include "server/protocol/Protocol.h"

#include <nlohmann/json.hpp>

namespace Kel {

bool BackendResult::Is(std::string_view _status, std::string_view _error, std::string_view _message) const
{
    // An empty text is found in every string, so a part left out does not narrow the match.
    return statusCode == _status && errorCode.find(_error) != std::string::npos &&
           message.find(_message) != std::string::npos;
}

bool BackendResult::HasRow() const
{
    if (!IsSuccess())
        return false;
    // Unparsable text gives a discarded value instead of an exception, and that is no object.
    const nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
    return reply.is_object() && reply.contains("row") && reply["row"].is_object();
}

bool BackendResult::IsBadAccessTokenError() const
{
    return Is("401", {}, Protocol::BAD_ACCESS_TOKEN);
}

bool BackendResult::IsMaintenanceError() const
{
    return Is("503", Protocol::MAINTENANCE_CODE);
}

bool BackendResult::IsTooManyRequestError() const
{
    return Is("429", Protocol::TOO_MANY_REQUESTS_CODE);
}

} // namespace Kel
