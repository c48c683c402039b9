/*
 * Runs each GET as a blocking libcurl transfer on its own thread and posts the outcome to the main
 * thread. Get first joins the workers whose finished flag is set, then starts the new one; the
 * destructor raises the shared stop flag and joins the rest. Curl sees that flag through its
 * progress callback, and a download aborted this way posts nothing. The worker list has no lock,
 * so Get must not be called from two threads at once.
 */
#include "engine/platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "engine/platform/AppVersion.h"
#include "engine/task/MainThread.h"

namespace plenora::engine {
namespace {

struct Body {
  std::string text;
  std::size_t limit = 0;  // 0: none
  bool tooLarge = false;
};

// Receives the answer as decoded, so a small compressed answer that unpacks past the limit
// ends here without ever being held whole.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto& body = *static_cast<Body*>(target);
  const std::size_t bytes = size * count;
  // The subtraction cannot wrap, because the text never grows past the limit. With a limit of 100
  // and 90 bytes held, a chunk of 10 is taken and one of 11 ends the transfer.
  if (body.limit != 0 && bytes > body.limit - body.text.size()) {
    body.tooLarge = true;
    return 0;  // curl aborts the transfer
  }
  body.text.append(data, bytes);
  return bytes;
}

// Curl calls this repeatedly during a transfer, also while no data arrives; a nonzero answer makes
// it end with CURLE_ABORTED_BY_CALLBACK.
int CheckStop(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

// Answers false when the download was aborted because the client is going away.
bool Download(const HttpRequest& request, std::atomic<bool>& stopping, HttpResponse& response) {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "cannot start a download";
    return true;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  const std::string agent = "Plenora/" + std::string(AppVersion());
  const long timeoutMs = static_cast<long>(request.timeout.count());
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps curl from using signals for its time-outs, which does not go together with transfers on
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  Body body{{}, request.maxBodyBytes};
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  if (request.maxBodyBytes != 0) {
    // An announced length past the limit is refused before anything is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  }
  // Progress reporting is off by default, and CheckStop would not be called without this.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckStop);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);

  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
  curl_easy_cleanup(curl);

  // Both conditions count: a transfer that ended just before the flag rose has another code and is
  // still reported.
  if (code == CURLE_ABORTED_BY_CALLBACK && stopping.load()) return false;
  // Tested before the general case: a chunk refused by AppendBody reaches us as a write error,
  // whose text would hide the real reason.
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  } else if (response.statusCode >= 400) {
    response.error = "HTTP " + std::to_string(response.statusCode);
  }
  // The body of an error status such as 404 is kept beside its error, while the partial body of a
  // broken transfer is dropped.
  if (code == CURLE_OK && !body.tooLarge) response.body = std::move(body.text);
  return true;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
  // Curl's global setup has to precede the transfers; call_once keeps it to a single run however
  // many clients are made.
  static std::once_flag started;
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
  // Raised before the joins, which would otherwise wait until each download ended or timed out.
  stopping->store(true);
  for (auto& worker : workers) worker.thread.join();
}

void CurlHttpClient::JoinFinished() {
  std::erase_if(workers, [](Worker& worker) {
    if (!worker.finished->load()) return false;
    // The flag is the last thing the thread sets, so this join hardly waits. It cannot be left
    // out: destroying a thread that is still joinable terminates the program.
    worker.thread.join();
    return true;
  });
}

void CurlHttpClient::Get(const HttpRequest& request, Completion onCompleted) {
  JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // The thread owns copies of the request and shares both flags, so it never touches the client
  // itself. It is mutable so that the completion can be moved into the posted call.
  std::thread thread([request, onCompleted = std::move(onCompleted), stopping = stopping,
                      finished]() mutable {
    HttpResponse response;
    if (Download(request, *stopping, response)) {
      MainThread::Post([onCompleted = std::move(onCompleted), response = std::move(response)] {
        onCompleted(response);
      });
    }
    finished->store(true);
  });
  workers.push_back({std::move(thread), std::move(finished)});
}

}  // namespace plenora::engine
