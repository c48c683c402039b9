#pragma once
// One asset load. The handle owns the loaded value until its owner releases it through the
// AssetLoader; copies of a handle share the same load.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/assets/AsyncOperationStatus.h"
#include "engine/task/TaskCompletionSource.h"

namespace plenora::engine {

template <class T>
class AssetHandle {
 public:
  using Callback = std::function<void(const AssetHandle&)>;

  AssetHandle() = default;

  // False for a default handle and after the load was released.
  bool IsValid() const { return load && !load->released; }
  bool IsDone() const { return load && load->status != AsyncOperationStatus::None; }
  AsyncOperationStatus Status() const { return load ? load->status : AsyncOperationStatus::Failed; }
  // The loaded value; an empty value unless the load succeeded and is not released.
  const T& Result() const { return IsValid() ? load->value : Empty(); }
  const std::string& Address() const { return load ? load->address : EmptyText(); }
  const std::string& Error() const { return load ? load->error : EmptyText(); }

  // Runs `callback` on the main thread when the load ends (at once when it has ended already).
  // A load released before it ends calls nobody.
  void Completed(Callback callback) const {
    if (!IsValid()) return;
    if (IsDone()) {
      callback(*this);
    } else {
      load->callbacks.push_back(std::move(callback));
    }
  }

  // The end of the load as a task answering this handle; it ends with OperationCanceled when the
  // load is released first.
  Task<AssetHandle> Completion() const {
    TaskCompletionSource<AssetHandle> source;
    if (IsDone()) {
      source.TrySetResult(*this);
    } else {
      Completed([source](const AssetHandle& handle) mutable { source.TrySetResult(handle); });
    }
    return source.GetTask();
  }

  bool operator==(const AssetHandle& other) const { return load == other.load; }

 private:
  friend class AssetLoader;

  struct Load {
    std::string address;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    T value{};
    std::string error;
    bool released = false;
    std::vector<Callback> callbacks;
  };

  explicit AssetHandle(std::shared_ptr<Load> load) : load(std::move(load)) {}

  static const T& Empty() {
    static const T empty{};
    return empty;
  }
  static const std::string& EmptyText() {
    static const std::string empty;
    return empty;
  }

  std::shared_ptr<Load> load;
};

}  // namespace plenora::engine
