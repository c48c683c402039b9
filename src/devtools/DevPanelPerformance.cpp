// The Performance tab: frame times (update and draw apart), draw calls, triangles and memory.
#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

#include "devtools/DevPanel.h"
#include "engine/render/Backend.h"

namespace plenora::devtools {
namespace {

// Resident memory of the process in MiB (Linux), 0 where it cannot be read.
double ResidentMiB() {
  // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes come to
  // 100 MiB.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

// Writes into a ring: sample_ is the slot to fill next and goes from 239 back to 0, so once the
// ring is full it also marks the oldest sample.
void DevPanel::Sample() {
  if (!backend_) return;
  const engine::FrameTimings& t = backend_->LastFrameTimings();
  updateMs_[static_cast<std::size_t>(sample_)] = t.updateMs;
  drawMs_[static_cast<std::size_t>(sample_)] = t.drawMs;
  sample_ = (sample_ + 1) % kSamples;
}

void DevPanel::PerformanceTab() {
  if (!backend_) return;
  const engine::FrameTimings& t = backend_->LastFrameTimings();
  // The maximum runs over both series so that the two graphs share one scale and can be compared.
  // With a worst time of 9 ms the top stays at 16.7; a spike of 40 ms raises it to 40 until the
  // ring overwrites that sample.
  const float worst = std::max(*std::max_element(updateMs_.begin(), updateMs_.end()),
                               *std::max_element(drawMs_.begin(), drawMs_.end()));
  const float top = std::max(16.7f, worst);
  const ImVec2 size(ImGui::GetContentRegionAvail().x, 70);
  char overlay[64];
  std::snprintf(overlay, sizeof overlay, "update %.2f ms", t.updateMs);
  // Passing sample_ as the offset starts the plot at the oldest sample, which puts the newest at
  // the right edge.
  ImGui::PlotLines("##update", updateMs_.data(), kSamples, sample_, overlay, 0, top, size);
  std::snprintf(overlay, sizeof overlay, "draw %.2f ms", t.drawMs);
  ImGui::PlotLines("##draw", drawMs_.data(), kSamples, sample_, overlay, 0, top, size);
  ImGui::Text("Draw calls: %d   Triangles: %d", t.drawCalls, t.triangles);
  ImGui::Text("Memory (resident): %.1f MiB", ResidentMiB());
  ImGui::TextDisabled("The graphs' top is %.1f ms (a 60 fps frame is 16.7 ms).", top);
}

}  // namespace plenora::devtools
