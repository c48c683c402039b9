#pragma once
// What the puzzle announces on the game bus. Records are made fresh per publication; pointers
// stay valid for as long as the Puzzle lives.
#include "puzzle/geometry/Vector2.h"
#include "puzzle/model/PuzzleConnection.h"

namespace plenora {

class PuzzleVertex;
class PuzzleTriangle;

struct PuzzleVertexAddedEvent {
  PuzzleVertex* Vertex = nullptr;
};

struct PuzzleConnectionAddedEvent {
  PuzzleConnection Connection;
};

struct PuzzleConnectionRemovedEvent {
  PuzzleConnection Connection;
};

struct PuzzleVertexActiveConnectionsRemovedEvent {
  PuzzleVertex* Vertex = nullptr;
};

struct PuzzleTriangleCompleteEvent {
  PuzzleTriangle* Triangle = nullptr;
};

struct PuzzleSegmentCompleteEvent {
  int SegmentIndex = -1;
};

// A box in puzzle space; z of centre and size is always 0.
struct PuzzleSegmentBox {
  Vector2 center;
  Vector2 size;
};

struct PuzzleSegmentOpenedEvent {
  int Index = -1;
  PuzzleSegmentBox Bounds;
};

// The next four carry nothing: their puzzle is the PuzzleController bound in Director.Container.
struct PuzzleCompleteEvent {};
struct PuzzleUndoPerformedEvent {};
struct PuzzleStartedEvent {};
struct PuzzleDestroyedEvent {};

}  // namespace plenora
