#pragma once
// A screen of the loaders stack (curtains and spinners), drawn above every ordinary screen.
#include "frame/ui/UIScreen.h"

namespace plenora {

class UILoader : public UIScreen {};

}  // namespace plenora
