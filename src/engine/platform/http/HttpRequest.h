#pragma once
#include <chrono>
#include <string>

namespace plenora::engine {

// An HTTP GET: the address and the time-out of the whole download.
struct HttpRequest {
  std::string url;
  std::chrono::milliseconds timeout{60000};
};

}  // namespace plenora::engine
