#pragma once
#include <string>

namespace plenora::engine {

// The end of an HTTP GET. `error` is empty only when an answer came with a status below 400.
struct HttpResponse {
  long statusCode = 0;  // 0 when no answer came
  std::string body;
  std::string error;
  bool timedOut = false;

  bool IsSuccess() const { return error.empty(); }
  // An answer came, but with an error status.
  bool IsHttpError() const { return statusCode >= 400; }
};

}  // namespace plenora::engine
