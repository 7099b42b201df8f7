#include "platform/net/internet_session.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace net {

namespace {

    // The functions of libcurl the sessions call.
    struct CurlLibrary {
        decltype(&::curl_global_init) globalInit { nullptr };
        decltype(&::curl_easy_init) easyInit { nullptr };
        decltype(&::curl_easy_setopt) easySetopt { nullptr };
        decltype(&::curl_easy_perform) easyPerform { nullptr };
        decltype(&::curl_easy_cleanup) easyCleanup { nullptr };
        decltype(&::curl_slist_append) slistAppend { nullptr };
        decltype(&::curl_slist_free_all) slistFreeAll { nullptr };
    };

    template <class Function> bool Find(void* library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }

    // libcurl is loaded with the first session, not with the program: it and the libraries it brings
    // (two TLS stacks, directory, secure-shell and streaming clients) took every start some 15 ms before
    // `main`, and the first session opens once the home page is loading. Its global state is set up once,
    // for the whole run. Null when the library cannot be loaded or set up.
    const CurlLibrary* Curl()
    {
        static const CurlLibrary* const loaded = []() -> const CurlLibrary* {
            void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return nullptr;
            static CurlLibrary curl;
            bool found = Find(library, "curl_global_init", curl.globalInit)
                && Find(library, "curl_easy_init", curl.easyInit) && Find(library, "curl_easy_setopt", curl.easySetopt)
                && Find(library, "curl_easy_perform", curl.easyPerform)
                && Find(library, "curl_easy_cleanup", curl.easyCleanup)
                && Find(library, "curl_slist_append", curl.slistAppend)
                && Find(library, "curl_slist_free_all", curl.slistFreeAll);
            if (!found || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                return nullptr;
            return &curl;
        }();
        return loaded;
    }

    struct EasyDeleter {
        void operator()(CURL* handle) const { Curl()->easyCleanup(handle); }
    };
    struct ListDeleter {
        void operator()(curl_slist* list) const { Curl()->slistFreeAll(list); }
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
                list = Curl()->slistAppend(list, text.substr(start, end - start).c_str());
            start = end + 1;
        }
        if (noCache) {
            list = Curl()->slistAppend(list, "Pragma: no-cache");
            list = Curl()->slistAppend(list, "Cache-Control: no-cache");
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
    , m_open(Curl() != nullptr)
{
}

InternetSession::~InternetSession() = default;

std::unique_ptr<UrlRequest> InternetSession::OpenUrl(const std::string& url, const RequestOptions& options) const
{
    if (!m_open || (options.httpsOnly && !IsHttpsUrl(url)))
        return nullptr;
    const CurlLibrary& curl = *Curl();
    std::unique_ptr<CURL, EasyDeleter> easy(curl.easyInit());
    if (!easy)
        return nullptr;
    std::unique_ptr<curl_slist, ListDeleter> headers(HeaderList(options.headers, options.noCache));
    Body body { {}, options.maxBytes };
    const char* schemes = options.httpsOnly ? "https" : "http,https";
    CURL* e = easy.get();
    curl.easySetopt(e, CURLOPT_URL, url.c_str());
    curl.easySetopt(e, CURLOPT_PROTOCOLS_STR, schemes);
    curl.easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
    curl.easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(e, CURLOPT_MAXREDIRS, 5L);
    curl.easySetopt(e, CURLOPT_USERAGENT, m_agent.c_str());
    curl.easySetopt(e, CURLOPT_HTTPHEADER, headers.get());
    curl.easySetopt(e, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeout.count()));
    curl.easySetopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easySetopt(e, CURLOPT_LOW_SPEED_TIME, long(options.stallTimeout.count()));
    // Worker threads: no signals for time-outs of the name lookup.
    curl.easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(e, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl.easySetopt(e, CURLOPT_WRITEDATA, &body);
    curl.easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    if (options.cancel) {
        curl.easySetopt(e, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
        curl.easySetopt(e, CURLOPT_XFERINFODATA, options.cancel);
        curl.easySetopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    if (curl.easyPerform(e) != CURLE_OK)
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
