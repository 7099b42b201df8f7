#pragma once
// A small HTTP/1.0 server on 127.0.0.1 for tests: it answers each GET from a table of paths, after an
// optional delay, and keeps the requests it received. An unknown path gets a 404 error page, as a real
// server sends. NoServerUrl names a port on which nothing listens.
//
//     LocalHttpServer server;
//     server.Serve("/version.txt", { .body = "20150402" });
//     fetch(server.Url() + "/version.txt");

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    struct Response {
        int status { 200 };
        std::string body;
        std::chrono::milliseconds delay { 0 }; // before the answer is sent
        bool announceLength { true }; // a Content-Length header; without it the body ends with the connection
    };

    LocalHttpServer()
    {
        // The requests go straight to the loopback, whatever proxy the machine names.
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address = Loopback(0);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Loop(); });
    }
    ~LocalHttpServer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
        ::close(m_listener);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    void Serve(const std::string& path, Response response)
    {
        std::lock_guard lock(m_mutex);
        m_responses[path] = std::move(response);
    }

    // The request heads received so far, oldest first.
    std::vector<std::string> Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    // The paths requested so far, oldest first.
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const std::string& head : Requests()) {
            size_t start = head.find(' ') + 1;
            paths.push_back(head.substr(start, head.find(' ', start) - start));
        }
        return paths;
    }

    // An address on the loopback at which no server listens (a port just given back).
    static std::string NoServerUrl()
    {
        int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

private:
    static sockaddr_in Loopback(unsigned short port)
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    bool Stopping()
    {
        std::lock_guard lock(m_mutex);
        return m_stopping;
    }

    void Loop()
    {
        while (!Stopping()) {
            pollfd waiting { m_listener, POLLIN, 0 };
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            int client = ::accept(m_listener, nullptr, nullptr);
            if (client >= 0) {
                Answer(client);
                ::close(client);
            }
        }
    }

    void Answer(int client)
    {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            head.append(buffer, size_t(count));
        }
        size_t start = head.find(' ') + 1;
        std::string path = head.substr(start, head.find(' ', start) - start);
        Response response { 404, "<html><body><h1>404 Not Found</h1></body></html>", {}, true };
        {
            std::unique_lock lock(m_mutex);
            m_requests.push_back(head.substr(0, head.find("\r\n\r\n")));
            if (auto found = m_responses.find(path); found != m_responses.end())
                response = found->second;
            // A slow server: the answer waits, unless the test ends first.
            m_wake.wait_for(lock, response.delay, [this] { return m_stopping; });
            if (m_stopping)
                return;
        }
        std::string length
            = response.announceLength ? "Content-Length: " + std::to_string(response.body.size()) + "\r\n" : "";
        std::string reply = "HTTP/1.0 " + std::to_string(response.status) + " X\r\n" + length
            + "Connection: close\r\n\r\n" + response.body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int m_listener { -1 };
    unsigned short m_port { 0 };
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping { false };
    std::map<std::string, Response> m_responses;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
