#pragma once
// Divides the picture into segments the player opens one after another: compact, connected
// regions of about the same number of triangles, each next one beside what is already open.
#include <vector>

#include "Mesh.h"

namespace plenora::levelimport {

// The segment of every triangle, numbered in opening order (0 opens first). The first segment
// is the one nearest the picture's centre; each next one touches the open part and lies nearest
// to the segment opened before it (a separate island is reached by the nearest jump). Every
// segment has a line of its own to draw, and every triangle is in the segment where its last side
// becomes required (where it fills).
std::vector<int> SegmentMesh(const Mesh& mesh, double trianglesPerSegment);

}  // namespace plenora::levelimport
