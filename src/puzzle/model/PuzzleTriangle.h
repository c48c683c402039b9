/*
 * Pairs a triangle's fixed preset data with its one changing fact, whether it is completed.
 * Corners, colour and opening rules are read through the preset pointer, and the edge tests all
 * compare vertex indices without regard to direction. The neighbour test is built on those edge
 * tests.
 */
#pragma once
#include "puzzle/model/PuzzleConnection.h"
#include "puzzle/model/preset/PuzzlePresetTriangle.h"

namespace plenora {

class PuzzleVertex;

// The live state of one triangle: once completed it stays completed.
class PuzzleTriangle {
 public:
  // Keeps only a pointer, so the preset must outlive this object and stay where it is in memory.
  PuzzleTriangle(const PuzzlePresetTriangle& presetTriangle, int index) : preset_(&presetTriangle), index_(index) {}

  const PuzzlePresetTriangle& PresetTriangle() const { return *preset_; }
  int Index() const { return index_; }
  bool IsCompleted() const { return isCompleted_; }
  void MarkCompleted() { isCompleted_ = true; }

  int A() const { return preset_->A.index; }
  int B() const { return preset_->B.index; }
  int C() const { return preset_->C.index; }
  Vector2 uvA() const { return preset_->uvA; }
  Vector2 uvB() const { return preset_->uvB; }
  Vector2 uvC() const { return preset_->uvC; }
  PuzzleColor Color() const { return preset_->color; }
  int Segment() const { return preset_->segmentIndex; }
  bool IsOpensOnStart() const { return preset_->isOpensOnStart; }
  bool IsOpensAfterNeighbour() const { return preset_->isOpensAfterNeighbour; }

  bool ContainsVertex(int index) const { return preset_->ContainsVertex(index); }
  bool ContainsVertex(const PuzzleVertex& vertex) const;
  bool ContainsConnection(int indexA, int indexB) const {
    return AreEdgesSame(A(), B(), indexA, indexB) || AreEdgesSame(B(), C(), indexA, indexB) ||
           AreEdgesSame(C(), A(), indexA, indexB);
  }
  bool ContainsConnection(const PuzzleVertex& a, const PuzzleVertex& b) const;
  // By stored id, as views name their lines; ambiguous past 256 vertices (see PuzzleConnection).
  bool ContainsConnection(int connectionID) const {
    return connectionID == PuzzleConnection::GetID(A(), B()) || connectionID == PuzzleConnection::GetID(B(), C()) ||
           connectionID == PuzzleConnection::GetID(C(), A());
  }
  // Direction is ignored: 2-5 and 5-2 are the same edge.
  static bool AreEdgesSame(int a1, int b1, int a2, int b2) { return (a1 == a2 && b1 == b2) || (a1 == b2 && b1 == a2); }
  // Shares an edge (both ends) with `other`.
  bool IsNeighbour(const PuzzleTriangle& other) const {
    // Triangles 1-2-3 and 2-3-4 share the edge 2-3 and are neighbours; 1-2-3 and 3-4-5 meet only
    // at corner 3 and are not. A triangle passes this test against itself, so callers have to
    // exclude that case.
    return ContainsConnection(other.A(), other.B()) || ContainsConnection(other.B(), other.C()) ||
           ContainsConnection(other.C(), other.A());
  }

 private:
  const PuzzlePresetTriangle* preset_;
  int index_;
  bool isCompleted_ = false;
};

}  // namespace plenora
