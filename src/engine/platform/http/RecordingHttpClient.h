#pragma once
// The HTTP double for tests: records every request and answers when the test says so, on the
// main thread in a later frame like the real client.
#include <deque>
#include <optional>
#include <vector>

#include "engine/platform/http/IHttpClient.h"

namespace plenora::engine {

class RecordingHttpClient : public IHttpClient {
 public:
  void Get(const HttpRequest& request, Completion onCompleted) override;

  const std::vector<HttpRequest>& Requests() const { return requests; }
  int PendingCount() const { return static_cast<int>(pending.size()); }
  // Answers the oldest waiting request; false when none waits.
  bool TryRespond(HttpResponse response);
  // From now on every request is answered with `response` (the waiting ones too).
  void AnswerEveryRequest(HttpResponse response);

 private:
  std::vector<HttpRequest> requests;
  std::deque<Completion> pending;
  std::optional<HttpResponse> standingAnswer;
};

}  // namespace plenora::engine
