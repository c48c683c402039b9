#pragma once
// The process-wide cancellation source: every delay and wait of the foundation observes its
// token, so that one call can stop them all.
#include "engine/task/Cancellation.h"

namespace plenora {

class AppCancellationTokenSource {
 public:
  static engine::CancellationToken GlobalToken() { return Source().Token(); }
  static engine::CancellationTokenSource& Source() {
    static engine::CancellationTokenSource source;
    return source;
  }
};

}  // namespace plenora
