/*
 * Keeps suspended coroutines in three lists, by what they wait for, and resumes the ready ones in
 * one pass per ResumeDue call. Each list is swapped out before it is walked, so code resumed in
 * the walk can add waits without invalidating the iteration. The shared done flag marks entries to
 * skip, so SetClock must run before ResumeDue for delays to see the new time.
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>

#include "engine/task/MainThread.h"

namespace plenora::engine {

TaskScheduler& TaskScheduler::Main() {
  static TaskScheduler scheduler;
  return scheduler;
}

void TaskScheduler::SetClock(double scaledTime, double unscaledTime) {
  scaledNow_ = scaledTime;
  unscaledNow_ = unscaledTime;
}

void TaskScheduler::Resume(Waiter& w) {
  // Set before resuming, because the coroutine may run on to its end inside resume().
  w.done = true;
  w.handle.resume();
}

void TaskScheduler::ResumeDue() {
  MainThread::RunPending();

  List frame;
  frame.swap(nextFrame_);
  for (auto& w : frame) {
    if (!w->done) Resume(*w);
  }

  List delays;
  delays.swap(delays_);
  List due;
  for (auto& w : delays) {
    if (w->done) continue;
    if (Now(w->kind) >= w->due) {
      due.push_back(w);
    } else {
      delays_.push_back(w);  // still waiting; keeps its place ahead of newcomers
    }
  }
  // With the clock at 2.0, a wait due at 1.0 resumes before one due at 1.5 even if added later;
  // equal times keep their order.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
  List started;
  started.swap(delays_);
  for (auto& w : due) {
    // Tested again here, since a coroutine resumed earlier in this loop may have ended this wait.
    if (!w->done) Resume(*w);
  }
  // Waits that began while resuming go after the ones that were already waiting.
  started.insert(started.end(), delays_.begin(), delays_.end());
  delays_.swap(started);

  List conditions;
  conditions.swap(conditions_);
  List still;
  for (auto& w : conditions) {
    if (w->done) continue;
    bool ready = false;
    try {
      ready = w->condition();
    } catch (...) {
      // A throwing condition counts as ready, so its waiter wakes with the error stored instead of
      // being polled again.
      w->error = std::current_exception();
      ready = true;
    }
    if (ready) {
      Resume(*w);
    } else {
      still.push_back(w);
    }
  }
  still.insert(still.end(), conditions_.begin(), conditions_.end());
  conditions_.swap(still);
}

void TaskScheduler::Shutdown() {
  // Destroying a frame can destroy others and start nothing new, but loop to be sure.
  while (!nextFrame_.empty() || !delays_.empty() || !conditions_.empty()) {
    List all;
    for (List* list : {&nextFrame_, &delays_, &conditions_}) {
      all.insert(all.end(), list->begin(), list->end());
      list->clear();
    }
    for (auto& w : all) {
      if (w->done) continue;
      w->done = true;
      w->handle.destroy();
    }
  }
}

std::size_t TaskScheduler::WaitingCount() const {
  std::size_t n = 0;
  for (const List* list : {&nextFrame_, &delays_, &conditions_}) {
    for (const auto& w : *list) n += w->done ? 0 : 1;
  }
  return n;
}

}  // namespace plenora::engine
