#pragma once
// One month of the calendar in the scroll list: its header and a grid of day cells, newest
// first. When tomorrow's countdown runs out, the next day is added on top.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "meta/collection/LevelsBlockView.h"

namespace plenora {

namespace engine {
class Node;
}

class UIChallengeCell;
class UIChallengeCellsHeader;
struct DailyChallenge;

class UIChallengeCells : public engine::Component {
 public:
  UIChallengeCellsHeader* header = nullptr;
  std::string cellTemplate;
  engine::Node* contentRect = nullptr;  // where the cells go
  LevelsGrid grid;
  std::map<int, UIChallengeCell*> generatedCellsDictionary;  // 0-based level index -> cell
  // The block grew (a day was added): its height changed.
  std::function<void()> OnCellsChanged;

  const DailyChallenge* Challenge() const { return challenge; }
  static float HeightFor(const LevelsGrid& grid, int cells);

  void Initialize(const DailyChallenge& challenge);
  UIChallengeCell* CreateCell(int index, bool isAsFirstSibling);
  void UpdateNextCell(int day);
  void Clear();

 private:
  void LayOut();
  const DailyChallenge* challenge = nullptr;
};

}  // namespace plenora
