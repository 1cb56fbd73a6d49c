/*
 * Runs HTTP requests through libcurl, one easy handle per request. Get and Head share Perform,
 * which turns curl codes and HTTP statuses into a WebResponse. Get runs it on the caller's thread,
 * while Head runs it on a new thread that posts the answer to MainThreadQueue. Head's threads sit
 * in one mutex-guarded list until WaitForAll or the list's destructor joins them.
 */
#include "Engine/Device/Web.h"

#include <curl/curl.h>
#include <list>
#include <mutex>
#include <thread>

#include "Engine/Device/MainThreadQueue.h"

namespace Engine {

namespace {
void InitialiseOnce()
{
    // Get and several Head threads can arrive here together; call_once makes the late ones wait
    // until curl is set up.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target)
{
    // Curl may call this many times for one body, so each piece is appended. Returning any number
    // but the bytes received would make curl stop with CURLE_WRITE_ERROR.
    auto& body = *static_cast<std::vector<std::uint8_t>*>(target);
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

WebResponse Failure(WebResponse::Result result, std::string error, long status = 0)
{
    WebResponse response;
    response.result = result;
    response.error = std::move(error);
    response.status = status;
    return response;
}

WebResponse::Result Classify(CURLcode code)
{
    // The listed codes make WebResponse::Reached true; all others, time-outs included, count as no
    // answer.
    switch (code) {
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return WebResponse::Result::DataProcessingError;
    default:
        return WebResponse::Result::ConnectionError;
    }
}

WebResponse Perform(const std::string& url, double timeoutSeconds, bool head)
{
    if (url.empty())
        return Failure(WebResponse::Result::ConnectionError, "no address");
    InitialiseOnce();
    CURL* curl = curl_easy_init();
    if (!curl)
        return Failure(WebResponse::Result::ConnectionError, "cannot start a request");
    WebResponse response;
    // Curl takes 0 as no limit, so a zero or negative time-out becomes 1 ms; 2.5 seconds becomes
    // 2500.
    long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000.0) : 1;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Without this curl may use signals for time-outs, which does not mix with requests on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOBODY, head ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    CURLcode code = curl_easy_perform(curl);
    // Must come before the cleanup, which frees the handle. It is read on failure too, so an error
    // keeps a status that did arrive.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK)
        return Failure(Classify(code), curl_easy_strerror(code), response.status);
    // Curl itself calls a 404 a success, so the status is checked here; the body of such an answer
    // is dropped.
    if (response.status >= 400)
        return Failure(
            WebResponse::Result::ProtocolError, "HTTP status " + std::to_string(response.status), response.status);
    response.result = WebResponse::Result::Success;
    return response;
}

struct Background {
    std::mutex mutex;
    std::list<std::thread> threads;

    // Destroying a std::thread that was not joined ends the program, so leftovers are joined at
    // exit.
    ~Background()
    {
        for (auto& thread : threads)
            thread.join();
    }
};

Background& Running()
{
    static Background background;
    return background;
}
} // namespace

WebResponse Web::Get(const std::string& url, double timeoutSeconds) { return Perform(url, timeoutSeconds, false); }

void Web::Head(const std::string& url, double timeoutSeconds, HeadCallback done)
{
    // Captures copies, because Head returns while the thread is still using them.
    auto work = [url, timeoutSeconds, done = std::move(done)] {
        WebResponse response = Perform(url, timeoutSeconds, true);
        MainThreadQueue::Post([done, response] {
            if (done)
                done(response);
        });
    };
    std::lock_guard lock(Running().mutex);
    Running().threads.emplace_back(std::move(work));
}

void Web::WaitForAll()
{
    // The list is emptied under the lock but joined outside it, so Head is not held up meanwhile.
    // Threads added after the swap are not waited for.
    std::list<std::thread> threads;
    {
        std::lock_guard lock(Running().mutex);
        threads.swap(Running().threads);
    }
    for (auto& thread : threads)
        thread.join();
}

} // namespace Engine
