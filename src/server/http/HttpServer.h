#pragma once

#include "server/Service.h"

#include <memory>
#include <string>

namespace Kel::Server {

/// The service over HTTP or HTTPS. It listens from its construction to its destruction, on threads of its own.
class HttpServer {
public:
    struct Options {
        std::string database = "backend.sqlite";
        /// HOST:PORT; port 0 takes a free one.
        std::string listen = "127.0.0.1:8420";
        /// The paths of PEM files; with both it speaks HTTPS.
        std::string certificate;
        std::string key;
        /// For each session, and for each address before it has one. 0 sets no limit.
        int requestsPerSecond = 200;
        LogLimits logLimits;
    };

    /// Throws when the database, the files or the address cannot be had.
    explicit HttpServer(const Options& _options);
    ~HttpServer();

    /// Such as "http://127.0.0.1:8420".
    const std::string& Url() const { return m_url; }

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_url;
};

} // namespace Kel::Server
