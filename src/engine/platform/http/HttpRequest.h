#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace plenora::engine {

// An HTTP GET: the address, the time-out of the whole download and the largest answer taken,
// counted after decompression (0: no limit). A longer answer is refused while it arrives.
struct HttpRequest {
  std::string url;
  std::chrono::milliseconds timeout{60000};
  std::size_t maxBodyBytes = 0;
};

}  // namespace plenora::engine
