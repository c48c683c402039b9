/*
 * Rethrows the stored exception so that catch clauses can sort it by type: cancellation stays
 * silent, anything else is logged with the task's name.
 */
#include "engine/task/FireAndForget.h"

#include "engine/log/Log.h"
#include "engine/task/OperationCanceled.h"

namespace plenora::engine::detail {

void ReportTaskEnd(const std::exception_ptr& error, const std::string& name) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
  } catch (const std::exception& e) {
    Log::Error("Task \"" + name + "\" failed: " + e.what());
  } catch (...) {
    Log::Error("Task \"" + name + "\" failed with an unknown error");
  }
}

}  // namespace plenora::engine::detail
