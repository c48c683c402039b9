#pragma once

namespace plenora::engine {

// Where an asynchronous load stands: running, then Succeeded or Failed.
enum class AsyncOperationStatus { None, Succeeded, Failed };

}  // namespace plenora::engine
