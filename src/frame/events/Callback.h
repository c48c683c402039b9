#pragma once
// The bus's callback: the engine's one callback type (engine/core/Callback.h) of one event. It
// compares equal to another made from the same member function of the same object (or the same
// plain function), so that listeners unsubscribe with what they subscribed. A lambda gets an
// identity of its own and is found again only through a copy of this object.
#include "engine/core/Callback.h"

namespace plenora {

template <class Arg>
using Callback = engine::Callback<const Arg&>;

}  // namespace plenora
