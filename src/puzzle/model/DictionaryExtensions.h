#pragma once
#include <iterator>
#include <utility>

#include "engine/random/Random.h"

namespace plenora::DictionaryExtensions {

// A uniformly chosen entry in enumeration order, or an empty (default) entry.
template <class Map>
std::pair<typename Map::key_type, typename Map::mapped_type> RandomEntry(const Map* dictionary) {
  if (!dictionary || dictionary->empty()) return {};
  auto it = dictionary->begin();
  std::advance(it, engine::Random::Range(0, static_cast<int>(dictionary->size())));
  return {it->first, it->second};
}

}  // namespace plenora::DictionaryExtensions
