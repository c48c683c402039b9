#pragma once
// HTTP GET with a time-out. The download runs off the main thread; its completion always comes
// on the main thread in a later frame.
#include <functional>

#include "engine/platform/http/HttpRequest.h"
#include "engine/platform/http/HttpResponse.h"
#include "engine/task/Task.h"

namespace plenora::engine {

class IHttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~IHttpClient() = default;
  virtual void Get(const HttpRequest& request, Completion onCompleted) = 0;
  // The same GET as a task; it ends with OperationCanceled when the client goes away first.
  // In a coroutine pass a named request: g++ 12 destroys a braced temporary inside co_await twice.
  Task<HttpResponse> GetAsync(const HttpRequest& request);
};

}  // namespace plenora::engine
