#pragma once
// A month block's title: the month's icon and "month, year".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/assets/AssetHandle.h"

namespace plenora {

namespace engine {
class Image;
class Text;
}  // namespace engine

struct DailyChallenge;

class UIChallengeCellsHeader : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  std::string labelFormat = "{0}/{1}";  // month number, year
  engine::Text* label = nullptr;

  void Setup(const DailyChallenge& challenge);
  static std::string FormatLabel(const std::string& format, unsigned month, int year);

 protected:
  void OnDestroy() override;

 private:
  void ReleaseIcon();
  engine::AssetHandle<std::vector<std::uint8_t>> iconLoad;
};

}  // namespace plenora
