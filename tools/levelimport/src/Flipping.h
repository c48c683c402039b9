#pragma once
// Turns the diagonals of the mesh so that its triangles follow the borders between fills: a
// Delaunay mesh of few points cuts straight across shapes, a turned diagonal often runs along them.
#include "Mesh.h"
#include "Palette.h"
#include "Picture.h"

namespace plenora::levelimport {

// Turns a shared side of two triangles into the other diagonal of their quadrilateral when that
// quadrilateral is convex, neither new triangle has a corner below `minAngleDegrees`, and more of
// the pixels then lie in a triangle of their own fill. Every triangle takes its dominant fill.
// Answers the number of turns.
int FollowFills(Mesh& mesh, const Picture& picture, const Palette& fills, double minAngleDegrees);

}  // namespace plenora::levelimport
