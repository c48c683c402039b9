#pragma once
// A line between two vertices. Immutable once made.
//
// The id keeps only the low 8 bits of the smaller index: level files store ids, so the formula
// stays. Two different lines of one vertex can share an id once a picture has more than 256
// vertices (400-44 and 400-300), so lines compare, hash and are found by their unordered pair
// of vertex indices, never by id.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace plenora {

class PuzzleConnection {
 public:
  PuzzleConnection() = default;
  PuzzleConnection(int indexA, int indexB) : indexA_(indexA), indexB_(indexB), id_(GetID(indexA, indexB)) {}
  // As stored in a level file: the id is kept as written.
  PuzzleConnection(int indexA, int indexB, int id) : indexA_(indexA), indexB_(indexB), id_(id) {}

  static int GetID(int indexA, int indexB);

  int IndexA() const { return indexA_; }
  int IndexB() const { return indexB_; }
  int ID() const { return id_; }

  // The unordered pair as one number: the identity of the line.
  std::uint64_t PairKey() const { return PairKey(indexA_, indexB_); }
  static std::uint64_t PairKey(int indexA, int indexB);

  bool IsSame(int indexA, int indexB) const { return PairKey() == PairKey(indexA, indexB); }
  bool IsSame(const PuzzleConnection& other) const { return *this == other; }
  bool ContainsVertex(int index) const { return indexA_ == index || indexB_ == index; }
  int GetOther(int index) const;

  friend bool operator==(const PuzzleConnection& a, const PuzzleConnection& b) { return a.PairKey() == b.PairKey(); }

 private:
  int indexA_ = -1;
  int indexB_ = -1;
  int id_ = -1;
};

}  // namespace plenora

template <>
struct std::hash<plenora::PuzzleConnection> {
  std::size_t operator()(const plenora::PuzzleConnection& c) const { return std::hash<std::uint64_t>{}(c.PairKey()); }
};
