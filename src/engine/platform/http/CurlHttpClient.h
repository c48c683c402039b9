#pragma once
// HTTP through libcurl, one worker thread per request. Only http and https are spoken, also on
// redirects. Destroying the client aborts downloads still running; they report nothing.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/platform/http/IHttpClient.h"

namespace plenora::engine {

class CurlHttpClient : public IHttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Get(const HttpRequest& request, Completion onCompleted) override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void JoinFinished();

  std::shared_ptr<std::atomic<bool>> stopping = std::make_shared<std::atomic<bool>>(false);
  std::vector<Worker> workers;
};

}  // namespace plenora::engine
