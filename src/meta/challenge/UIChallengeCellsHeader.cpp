/*
 * Fills a month block's title from the month's begin date and loads its icon in the background.
 * One load handle is kept at a time: a new Setup, the end of the load and OnDestroy all release it
 * through ReleaseIcon.
 */
#include "meta/challenge/UIChallengeCellsHeader.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/content/DailyChallenge.h"

namespace plenora {

// Replaces the first occurrence of each placeholder, 3 being its length; an absent one is skipped.
// "{0}/{1}" with month 3 and year 2024 gives "3/2024".
std::string UIChallengeCellsHeader::FormatLabel(const std::string& format, unsigned month, int year) {
  std::string text = format;
  const std::pair<const char*, std::string> values[] = {{"{0}", std::to_string(month)}, {"{1}", std::to_string(year)}};
  for (const auto& [placeholder, value] : values) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, 3, value);
  }
  return text;
}

void UIChallengeCellsHeader::Setup(const DailyChallenge& challenge) {
  const engine::CivilTime begin = engine::ToCivil(challenge.BeginDate());
  if (label) label->SetText(FormatLabel(labelFormat, begin.month, begin.year));
  ReleaseIcon();
  // Until the month has an icon of its own, the template's drawn one stays.
  if (!icon || challenge.MonthIcon().empty()) return;
  iconLoad = engine::Platform::Assets().LoadBytesAsync(challenge.MonthIcon());
  // The load can finish after this header is destroyed; the handle then gives null and the
  // callback stops.
  engine::Handle<UIChallengeCellsHeader> self(this);
  iconLoad.Completed([self](const engine::AssetHandle<std::vector<std::uint8_t>>& load) {
    UIChallengeCellsHeader* header = self.Get();
    if (!header || !header->icon) return;
    if (load.Status() == engine::AsyncOperationStatus::Succeeded) {
      if (auto texture = engine::Texture::FromImageBytes(load.Result(), load.Address())) {
        header->icon->SetTexture(std::move(texture));
        header->icon->SetColor(engine::Color::White());
      }
    } else {
      engine::Log::Warning("[UIChallengeCellsHeader] the month icon " + load.Address() + " did not load");
    }
    header->ReleaseIcon();
  });
}

void UIChallengeCellsHeader::ReleaseIcon() {
  if (iconLoad.IsValid()) engine::Platform::Assets().Release(iconLoad);
  // With the handle emptied, a second call releases nothing.
  iconLoad = {};
}

void UIChallengeCellsHeader::OnDestroy() { ReleaseIcon(); }

}  // namespace plenora
