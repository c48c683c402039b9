#pragma once
// A loopback HTTP server on a free port, serving "/config" with whatever the test sets.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace plenora::testing {

class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
      // A stalled answer waits until the test lets go (or long after any client time-out).
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (stall_ && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::lock_guard guard(lock_);
      ++requests_;
      response.status = status_;
      // A body given already compressed goes out as it is, announced as gzip.
      if (gzip_) response.set_header("Content-Encoding", "gzip");
      response.set_content(body_, gzip_ ? "application/octet-stream" : "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    stall_ = false;
    server_.stop();
    thread_.join();
  }

  std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
  void Answer(int status, std::string body) {
    std::lock_guard guard(lock_);
    status_ = status;
    body_ = std::move(body);
    gzip_ = false;
  }
  // Answers `body` gzip-compressed, as a server that compresses its answers does.
  void AnswerCompressed(const std::string& body) {
    std::string packed;
    httplib::detail::gzip_compressor compressor;
    compressor.compress(body.data(), body.size(), true, [&](const char* data, std::size_t size) {
      packed.append(data, size);
      return true;
    });
    std::lock_guard guard(lock_);
    status_ = 200;
    body_ = std::move(packed);
    gzip_ = true;
  }
  void Stall(bool stall) { stall_ = stall; }
  int Requests() {
    std::lock_guard guard(lock_);
    return requests_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex lock_;
  int status_ = 200;
  std::string body_ = "{}";
  int requests_ = 0;
  bool gzip_ = false;
  std::atomic<bool> stall_{false};
};

}  // namespace plenora::testing
