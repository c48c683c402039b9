// Any bytes as a level's compact picture file: the reader answers a validated preset or a
// reason, never a crash, and what it accepts writes back to the very same bytes. Each input is
// also read with its header's size made to agree, so that cuts and insertions reach the records
// instead of stopping at the size check.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "puzzle/model/preset/PuzzlePresetBinary.h"

namespace {

using namespace plenora;

void ReadBack(std::span<const std::uint8_t> bytes) {
  const auto read = PuzzlePresetBinary::TryRead(bytes);
  if (!read.preset) return;
  const std::vector<std::uint8_t> written = PuzzlePresetBinary::Write(*read.preset);
  if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadBack({data, size});
  if (size < 16) return 0;
  std::vector<std::uint8_t> agreeing(data, data + size);
  for (std::size_t k = 0; k < 8; ++k) agreeing[8 + k] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(size) >> (8 * k));
  ReadBack(agreeing);
  return 0;
}
