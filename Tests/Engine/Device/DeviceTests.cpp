/*
 * Tests the device layer: hashing, clocks, stopwatch, language detection, URL opening, the main
 * thread queue and web requests. Time is driven by a SimulatedClock where exact values matter, and
 * web tests talk to sockets on the loopback address, so no outside network is needed. Queue and
 * asynchronous web answers follow one path: work is posted, MarkStarted opens the queue, and Pump
 * runs the answers on the calling thread. As that queue is static, the tests that pump it call
 * Reset first.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Device/Sha256.h"
#include "Engine/Device/Stopwatch.h"
#include "Engine/Device/Web.h"

using namespace Engine;

namespace {

// The high half of the byte comes first, so 0xe3 becomes "e3".
std::string Hex(const Sha256::Digest& digest)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : digest) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Answers each of `connections` requests on a loopback port with one fixed response.
class TinyServer {
public:
    // The port is left at zero, so the kernel picks a free one and getsockname reads it back.
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns.
    TinyServer(std::string response, int connections)
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        ::listen(listener, 4);
        // The response and count are captured by value because the constructor's parameters are
        // gone while the thread still runs. The listener is reached through `this`, so the
        // destructor must join before the object goes away.
        worker = std::thread([this, response, connections] {
            for (int i = 0; i < connections; ++i) {
                int client = ::accept(listener, nullptr, nullptr);
                char buffer[2048];
                [[maybe_unused]] auto got = ::recv(client, buffer, sizeof buffer, 0);
                // MSG_NOSIGNAL turns a client that has already hung up into an error result
                // instead of a SIGPIPE that would end the test program.
                [[maybe_unused]] auto sent = ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    ~TinyServer()
    {
        // Waits until all expected connections have been served, and only then closes the
        // listener. A test must make exactly as many requests as it announced: with fewer, the
        // join waits in accept; with more, the extra one gets no answer.
        worker.join();
        ::close(listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    int listener = -1;
    int port = 0;
    std::thread worker;
};

// Loopback requests must not go through a proxy the environment may name.
void NoProxy()
{
    for (const char* variable : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        ::unsetenv(variable);
}

// A zero length and "Connection: close" tell the client that the reply is complete, so it need not
// wait for a body.
const char* notFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const char* okHello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";

} // namespace

TEST(Sha256, KnownDigests)
{
    EXPECT_EQ(Hex(Sha256::Compute({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(Hex(Sha256::Compute(abc)), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(WallClock, SystemLocalSecondsCountFromYearOne)
{
    SystemWallClock clock;
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // 62135596800 is the number of seconds from the start of year 1 to the Unix epoch, 719162 days
    // of 86400 seconds. The zone offset then turns UTC into local time.
    std::int64_t expected = 62135596800 + now + local.tm_gmtoff;
    // One second of slack, since the second may change between the two readings.
    EXPECT_LE(std::abs(clock.LocalSeconds() - expected), 1);
    EXPECT_GT(clock.SecondsSinceBoot(), 0);
}

TEST(WallClock, SimulatedOneRunsWithRealTime)
{
    SimulatedClock real;
    real.Advance(100);
    // The clock starts at 1000 while the real one already shows 100. After 2.5 more seconds it
    // reads 1002, and the time since boot is 2, not 102: fractions are cut and boot is counted
    // from construction.
    SimulatedWallClock clock(real, 1000);
    real.Advance(2.5);
    EXPECT_EQ(clock.LocalSeconds(), 1002);
    EXPECT_EQ(clock.SecondsSinceBoot(), 2);
    clock.SetLocalSeconds(500); // the user sets the clock back
    EXPECT_EQ(clock.LocalSeconds(), 500);
    real.Advance(0.5);
    // Half a second is enough to move the reading by one: 2.5 seconds had run before the set and
    // 3.0 have run now, so the fraction carries across SetLocalSeconds.
    EXPECT_EQ(clock.LocalSeconds(), 501);

    Device::SetWallClock(&clock);
    EXPECT_EQ(Device::WallClock().LocalSeconds(), 501);
    // Null brings the system clock back. This has to happen before `clock`, a local object, is
    // destroyed.
    Device::SetWallClock(nullptr);
    EXPECT_GT(Device::WallClock().LocalSeconds(), 63000000000);
}

TEST(Stopwatch, CountsOnlyWhileRunning)
{
    SimulatedClock clock;
    Stopwatch watch(clock);
    watch.Start();
    clock.Advance(1.5);
    watch.Stop();
    clock.Advance(7);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.5);
    watch.Start();
    clock.Advance(0.5);
    // Running time adds up over several starts: 1.5 + 0.5 seconds, without the 7 that passed while
    // stopped.
    EXPECT_DOUBLE_EQ(watch.ElapsedMilliseconds(), 2000.0);
    watch.Restart();
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);
}

TEST(Device, LanguageFromLocale)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // The leading language code decides, with or without a region and encoding. "C" and "POSIX"
    // name no language.
    for (Case c : {Case {"ru_RU.UTF-8", "Russian"}, {"en_GB", "English"}, {"de", "German"}, {"C", "Unknown"},
             {"POSIX", "Unknown"}, {"", "Unknown"}})
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
    ::setenv("LC_ALL", "uk_UA.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "Ukrainian");
    // An explicitly set language wins over the environment, where LC_ALL still says Ukrainian.
    Device::SetSystemLanguage("French");
    EXPECT_EQ(Device::SystemLanguage(), "French");
}

TEST(Device, OpenUrlRefusesOtherSchemes)
{
    for (const char* url : {"file:///etc/passwd", "-h", "", "javascript:alert(1)"})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
}

TEST(MainThreadQueue, AnswersWaitForTheFirstStartAndForALaterPump)
{
    MainThreadQueue::Reset();
    std::vector<int> order;
    MainThreadQueue::Post([&] {
        order.push_back(1);
        MainThreadQueue::Post([&] { order.push_back(3); }); // asked inside an answer
    });
    MainThreadQueue::Post([&] { throw std::runtime_error("broken answer"); });
    std::vector<std::string> logged;
    Log::SetConsoleOutput(false);
    Log::AddSink([&](const LogEntry& e) {
        if (e.type == LogType::Exception)
            logged.emplace_back(e.message);
    });
    MainThreadQueue::Post([&] { order.push_back(2); });
    MainThreadQueue::Pump(); // first frame, before its start callbacks
    EXPECT_TRUE(order.empty());
    MainThreadQueue::MarkStarted();
    MainThreadQueue::Pump();
    // The second pump runs 1, the throwing answer and 2. The answer posted from inside 1 is held
    // for a later pump, so answers that keep posting cannot trap one pump in a loop.
    EXPECT_EQ(order, (std::vector<int> {1, 2})); // a failing answer ends only itself
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken answer"), std::string::npos);
    MainThreadQueue::Pump();
    MainThreadQueue::Pump();
    EXPECT_EQ(order, (std::vector<int> {1, 2, 3}));
}

TEST(Web, EmptyAddressFailsAtOnce)
{
    MainThreadQueue::Reset();
    MainThreadQueue::MarkStarted();
    // Get returns its result directly and needs no pump; Head below delivers through the queue.
    EXPECT_EQ(Web::Get("", 4).result, WebResponse::Result::ConnectionError);
    int answers = 0;
    Web::Head("", 4, [&](const WebResponse& r) {
        ++answers;
        EXPECT_FALSE(r.Reached());
    });
    // This waits for the requests, not their callbacks, which run only when the queue is pumped.
    // Hence the count is still zero afterwards.
    Web::WaitForAll();
    EXPECT_EQ(answers, 0); // never inside the call
    MainThreadQueue::Pump();
    MainThreadQueue::Pump();
    EXPECT_EQ(answers, 1);
}

TEST(Web, ErrorStatusFailsGetButReachesHead)
{
    MainThreadQueue::Reset();
    MainThreadQueue::MarkStarted();
    NoProxy();
    // One connection is for Get and one for Head.
    TinyServer server(notFound, 2);
    WebResponse got = Web::Get(server.Url(), 4);
    EXPECT_EQ(got.result, WebResponse::Result::ProtocolError);
    EXPECT_EQ(got.status, 404);

    int answers = 0;
    Web::Head(server.Url(), 4, [&](const WebResponse& r) {
        ++answers;
        // Reached asks only whether a server replied, so a 404 counts here although Get reports
        // the same status as a ProtocolError.
        EXPECT_TRUE(r.Reached());
        EXPECT_EQ(r.status, 404);
    });
    Web::WaitForAll();
    MainThreadQueue::Pump();
    EXPECT_EQ(answers, 1);
}

TEST(Web, GetReturnsTheBody)
{
    NoProxy();
    TinyServer server(okHello, 1);
    WebResponse got = Web::Get(server.Url(), 4);
    ASSERT_TRUE(got.Succeeded()) << got.error;
    EXPECT_EQ(std::string(got.body.begin(), got.body.end()), "hello");
}

TEST(Web, SilentServerTimesOut)
{
    NoProxy();
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(listener, 1); // accepts the connection but never answers
    // The kernel completes the handshake from the listen backlog without an accept, so connecting
    // works and the 0.3 second limit is what ends the request. The 3 second bound below leaves
    // room for a slow machine.
    Stopwatch watch = Stopwatch::StartNew();
    WebResponse got = Web::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", 0.3);
    EXPECT_EQ(got.result, WebResponse::Result::ConnectionError);
    EXPECT_LT(watch.ElapsedSeconds(), 3.0);
    ::close(listener);
}
