#pragma once
// How the board shows a segment when it opens: the camera zooms so that the segment's larger
// side fills the board (within [1, maxZoom]); markers keep their size on screen. Two markers
// closer than the game's touch spacing there overlap and cannot be told apart by a finger.
#include <vector>

#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora::levelimport {

// The board's scale in canvas units: preset unit 1 at zoom 1 is half the board's shorter side.
// The gameplay board is the 1080-wide canvas less a margin of 20 on each side.
constexpr double kBoardHalfSize = 520;
constexpr double kMarkerRadius = 30;
// A touch within a marker's radius takes it, so markers this far apart never share a touch.
constexpr double kTouchSpacing = 2 * kMarkerRadius;

// The zoom at which the board frames segment `segment` (PuzzleView's centring animation).
float FramingZoom(const PuzzlePreset& preset, int segment);

struct MarkerOverlap {
  int segment = 0;
  int a = -1;
  int b = -1;
  float distance = 0;  // canvas units between the two centres at the framing zoom
};

// Every pair of vertices of one segment whose markers overlap at that segment's framing zoom.
std::vector<MarkerOverlap> FramingOverlaps(const PuzzlePreset& preset);

}  // namespace plenora::levelimport
