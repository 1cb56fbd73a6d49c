#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// A web server on the loopback address that answers every request with an empty page, so the
/// connectivity check succeeds without the outside world.
class ProbeServer {
public:
    ProbeServer()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }

    ~ProbeServer()
    {
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        worker.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    int Requests() const { return requests; }

private:
    void Serve()
    {
        while (!stopping) {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                return;
            char buffer[2048];
            static_cast<void>(::recv(client, buffer, sizeof buffer, 0));
            // Counted before the answer goes out, so a caller that has its answer sees the count.
            ++requests;
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            static_cast<void>(::send(client, answer.data(), answer.size(), 0));
            ::close(client);
        }
    }

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> requests = 0;
    std::thread worker;
};
