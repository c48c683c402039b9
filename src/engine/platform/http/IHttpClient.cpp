/*
 * Turns the callback form into a task: the completion holds a copy of the source, and a failed
 * download is an ordinary result too.
 */
#include "engine/platform/http/IHttpClient.h"

#include "engine/task/TaskCompletionSource.h"

namespace plenora::engine {

Task<HttpResponse> IHttpClient::GetAsync(const HttpRequest& request) {
  TaskCompletionSource<HttpResponse> source;
  Get(request, [source](const HttpResponse& response) mutable { source.TrySetResult(response); });
  return source.GetTask();
}

}  // namespace plenora::engine
