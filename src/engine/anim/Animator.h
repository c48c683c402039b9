#pragma once
// Drives a node's visual states by named triggers. SetTrigger("Show") plays the clip declared for
// "Show"; when it ends, its end event ("Animator_OnShown") goes to every IAnimatorEventListener
// component on the node and to every listener added here, in that order.
// A trigger while another clip runs replaces it where it stands (the replaced clip sends no event);
// the same trigger again restarts its clip. Clips keep playing while the node is inactive, so an
// end event always comes for a clip that is not replaced or stopped.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorClip.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace plenora::engine {

class Animator : public Component {
 public:
  // Declares (or redeclares) the clip of `trigger`.
  AnimatorClip& Clip(const std::string& trigger);
  bool HasClip(const std::string& trigger) const { return clips_.find(trigger) != clips_.end(); }
  // Unknown triggers are logged with their name and change nothing.
  void SetTrigger(const std::string& trigger);
  // Stops the running clip (completing it first: values jump to its end and its event is sent).
  void Stop(bool complete = false);
  bool IsPlaying() const;
  // The trigger of the running clip, or empty.
  const std::string& CurrentTrigger() const { return current_; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  // A listener by function; removed again with the id this answers.
  int AddListener(std::function<void(const std::string&)> listener);
  void RemoveListener(int id);
  // A listener by member function, removed again with the same object and function.
  template <class C>
  void AddListener(C* target, void (C::*method)(const std::string&)) {
    listeners_.push_back(Listener{nextId_++, Callback<const std::string&>(target, method)});
  }
  template <class C>
  void RemoveListener(C* target, void (C::*method)(const std::string&)) {
    const Callback<const std::string&> key(target, method);
    std::erase_if(listeners_, [&](const Listener& l) { return l.callback == key; });
  }

 protected:
  void OnDestroy() override;

 private:
  struct Listener {
    int id;
    Callback<const std::string&> callback;
  };
  void Deliver(const std::string& event);

  std::map<std::string, AnimatorClip> clips_;
  std::string current_;
  SequencePtr running_;
  std::vector<Listener> listeners_;
  int nextId_ = 1;
  bool unscaled_ = false;
};

}  // namespace plenora::engine
