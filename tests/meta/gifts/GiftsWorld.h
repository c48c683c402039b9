#pragma once
// The reward pieces' small running game with a gift screen built from its shipped template.
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "meta/ranks/RewardsWorld.h"

namespace plenora::testing {

class GiftsWorld : public RewardsWorld {
 protected:
  // Builds the template asleep, as the screen stack does, and answers its screen component.
  template <class TScreen>
  TScreen* Build(void (*builder)(engine::Node&)) {
    engine::Node* holder = root->CreateChild("Screen");
    holder->SetActive(false);
    builder(*holder);
    holder->SetActive(true);
    return holder->GetComponent<TScreen>();
  }
  static void Press(engine::Button* button) { button->OnClick().Invoke(); }
};

}  // namespace plenora::testing
