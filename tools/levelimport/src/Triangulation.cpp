/*
 * Hands the points to CGAL with their list positions attached as vertex info, then reads that info
 * back from each finite face, so results use the caller's indices.
 */
#include "Triangulation.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <utility>

namespace plenora::levelimport {

namespace {
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, DataStructure>;
}  // namespace

std::vector<std::array<int, 3>> Triangulate(const std::vector<Point>& points) {
  std::vector<std::pair<Kernel::Point_2, int>> input;
  input.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    input.emplace_back(Kernel::Point_2(points[i].x, points[i].y), static_cast<int>(i));
  }
  Delaunay delaunay;
  // The range insert reorders points spatially for speed, so the index must travel with each
  // point.
  delaunay.insert(input.begin(), input.end());
  std::vector<std::array<int, 3>> triangles;
  // number_of_faces counts finite faces only, and is 0 when all points lie on one line.
  triangles.reserve(delaunay.number_of_faces());
  for (auto face = delaunay.finite_faces_begin(); face != delaunay.finite_faces_end(); ++face) {
    triangles.push_back({face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()});
  }
  return triangles;
}

}  // namespace plenora::levelimport
