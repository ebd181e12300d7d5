/*
 * Keeps the message in the base exception, beside a status and an error code, until ToReply writes
 * them as a JSON reply.
 */
#include "server/support/Refusal.h"

#include "server/support/Fields.h"

namespace Kel::Server {

Refusal::Refusal(int _status, std::string_view _errorCode, std::string_view _message)
    : std::runtime_error(std::string(_message)), m_status(_status), m_errorCode(_errorCode)
{
}

Protocol::Reply Refusal::ToReply() const
{
    return {m_status, Json{{"errorCode", m_errorCode}, {"message", what()}}.dump()};
}

} // namespace Kel::Server
