// Requests of an Internet session against a server of the test's own on 127.0.0.1.

#include "platform/net/internet_session.h"

#include "tests/support/local_http_server.h"

#include <gtest/gtest.h>

#include <link.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <future>

namespace {

using namespace std::chrono_literals;

std::optional<std::string> Fetch(
    const net::InternetSession& session, const std::string& url, const net::RequestOptions& options = {})
{
    auto request = session.OpenUrl(url, options);
    if (!request)
        return std::nullopt;
    std::string body;
    char chunk[7]; // small, so that a body is read in several pieces
    while (size_t count = request->Read(chunk, sizeof chunk))
        body.append(chunk, count);
    return body;
}

// Whether a library whose file name holds part is loaded in this process.
bool LibraryLoaded(const char* part)
{
    auto holds = [](dl_phdr_info* info, size_t, void* part) {
        return info->dlpi_name && std::strstr(info->dlpi_name, static_cast<const char*>(part)) ? 1 : 0;
    };
    return dl_iterate_phdr(holds, const_cast<char*>(part)) != 0;
}

// libcurl and the libraries it brings are no cost of a start that makes no request. Looked at in a
// process of its own: any test before may have opened a session.
TEST(InternetSession, LibcurlIsLoadedWithTheFirstSessionNotWithTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool before = LibraryLoaded("libcurl");
            net::InternetSession session("Agent");
            std::exit(!before && session.IsOpen() && LibraryLoaded("libcurl") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(InternetSession, AnyResponseIsABodyAndNoResponseIsAFailure)
{
    LocalHttpServer server;
    server.Serve("/v.txt", { .body = "20150402" });
    server.Serve("/gone.txt", { .status = 500, .body = "server error page" });
    net::InternetSession session("Agent-AutoUpdate");
    ASSERT_TRUE(session.IsOpen());

    struct Case {
        std::string url;
        std::optional<std::string> body;
    } cases[] = {
        { server.Url() + "/v.txt", "20150402" },
        // The status is not examined: an error page is read like any body.
        { server.Url() + "/gone.txt", "server error page" },
        { server.Url() + "/missing.txt", "<html><body><h1>404 Not Found</h1></body></html>" },
        { LocalHttpServer::NoServerUrl() + "/v.txt", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fetch(session, c.url), c.body) << c.url;
}

TEST(InternetSession, SendsItsAgentTheExtraHeadersAndNoCacheRequest)
{
    LocalHttpServer server;
    net::InternetSession session("Agent-AutoUpdate");
    net::RequestOptions options;
    options.headers = "Accept: */*\r\n\r\n";
    ASSERT_TRUE(Fetch(session, server.Url() + "/a", options));
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string head = server.Requests()[0];
    for (const char* line : { "GET /a HTTP/1.1", "User-Agent: Agent-AutoUpdate", "Accept: */*", "Pragma: no-cache",
             "Cache-Control: no-cache" })
        EXPECT_NE(head.find(line), std::string::npos) << line << " in\n" << head;
}

TEST(InternetSession, HttpsOnlyRefusesEveryOtherSchemeWithoutAsking)
{
    LocalHttpServer server;
    net::InternetSession session("Agent");
    net::RequestOptions secure;
    secure.httpsOnly = true;
    EXPECT_EQ(Fetch(session, server.Url() + "/AutoUpdate.exe", secure), std::nullopt);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(net::IsHttpsUrl("HTTPS://host/x"));
    EXPECT_FALSE(net::IsHttpsUrl("http://host/x"));
    EXPECT_FALSE(net::IsHttpsUrl("https://"));
}

TEST(InternetSession, ASlowAnswerArrivesAndACancelledOneEndsAtOnce)
{
    LocalHttpServer server;
    server.Serve("/slow", { .body = "late", .delay = 600ms });
    net::InternetSession session("Agent");
    EXPECT_EQ(Fetch(session, server.Url() + "/slow"), "late");

    server.Serve("/slower", { .body = "too late", .delay = 30s });
    std::atomic<bool> cancel { false };
    net::RequestOptions options;
    options.cancel = &cancel;
    auto started = std::chrono::steady_clock::now();
    auto pending = std::async(std::launch::async, [&] { return Fetch(session, server.Url() + "/slower", options); });
    std::this_thread::sleep_for(200ms);
    cancel = true;
    EXPECT_EQ(pending.get(), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

// A body past the limit fails the request, whether the server announces its length (refused before the
// body is read) or not (cut off once the limit is passed); a body at the limit arrives whole.
TEST(InternetSession, ABodyPastTheLimitFailsTheRequest)
{
    LocalHttpServer server;
    const std::string body(200000, 'u');
    server.Serve("/announced", { .body = body });
    server.Serve("/unannounced", { .body = body, .announceLength = false });
    net::InternetSession session("Agent");
    struct Case {
        const char* path;
        size_t maxBytes;
        bool arrives;
    } cases[] = {
        { "/announced", body.size(), true },
        { "/announced", body.size() - 1, false },
        { "/unannounced", body.size(), true },
        { "/unannounced", body.size() - 1, false },
        { "/unannounced", 1000, false },
    };
    for (const Case& c : cases) {
        net::RequestOptions options;
        options.maxBytes = c.maxBytes;
        std::optional<std::string> got = Fetch(session, server.Url() + c.path, options);
        EXPECT_EQ(got.has_value(), c.arrives) << c.path << " " << c.maxBytes;
        if (got) {
            EXPECT_EQ(*got, body);
        }
    }
    // Unless asked otherwise, a request takes at most a mebibyte.
    server.Serve("/large", { .body = std::string(1024 * 1024 + 1, 'l'), .announceLength = false });
    EXPECT_EQ(Fetch(session, server.Url() + "/large"), std::nullopt);
}

} // namespace
