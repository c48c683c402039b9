#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "MeshFixtures.h"
#include "Segmenting.h"

namespace plenora::levelimport {
namespace {

using fixtures::AddGrid;
using fixtures::Grid;

int CountOf(const std::vector<int>& segments) {
  return segments.empty() ? 0 : *std::max_element(segments.begin(), segments.end()) + 1;
}

std::pair<int, int> Side(const MeshTriangle& t, int e) {
  return std::minmax(t.corners[e], t.corners[(e + 1) % 3]);
}

// Triangles of one segment reach each other across shared sides.
bool IsConnected(const Mesh& mesh, const std::vector<int>& segments, int segment) {
  std::map<std::pair<int, int>, std::vector<int>> bySide;
  std::vector<int> members;
  for (size_t t = 0; t < segments.size(); ++t) {
    if (segments[t] != segment) continue;
    members.push_back(static_cast<int>(t));
    for (int e = 0; e < 3; ++e) bySide[Side(mesh.triangles[t], e)].push_back(static_cast<int>(t));
  }
  std::set<int> reached{members.front()};
  std::vector<int> todo{members.front()};
  while (!todo.empty()) {
    const int t = todo.back();
    todo.pop_back();
    for (int e = 0; e < 3; ++e) {
      for (int n : bySide[Side(mesh.triangles[t], e)]) {
        if (reached.insert(n).second) todo.push_back(n);
      }
    }
  }
  return reached.size() == members.size();
}

// The rules' view of a segmentation: a side is required in the first segment that has it, and a
// triangle fills in the segment of its last required side.
void ExpectEveryTriangleFillsInItsSegment(const Mesh& mesh, const std::vector<int>& segments) {
  std::map<std::pair<int, int>, int> first;
  for (size_t t = 0; t < segments.size(); ++t) {
    for (int e = 0; e < 3; ++e) {
      auto [it, inserted] = first.emplace(Side(mesh.triangles[t], e), segments[t]);
      if (!inserted) it->second = std::min(it->second, segments[t]);
    }
  }
  std::set<int> withOwnSide;
  for (size_t t = 0; t < segments.size(); ++t) {
    int fills = 0;
    for (int e = 0; e < 3; ++e) fills = std::max(fills, first[Side(mesh.triangles[t], e)]);
    EXPECT_EQ(fills, segments[t]) << "triangle " << t;
  }
  for (const auto& [side, segment] : first) withOwnSide.insert(segment);
  EXPECT_EQ(static_cast<int>(withOwnSide.size()), CountOf(segments)) << "a segment with nothing to draw";
}

TEST(SegmentMesh, MakesConnectedBalancedSegmentsOpeningFromTheMiddleOutwards) {
  const Mesh mesh = Grid(20, 20);  // 800 triangles
  const std::vector<int> segments = SegmentMesh(mesh, 100);
  ASSERT_EQ(segments.size(), mesh.triangles.size());
  const int count = CountOf(segments);
  EXPECT_GE(count, 6);
  EXPECT_LE(count, 10);
  std::vector<int> sizes(count);
  for (int s : segments) ++sizes[s];
  for (int s = 0; s < count; ++s) {
    EXPECT_GE(sizes[s], 40) << "segment " << s;
    EXPECT_LE(sizes[s], 200) << "segment " << s;
    EXPECT_TRUE(IsConnected(mesh, segments, s)) << "segment " << s;
  }
  // The first segment holds the middle of the picture.
  const int middleSquare = (10 * 20 + 10) * 2;
  EXPECT_EQ(segments[middleSquare], 0);
  // Every later segment shares a vertex with one opened before it.
  for (int s = 1; s < count; ++s) {
    std::set<int> mine;
    for (size_t t = 0; t < segments.size(); ++t) {
      if (segments[t] == s) mine.insert(mesh.triangles[t].corners.begin(), mesh.triangles[t].corners.end());
    }
    bool touches = false;
    for (size_t t = 0; t < segments.size() && !touches; ++t) {
      if (segments[t] >= s) continue;
      for (int c : mesh.triangles[t].corners) touches |= mine.count(c) > 0;
    }
    EXPECT_TRUE(touches) << "segment " << s << " jumps away from the open part";
  }
  ExpectEveryTriangleFillsInItsSegment(mesh, segments);
}

TEST(SegmentMesh, SmallPicturesAndTinyIslandsStayInOneSegment) {
  EXPECT_EQ(CountOf(SegmentMesh(Grid(3, 3), 150)), 1);
  Mesh islands = Grid(10, 10);           // 200 triangles
  AddGrid(islands, 1, 1, 10, 200, 200);  // a crumb of 2 far away
  const std::vector<int> segments = SegmentMesh(islands, 100);
  const int count = CountOf(segments);
  EXPECT_EQ(count, 2);
  const int crumb = segments[200];
  EXPECT_EQ(segments[201], crumb);
  int withCrumb = 0;
  for (int s : segments) withCrumb += s == crumb;
  EXPECT_GT(withCrumb, 2) << "the crumb got a segment of its own";
  EXPECT_TRUE(SegmentMesh(Mesh{}, 100).empty());
}

TEST(SegmentMesh, NeverLeavesASegmentWithNothingToDraw) {
  // One triangle per segment on a fan and a grid: inner triangles whose sides all belong to
  // earlier segments must move to where they fill.
  Mesh fan;
  fan.points = {{0, 0}, {10, 0}, {5, 9}, {-5, 9}, {-10, 0}, {-5, -9}, {5, -9}};
  for (int i = 0; i < 6; ++i) fan.triangles.push_back({{0, 1 + i, 1 + (i + 1) % 6}, {}});
  for (const Mesh& mesh : {fan, Grid(6, 6)}) {
    const std::vector<int> segments = SegmentMesh(mesh, 1);
    EXPECT_GT(CountOf(segments), 1);
    ExpectEveryTriangleFillsInItsSegment(mesh, segments);
  }
}

}  // namespace
}  // namespace plenora::levelimport
