/*
 * Assigns each triangle of a mesh to a numbered segment. SegmentMesh runs the steps in a fixed
 * order: link triangles that share a side, grow and balance regions over those links, merge the
 * small ones, put the regions in opening order, then move triangles to the segment where their
 * last side is first needed. The steps hand each other one int per triangle, indexed like
 * mesh.triangles. Region numbers are mere labels until the opening order is applied; Settle
 * compares them as times, so it has to come last.
 */
#include "Segmenting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <utility>

namespace plenora::levelimport {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Entry t of both vectors belongs to triangle t of the mesh, and links are stored in both
// directions.
struct Graph {
  std::vector<Point> centroids;
  std::vector<std::vector<int>> neighbours;  // triangles sharing an edge
};

Graph BuildGraph(const Mesh& mesh) {
  Graph graph;
  const size_t count = mesh.triangles.size();
  graph.centroids.resize(count);
  graph.neighbours.resize(count);
  std::map<std::pair<int, int>, int> firstOwner;
  for (size_t t = 0; t < count; ++t) {
    const auto& c = mesh.triangles[t].corners;
    const Point &a = mesh.points[c[0]], &b = mesh.points[c[1]], &d = mesh.points[c[2]];
    graph.centroids[t] = {(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3};
    for (int e = 0; e < 3; ++e) {
      // Sorting the two corners makes side 5-2 of one triangle and side 2-5 of its neighbour the
      // same key, so winding does not matter.
      const auto key = std::minmax(c[e], c[(e + 1) % 3]);
      auto [it, inserted] = firstOwner.emplace(key, static_cast<int>(t));
      if (!inserted) {
        graph.neighbours[t].push_back(it->second);
        graph.neighbours[it->second].push_back(static_cast<int>(t));
      }
    }
  }
  return graph;
}

// Multi-source growth along shared edges; region r's distances count `weights[r]` times, so an
// overfull region grows slower.
std::vector<int> Grow(const Graph& graph, const std::vector<int>& seeds,
                      const std::vector<double>& weights) {
  // -1 means not claimed yet; it remains on triangles that no seed can reach, so each island needs
  // a seed.
  std::vector<int> region(graph.centroids.size(), -1);
  std::vector<double> best(graph.centroids.size(), kInfinity);
  using Entry = std::tuple<double, int, int>;  // cost, triangle, region
  // A min-heap: the cheapest entry comes out first, and equal costs fall back to the lower
  // triangle and then the lower region, which keeps the result repeatable.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  for (size_t r = 0; r < seeds.size(); ++r) {
    best[seeds[r]] = 0;
    queue.emplace(0.0, seeds[r], static_cast<int>(r));
  }
  while (!queue.empty()) {
    const auto [cost, t, r] = queue.top();
    queue.pop();
    // A triangle is queued again whenever a cheaper way to it turns up; the first entry popped is
    // the cheapest, and the later ones are stale.
    if (region[t] >= 0) continue;
    region[t] = r;
    for (int n : graph.neighbours[t]) {
      if (region[n] >= 0) continue;
      // With weight 2, a step between centroids 3 apart costs 6, so a region of weight 1 covers
      // twice the distance for the same cost.
      const double next = cost + weights[r] * Distance(graph.centroids[t], graph.centroids[n]);
      if (next < best[n]) {
        best[n] = next;
        queue.emplace(next, n, r);
      }
    }
  }
  return region;
}

// The list must not be empty; on a tie the triangle listed first wins.
int NearestTriangle(const Graph& graph, const Point& p, const std::vector<int>& among) {
  int nearest = among.front();
  for (int t : among) {
    if (Distance(graph.centroids[t], p) < Distance(graph.centroids[nearest], p)) nearest = t;
  }
  return nearest;
}

// Each centroid counts the same whatever the triangle's area. The list must not be empty, as its
// size is the divisor. The middle of a bent region can lie outside it, which is why seeds are
// snapped to a member with NearestTriangle.
Point Mean(const Graph& graph, const std::vector<int>& triangles) {
  Point sum;
  for (int t : triangles) {
    sum.x += graph.centroids[t].x;
    sum.y += graph.centroids[t].y;
  }
  return {sum.x / triangles.size(), sum.y / triangles.size()};
}

// A region without triangles gets an empty list, so region numbers stay valid as indexes.
std::vector<std::vector<int>> Members(const std::vector<int>& region, int regions) {
  std::vector<std::vector<int>> members(regions);
  for (size_t t = 0; t < region.size(); ++t) {
    if (region[t] >= 0) members[region[t]].push_back(static_cast<int>(t));
  }
  return members;
}

// Growth along triangles leaves teeth on the borders between regions: a triangle whose
// neighbours mostly lie in one other region joins it.
void SmoothBorders(const Graph& graph, std::vector<int>& region) {
  constexpr int kPasses = 2;
  for (int pass = 0; pass < kPasses; ++pass) {
    // Changes apply at once, so later triangles in the same pass already see them.
    for (size_t t = 0; t < region.size(); ++t) {
      std::map<int, int> around;
      for (int n : graph.neighbours[t]) {
        if (region[n] != region[t]) ++around[region[n]];
      }
      for (const auto& [other, count] : around) {
        // Where a side joins at most two triangles, a triangle has at most three neighbours. Two
        // in another region leave at most one in its own, so moving it cannot split the region it
        // leaves.
        if (count >= 2) region[t] = other;
      }
    }
  }
}

// The islands of the mesh: groups of triangles joined by shared sides.
std::vector<std::vector<int>> Islands(const Graph& graph) {
  std::vector<std::vector<int>> islands;
  std::vector<bool> seen(graph.centroids.size(), false);
  for (size_t t = 0; t < seen.size(); ++t) {
    if (seen[t]) continue;
    std::vector<int> island{static_cast<int>(t)};
    seen[t] = true;
    // The list doubles as the queue of the search. It grows while it is walked, so the loop goes
    // by index; push_back would invalidate iterators.
    for (size_t i = 0; i < island.size(); ++i) {
      for (int n : graph.neighbours[island[i]]) {
        if (!seen[n]) {
          seen[n] = true;
          island.push_back(n);
        }
      }
    }
    islands.push_back(std::move(island));
  }
  return islands;
}

// Each island gets seeds for its share of segments, spread by farthest-point picking from its
// middle; then a few rounds move each seed to its region's middle and slow regions that came
// out too large.
std::vector<int> BalancedRegions(const Graph& graph, double target) {
  std::vector<int> seeds;
  for (const std::vector<int>& island : Islands(graph)) {
    // With a target of 12, an island of 30 triangles gets lround(2.5) = 3 seeds, and one of 5
    // rounds to 0 but still gets 1.
    const int wanted = std::max(1, static_cast<int>(std::lround(island.size() / target)));
    const size_t first = seeds.size();
    seeds.push_back(NearestTriangle(graph, Mean(graph, island), island));
    std::vector<double> nearestSeed(island.size(), kInfinity);
    while (static_cast<int>(seeds.size() - first) < wanted) {
      int farthest = -1;
      for (size_t i = 0; i < island.size(); ++i) {
        // Only the newest seed can shorten a distance, so comparing with that one is enough.
        nearestSeed[i] = std::min(nearestSeed[i], Distance(graph.centroids[island[i]], graph.centroids[seeds.back()]));
        if (nearestSeed[i] > 0 && (farthest < 0 || nearestSeed[i] > nearestSeed[farthest])) farthest = static_cast<int>(i);
      }
      // No centroid is left that differs from all the seeds, so the island gets fewer seeds than
      // wanted.
      if (farthest < 0) break;
      seeds.push_back(island[farthest]);
    }
  }
  std::vector<double> weights(seeds.size(), 1.0);
  std::vector<int> region = Grow(graph, seeds, weights);
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    const auto members = Members(region, static_cast<int>(seeds.size()));
    for (size_t r = 0; r < seeds.size(); ++r) {
      if (members[r].empty()) continue;
      seeds[r] = NearestTriangle(graph, Mean(graph, members[r]), members[r]);
      const double fill = static_cast<double>(members[r].size()) / target;
      // The square root damps the correction: at a target of 12, a region of 27 has fill 2.25 and
      // its weight grows 1.5 times, while one of 3 has its weight halved. Weights build up over
      // the rounds, and the clamp stops them running away.
      weights[r] = std::clamp(weights[r] * std::sqrt(fill), 0.25, 4.0);
    }
    region = Grow(graph, seeds, weights);
  }
  // Smoothing waits for the last growth, which would otherwise overwrite it. It can empty a
  // region, and MergeSmall copes with that.
  SmoothBorders(graph, region);
  return region;
}

// Folds regions far below the target into the neighbour they share most edges with (an island
// into the nearest region), smallest first, then numbers the regions 0..n-1.
std::vector<int> MergeSmall(const Graph& graph, std::vector<int> region, double target) {
  // A target of 12 gives a minimum of 4, so regions of up to 3 triangles are folded. Below a
  // target of 6 the minimum is 1 and nothing is.
  const int minimum = std::max(1, static_cast<int>(target / 3));
  while (true) {
    int regions = 0;
    for (int r : region) regions = std::max(regions, r + 1);
    const auto members = Members(region, regions);
    int live = 0, smallest = -1;
    for (int r = 0; r < regions; ++r) {
      if (members[r].empty()) continue;
      ++live;
      if (smallest < 0 || members[r].size() < members[smallest].size()) smallest = r;
    }
    // Each further round empties one live region, so the loop ends.
    if (live <= 1 || static_cast<int>(members[smallest].size()) >= minimum) break;
    std::map<int, int> shared;
    for (int t : members[smallest]) {
      for (int n : graph.neighbours[t]) {
        if (region[n] != smallest) ++shared[region[n]];
      }
    }
    int into = -1;
    if (!shared.empty()) {
      into = std::max_element(shared.begin(), shared.end(),
                              [](auto& a, auto& b) { return a.second < b.second; })->first;
    } else {
      // No neighbour lies outside this region, so it fills its island; the region owning the
      // centroid nearest to its middle takes it in, and that region is then no longer joined by
      // sides.
      const Point middle = Mean(graph, members[smallest]);
      double nearest = kInfinity;
      for (size_t t = 0; t < region.size(); ++t) {
        const double d = Distance(graph.centroids[t], middle);
        if (region[t] != smallest && d < nearest) {
          nearest = d;
          into = region[t];
        }
      }
    }
    for (int t : members[smallest]) region[t] = into;
  }
  std::map<int, int> compact;
  // The size is read before the insertion, so a new region gets the next free number: 7, 7, 2, 5
  // becomes 0, 0, 1, 2.
  for (int& r : region) r = compact.emplace(r, static_cast<int>(compact.size())).first->second;
  return region;
}

// Regions touch when they share a vertex.
std::vector<std::set<int>> Touching(const Mesh& mesh, const std::vector<int>& region, int regions) {
  std::vector<std::set<int>> atVertex(mesh.points.size());
  for (size_t t = 0; t < region.size(); ++t) {
    for (int c : mesh.triangles[t].corners) atVertex[c].insert(region[t]);
  }
  std::vector<std::set<int>> touching(regions);
  for (const auto& here : atVertex) {
    for (int a : here) {
      for (int b : here) {
        if (a != b) touching[a].insert(b);
      }
    }
  }
  return touching;
}

// A triangle whose three sides all belong to earlier segments fills as soon as those are drawn,
// so it really belongs to the latest of them; a segment left without a line of its own would
// open with nothing to draw and stall the level, so empty segments are closed up.
void Settle(const Mesh& mesh, std::vector<int>& segment) {
  std::map<std::pair<int, int>, int> sideSegment;  // a side is required where it is first needed
  for (size_t t = 0; t < segment.size(); ++t) {
    const auto& c = mesh.triangles[t].corners;
    for (int e = 0; e < 3; ++e) {
      auto [it, inserted] = sideSegment.emplace(std::minmax(c[e], c[(e + 1) % 3]), segment[t]);
      // Keeps the earliest segment among the triangles on this side.
      if (!inserted) it->second = std::min(it->second, segment[t]);
    }
  }
  // The latest of the three sides decides, so a triangle can only move to an earlier segment: one
  // in 4 with sides first needed in 1, 2 and 2 goes to 2. The triangle that set a side's minimum
  // stays where it is, so sideSegment remains right and one pass is enough.
  for (size_t t = 0; t < segment.size(); ++t) {
    const auto& c = mesh.triangles[t].corners;
    int fills = 0;
    for (int e = 0; e < 3; ++e) fills = std::max(fills, sideSegment[std::minmax(c[e], c[(e + 1) % 3])]);
    segment[t] = fills;
  }
  // The map is sorted, so closing the gaps keeps the opening order: 0, 1, 3 becomes 0, 1, 2.
  std::map<int, int> compact;
  for (int s : segment) compact.emplace(s, 0);
  int next = 0;
  for (auto& [s, renumbered] : compact) renumbered = next++;
  for (int& s : segment) s = compact[s];
}

}  // namespace

std::vector<int> SegmentMesh(const Mesh& mesh, double trianglesPerSegment) {
  const int count = static_cast<int>(mesh.triangles.size());
  if (count == 0) return {};
  // At least 1, as the target is used as a divisor.
  const double target = std::max(1.0, trianglesPerSegment);
  const Graph graph = BuildGraph(mesh);
  const std::vector<int> region = MergeSmall(graph, BalancedRegions(graph, target), target);

  int regions = 0;
  for (int r : region) regions = std::max(regions, r + 1);
  const auto members = Members(region, regions);
  std::vector<Point> middles(regions);
  std::vector<int> all(count);
  for (int t = 0; t < count; ++t) all[t] = t;
  // MergeSmall numbers regions without gaps, so no member list is empty here.
  for (int r = 0; r < regions; ++r) middles[r] = Mean(graph, members[r]);
  const auto touching = Touching(mesh, region, regions);

  std::vector<int> order(regions, -1);
  std::vector<char> isOpen(regions, 0);
  const Point centre = Mean(graph, all);
  int last = 0;
  for (int r = 1; r < regions; ++r) {
    if (Distance(middles[r], centre) < Distance(middles[last], centre)) last = r;
  }
  for (int opened = 0; opened < regions; ++opened) {
    if (opened > 0) {
      int next = -1;
      bool nextTouches = false;
      for (int r = 0; r < regions; ++r) {
        if (isOpen[r]) continue;
        bool touches = false;
        for (int o : touching[r]) touches |= isOpen[o] != 0;
        const bool closer = next < 0 || Distance(middles[r], middles[last]) < Distance(middles[next], middles[last]);
        // A region touching the open part beats one that does not, whatever the distance; between
        // equals, the one closer to the region opened last wins. The first closed region is always
        // accepted, so next is set.
        if ((touches && !nextTouches) || (touches == nextTouches && closer)) {
          next = r;
          nextTouches = touches;
        }
      }
      last = next;
    }
    isOpen[last] = 1;
    order[last] = opened;
  }
  std::vector<int> segments(count);
  // From here the numbers are opening positions, which Settle relies on.
  for (int t = 0; t < count; ++t) segments[t] = order[region[t]];
  Settle(mesh, segments);
  return segments;
}

}  // namespace plenora::levelimport
