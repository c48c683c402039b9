/*
 * Derives a line's stored id and its unordered identity from its two vertex indices, and finds the
 * opposite end.
 */
#include "puzzle/model/PuzzleConnection.h"

#include <algorithm>

namespace plenora {

int PuzzleConnection::GetID(int indexA, int indexB) {
  const int larger = std::max(indexA, indexB);
  const int smaller = std::min(indexA, indexB);
  // Shifted as unsigned: indices above 32767 wrap into negative ids instead of overflowing.
  return static_cast<int>((static_cast<std::uint32_t>(larger) << 16) | (static_cast<std::uint32_t>(smaller) & 0xFFu));
}

// Both orders give one key: 3-5 and 5-3 yield 5 in the high half and 3 in the low. Casting to 32
// bits first keeps a negative index from spilling over.
std::uint64_t PuzzleConnection::PairKey(int indexA, int indexB) {
  const auto low = static_cast<std::uint32_t>(std::min(indexA, indexB));
  const auto high = static_cast<std::uint32_t>(std::max(indexA, indexB));
  return (static_cast<std::uint64_t>(high) << 32) | low;
}

int PuzzleConnection::GetOther(int index) const {
  if (index == indexA_) return indexB_;
  if (index == indexB_) return indexA_;
  return -1;
}

}  // namespace plenora
