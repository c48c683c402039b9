/*
 * Turns the vertex overloads into index comparisons, out of line because the header only forward
 * declares PuzzleVertex.
 */
#include "puzzle/model/PuzzleTriangle.h"

#include "puzzle/model/PuzzleVertex.h"

namespace plenora {

bool PuzzleTriangle::ContainsVertex(const PuzzleVertex& vertex) const { return ContainsVertex(vertex.Index()); }

bool PuzzleTriangle::ContainsConnection(const PuzzleVertex& a, const PuzzleVertex& b) const {
  return ContainsConnection(a.Index(), b.Index());
}

}  // namespace plenora
