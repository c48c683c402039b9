#pragma once
// The save file's JSON: keys in the order other builds write them; readers take any order,
// ignore unknown keys and keep the default for missing or null ones.
#include <string>
#include <vector>

#include "progress/Inventory.h"

namespace plenora {

class InventoryJson {
 public:
  static std::string Write(const InventoryRecord& record);
  // Throws SaveDataError naming the key when the text is not a save.
  static void Read(const std::string& text, Inventory& inventory);

  struct Field;  // one stored key and the member behind it

 private:
  static std::vector<Field> Fields(InventoryRecord& record);
};

}  // namespace plenora
