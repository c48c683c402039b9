/*
 * Tests the curl client against a real HTTP server running in the same process, and the recording
 * client with answers given by hand. Downloads proceed in the background, while completions wait
 * in the MainThread queue until RunPending is called. The tests therefore play the frame loop
 * themselves, polling by wall clock because network time does not follow frames. That queue is
 * shared by the whole process and is cleared around tests so that no completion leaks into the
 * next one.
 */
#include <httplib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/http/CurlHttpClient.h"
#include "engine/platform/http/RecordingHttpClient.h"
#include "engine/task/MainThread.h"

namespace plenora::engine {
namespace {

using namespace std::chrono_literals;

// A loopback server on a free port: /config answers JSON, /missing 404, /slow stalls.
class LoopbackServer {
 public:
  LoopbackServer() {
    server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"style": "night"})", "application/json");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Stalls for at most 200 * 10 ms = 2 s, in short naps so that the handler notices stopping
      // quickly.
      for (int i = 0; i < 200 && !stopping; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    // Binding first fixes the port number before the thread starts listening, so Url is right as
    // soon as the constructor returns. The constructor then waits for the server to run, because a
    // request sent earlier could fail.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    // The flag must be set before the join. Otherwise a stalled /slow handler would hold the
    // destructor up for the rest of its 2 s.
    stopping = true;
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

 private:
  httplib::Server server;
  std::atomic<bool> stopping{false};
  int port = 0;
  std::thread thread;
};

// Runs frames until the completion arrives (or a generous wall-clock limit passes).
std::optional<HttpResponse> Await(IHttpClient& http, HttpRequest request) {
  std::optional<HttpResponse> result;
  const auto mainThread = std::this_thread::get_id();
  http.Get(request, [&](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread) << "completion comes on the main thread";
    result = response;
  });
  EXPECT_FALSE(result) << "never inside the call";
  // The limit of 10 s is longer than the timeouts of the requests passed in, so a timed-out
  // request still delivers its response before the loop gives up.
  for (auto until = std::chrono::steady_clock::now() + 10s;
       !result && std::chrono::steady_clock::now() < until;) {
    MainThread::RunPending();
    std::this_thread::sleep_for(2ms);
  }
  return result;
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThread::Clear(); }
  void TearDown() override { MainThread::Clear(); }
  // Declared before the client, so it is destroyed after it: running requests end while the server
  // still exists.
  LoopbackServer server;
  CurlHttpClient http;
};

TEST_F(CurlHttpClientTest, Success) {
  auto response = Await(http, {server.Url("/config"), 5s});
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->IsSuccess()) << response->error;
  EXPECT_EQ(response->statusCode, 200);
  EXPECT_EQ(response->body, R"({"style": "night"})");
}

TEST_F(CurlHttpClientTest, ErrorStatus) {
  auto response = Await(http, {server.Url("/missing"), 5s});
  // Stops the test when no answer came, since the lines below dereference the optional.
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->IsSuccess());
  EXPECT_TRUE(response->IsHttpError());
  EXPECT_EQ(response->statusCode, 404);
  EXPECT_EQ(response->error, "HTTP 404");
  EXPECT_FALSE(response->timedOut);
}

TEST_F(CurlHttpClientTest, TimeOut) {
  // The handler stalls for up to 2 s, ten times this timeout, so the client gives up first. No
  // status line has arrived by then, which leaves the status code at 0.
  auto response = Await(http, {server.Url("/slow"), 200ms});
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->timedOut);
  EXPECT_FALSE(response->IsSuccess());
  EXPECT_EQ(response->statusCode, 0);
}

TEST_F(CurlHttpClientTest, RefusedProtocolsAndDeadPortsFail) {
  // The first two URLs use protocols other than HTTP, and the last names a port where no server is
  // expected. All three must come back as ordinary failed responses with an empty body, not as
  // timeouts.
  for (const std::string& url : {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/"),
                                std::string("http://127.0.0.1:1/")}) {
    SCOPED_TRACE(url);
    auto response = Await(http, {url, 2s});
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->IsSuccess());
    EXPECT_FALSE(response->timedOut);
    EXPECT_TRUE(response->body.empty());
  }
}

// The url is taken by value because the coroutine suspends and a reference could outlive the
// caller's temporary string. The client is held by reference and must outlive the task.
Task<std::string> FetchStyle(IHttpClient& http, std::string url) {
  HttpRequest request{url, 5s};  // named: see GetAsync
  HttpResponse response = co_await http.GetAsync(request);
  co_return response.body;
}

TEST_F(CurlHttpClientTest, AGetCanBeAwaited) {
  Task<std::string> task = FetchStyle(http, server.Url("/config"));
  // The coroutine continues once the response has been delivered, so the queue has to be run here
  // as well.
  for (auto until = std::chrono::steady_clock::now() + 10s;
       !task.IsCompleted() && std::chrono::steady_clock::now() < until;) {
    MainThread::RunPending();
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), R"({"style": "night"})");
}

TEST(CurlHttpClient, GoingAwayAbortsRunningDownloadsSilently) {
  MainThread::Clear();
  LoopbackServer server;
  Task<HttpResponse> task;
  {
    CurlHttpClient http;
    task = http.GetAsync({server.Url("/slow"), 30s});
    // Gives the download time to get under way. The client is then destroyed at the end of the
    // block, long before the 30 s timeout, so it is the destructor that must end the request.
    std::this_thread::sleep_for(50ms);
  }
  MainThread::RunPending();
  EXPECT_EQ(MainThread::PendingCount(), 0u);
  EXPECT_TRUE(task.IsCanceled()) << "the waiter is released, not left hanging";
}

TEST(RecordingHttpClient, AnswersWhenTheTestSaysSo) {
  MainThread::Clear();
  RecordingHttpClient http;
  std::vector<std::string> bodies;
  http.Get({"https://example.org/a"}, [&](const HttpResponse& r) { bodies.push_back(r.body); });
  http.Get({"https://example.org/b"}, [&](const HttpResponse& r) { bodies.push_back(r.body); });
  EXPECT_EQ(http.PendingCount(), 2);
  EXPECT_TRUE(http.TryRespond({200, "first", "", false}));
  EXPECT_TRUE(bodies.empty()) << "answers arrive in a later frame";
  MainThread::RunPending();
  EXPECT_EQ(bodies, std::vector<std::string>{"first"});

  // This answers the request still waiting as well as later ones. The second callback stores the
  // body, which is empty here, and the third stores the error, hence "" and then "offline".
  http.AnswerEveryRequest({0, "", "offline", false});
  http.Get({"https://example.org/c"}, [&](const HttpResponse& r) { bodies.push_back(r.error); });
  MainThread::RunPending();
  EXPECT_EQ(bodies, (std::vector<std::string>{"first", "", "offline"}));
  // Nothing is waiting any more, so there is no request to answer. The list of requests still
  // keeps the answered ones.
  EXPECT_FALSE(http.TryRespond({}));
  ASSERT_EQ(http.Requests().size(), 3u);
  EXPECT_EQ(http.Requests()[2].url, "https://example.org/c");
}

}  // namespace
}  // namespace plenora::engine
