#pragma once
// Engine operations that report through a callback, made awaitable:
//   co_await AsyncOperationExtensions::Await(handle);                  // an asset load ends
//   auto response = co_await AsyncOperationExtensions::Await(http, request);
#include "engine/platform/assets/AssetHandle.h"
#include "engine/platform/http/IHttpClient.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace plenora::AsyncOperationExtensions {

// Completes when the load ends, whatever its status (read it from the handle). A load released
// before it ends never calls back: the task then ends with OperationCanceled.
template <class T>
engine::Task<void> Await(const engine::AssetHandle<T>& handle) {
  engine::TaskCompletionSource<void> completion;
  handle.Completed([completion](const engine::AssetHandle<T>&) mutable { completion.TrySetResult(); });
  return completion.GetTask();
}

// Completes with the response on the main thread; failures are in the response, not thrown.
inline engine::Task<engine::HttpResponse> Await(engine::IHttpClient& client, const engine::HttpRequest& request) {
  engine::TaskCompletionSource<engine::HttpResponse> completion;
  client.Get(request, [completion](const engine::HttpResponse& response) mutable { completion.TrySetResult(response); });
  return completion.GetTask();
}

}  // namespace plenora::AsyncOperationExtensions
