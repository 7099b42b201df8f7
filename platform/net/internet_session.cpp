#include "platform/net/internet_session.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace net {

namespace {

    // libcurl's global state is set up once, for the whole run, before the first session.
    bool InitialiseLibrary()
    {
        static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        return ready;
    }

    struct EasyDeleter {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };
    struct ListDeleter {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    struct Body {
        std::string bytes;
        size_t maxBytes { 0 };
    };

    // Keeps what arrives while it stays within the limit; past it, answering less than was given ends the
    // transfer as failed.
    size_t AppendBody(char* data, size_t size, size_t count, void* target)
    {
        auto* body = static_cast<Body*>(target);
        if (size * count > body->maxBytes - body->bytes.size())
            return 0;
        body->bytes.append(data, size * count);
        return size * count;
    }

    int CheckCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
    }

    // The header lines of text, split at line ends; empty lines are dropped.
    curl_slist* HeaderList(const std::string& text, bool noCache)
    {
        curl_slist* list = nullptr;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            if (end > start)
                list = curl_slist_append(list, text.substr(start, end - start).c_str());
            start = end + 1;
        }
        if (noCache) {
            list = curl_slist_append(list, "Pragma: no-cache");
            list = curl_slist_append(list, "Cache-Control: no-cache");
        }
        return list;
    }

} // namespace

size_t UrlRequest::Read(char* buffer, size_t size)
{
    size_t count = std::min(size, m_body.size() - m_read);
    std::memcpy(buffer, m_body.data() + m_read, count);
    m_read += count;
    return count;
}

InternetSession::InternetSession(std::string agent)
    : m_agent(std::move(agent))
    , m_open(InitialiseLibrary())
{
}

InternetSession::~InternetSession() = default;

std::unique_ptr<UrlRequest> InternetSession::OpenUrl(const std::string& url, const RequestOptions& options) const
{
    if (!m_open || (options.httpsOnly && !IsHttpsUrl(url)))
        return nullptr;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        return nullptr;
    std::unique_ptr<curl_slist, ListDeleter> headers(HeaderList(options.headers, options.noCache));
    Body body { {}, options.maxBytes };
    const char* schemes = options.httpsOnly ? "https" : "http,https";
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, schemes);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, m_agent.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(options.stallTimeout.count()));
    // Worker threads: no signals for time-outs of the name lookup.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    if (options.cancel) {
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, options.cancel);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    if (curl_easy_perform(e) != CURLE_OK)
        return nullptr;
    return std::make_unique<UrlRequest>(std::move(body.bytes));
}

bool IsHttpsUrl(const std::string& url)
{
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
        return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
    });
}

} // namespace net
