#pragma once
// InternetSession: what the program asks of the Internet, over libcurl. A session carries the agent name
// every request sends; OpenUrl performs one GET and keeps the response body, which the caller then reads
// in chunks, as a stream. The proxy comes from the desktop's settings (the usual proxy variables).
//
// The status of the response is not examined: an error page of a server is a body like any other, and
// the caller's own check of what it read rejects it. What fails is a request that brings no response
// (no server, no route, a refused scheme, a time-out).
//
// A session may be used by several threads at once: each request is a transfer of its own.
//
//     net::InternetSession session("Agent");
//     auto request = session.OpenUrl("http://host/path/version.txt", {});
//     while (size_t n = request->Read(buffer, sizeof buffer)) ...

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace net {

struct RequestOptions {
    // Extra request headers, each a "Name: value" line.
    std::string headers;
    // Reload from the server: no cached copy is used or kept anywhere on the way.
    bool noCache { true };
    // Only https:// addresses (redirects included) are fetched; any other scheme fails at once.
    bool httpsOnly { false };
    // The request fails when no connection is made within connectTimeout, or when the response stalls
    // (under one byte a second) for stallTimeout.
    std::chrono::seconds connectTimeout { 10 };
    std::chrono::seconds stallTimeout { 30 };
    // When given, the transfer is abandoned soon after the flag becomes true (the request then fails).
    const std::atomic<bool>* cancel { nullptr };
    // A response body longer than this fails the request: a server announcing more is not read, one that
    // sends more is cut off when it passes the limit.
    size_t maxBytes { 1024 * 1024 };
};

// A response body, read from its start.
class UrlRequest {
public:
    explicit UrlRequest(std::string body)
        : m_body(std::move(body))
    {
    }
    // Copies up to size bytes into buffer; 0 at the end of the body.
    size_t Read(char* buffer, size_t size);

private:
    std::string m_body;
    size_t m_read { 0 };
};

class InternetSession {
public:
    explicit InternetSession(std::string agent);
    ~InternetSession();
    InternetSession(const InternetSession&) = delete;
    InternetSession& operator=(const InternetSession&) = delete;

    // False when the library could not be set up; such a session fails every request.
    bool IsOpen() const { return m_open; }
    // Performs the request and answers its body; nullptr when no response came.
    std::unique_ptr<UrlRequest> OpenUrl(const std::string& url, const RequestOptions& options) const;

private:
    std::string m_agent;
    bool m_open { false };
};

// The url is an https:// address.
bool IsHttpsUrl(const std::string& url);

} // namespace net
