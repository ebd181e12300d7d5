#pragma once

#include "server/protocol/Protocol.h"

#include <stdexcept>

namespace Kel::Server {

/// Thrown to turn a request down; whatever it had changed is undone. Clients match these texts.
class Refusal : public std::runtime_error {
public:
    Refusal(int _status, std::string_view _errorCode, std::string_view _message);

    static Refusal BadParameter(std::string_view _message) { return {400, "BadParameterException", _message}; }
    static Refusal Unauthorized(std::string_view _message) { return {401, "BadUnauthorizedException", _message}; }
    static Refusal NotFound(std::string_view _message) { return {404, "NotFoundException", _message}; }
    static Refusal Duplicated(std::string_view _message) { return {409, "DuplicatedParameterException", _message}; }
    static Refusal TooLarge() { return {413, "ServerErrorException", "request entity too large"}; }

    Protocol::Reply ToReply() const;

private:
    int m_status;
    std::string m_errorCode;
};

} // namespace Kel::Server
