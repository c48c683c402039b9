/*
 * Completions wait in order of arrival and are answered oldest first, one at a time or by a
 * standing answer that also serves later requests.
 */
#include "engine/platform/http/RecordingHttpClient.h"

#include "engine/task/MainThread.h"

namespace plenora::engine {

void RecordingHttpClient::Get(const HttpRequest& request, Completion onCompleted) {
  requests.push_back(request);
  pending.push_back(std::move(onCompleted));
  // Setting a standing answer emptied the queue, so the request answered here is the one just
  // added.
  if (standingAnswer) TryRespond(*standingAnswer);
}

bool RecordingHttpClient::TryRespond(HttpResponse response) {
  if (pending.empty()) return false;
  Completion onCompleted = std::move(pending.front());
  pending.pop_front();
  MainThread::Post([onCompleted = std::move(onCompleted), response = std::move(response)] {
    onCompleted(response);
  });
  return true;
}

void RecordingHttpClient::AnswerEveryRequest(HttpResponse response) {
  standingAnswer = response;
  while (TryRespond(response)) {
  }
}

}  // namespace plenora::engine
