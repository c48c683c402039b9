#pragma once
// Sheets for looking at levels without playing them: the preview of one import (source, result,
// each segment as the board frames it, a report) and the contact sheet of many levels.
#include <string>
#include <utility>
#include <vector>

#include "Picture.h"
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora::levelimport {

// What a designer wants to know of a level before playing it.
struct LevelReport {
  int triangles = 0;
  int vertices = 0;
  int segments = 0;
  int lines = 0;
  std::vector<int> degrees;  // degrees[d]: vertices with d lines
  int overlaps = 0;          // marker pairs that overlap where their segment is framed
  double minutes = 0;        // estimated play time
};

LevelReport ReportOf(const PuzzlePreset& preset);

// Source, triangulated picture, the report, then one tile per segment framed at its zoom with its
// markers (overlapping ones in red).
bool WritePreview(const Picture& source, const PuzzlePreset& preset, const std::string& title,
                  const std::string& path, std::string& error);

// A grid of pictures, each titled with its name and triangle count.
bool WriteContactSheet(const std::vector<std::pair<std::string, PuzzlePreset>>& levels, const std::string& path,
                       std::string& error);

// Frees the caches the sheets' text leaves in cairo and fontconfig, so that a leak checker sees
// only the tool's own memory. Call it once the process has drawn its last sheet.
void ReleaseTextCaches();

}  // namespace plenora::levelimport
