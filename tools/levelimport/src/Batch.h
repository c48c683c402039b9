#pragma once
// One level made from start to end (import, check, files), and the manifest that lists many:
// a JSON array of entries, picture paths relative to the assets folder.
//   {"art": "art/fox.svg", "id": "fox", "name": "狐狸", "triangles": 40, "block": "4"}
//   {"art": "art/snow.svg", "id": "snow", "name": "雪", "triangles": 200, "month": "2027-01", "day": 5}
// Optional: "segments", "colours", "hint", "seed"; for map levels "type", "countKeys", "isHaveGift".
#include <optional>
#include <string>
#include <vector>

#include "LevelCheck.h"
#include "LevelImport.h"
#include "Registry.h"

namespace plenora::levelimport {

struct LevelJob {
  ImportOptions options;
  LevelOutputs outputs;
};

struct JobOutcome {
  bool passed = false;
  std::string error;             // why it failed
  std::vector<std::string> warnings;
  int triangles = 0;
  int vertices = 0;
  int segments = 0;
  int lines = 0;
  float maxZoom = 1;
  double seconds = 0;
  ImportStats stats;
  std::optional<PuzzlePreset> preset;  // what was made, passed or not
};

// Picks what the designer left to the picture: flat fills for SVG art, the mean for photos;
// shapes for small flat levels; vertices spread more evenly as levels grow.
void SettleModes(ImportOptions& options, bool colouringGiven, bool shapesGiven, bool flatSpacingGiven);

// Imports, checks and writes one level; writes nothing when the import or its check fails.
JobOutcome RunJob(const LevelJob& job);

// The summary line of a job: triangles, segments, lines, time and the check's answer.
std::string SummaryLine(const std::string& name, const JobOutcome& outcome);

struct ManifestEntry {
  LevelJob job;
  Registration registration;
  std::string error;  // the entry cannot be imported
};

// Reads the manifest: fails as a whole (and fills `error`) only when it is not a JSON array;
// a bad entry gets its own error and the others stay importable.
bool ReadManifest(const std::string& path, const std::string& assets, std::vector<ManifestEntry>& entries,
                  std::string& error);

}  // namespace plenora::levelimport
