/*
 * Converts level data for output and moves it to and from disk. Both preset forms are written
 * through WriteTextFile, which has PrepareFolder create the parent folder first; the compact form
 * travels as a string of raw bytes. The file functions report failure by answering false with a
 * message in error.
 */
#include "LevelFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace plenora::levelimport {

nlohmann::json LevelPresetJson(const LevelPreset& level) {
  return {{"displayedName", level.displayedName}, {"id", level.id},
          {"hintText", level.hintText},           {"puzzleReference", level.puzzleReference},
          {"iconReference", level.iconReference}, {"modelReference", level.modelReference},
          {"isRealistic", level.isRealistic}};
}

std::vector<IconTriangle> IconTrianglesOf(const PuzzlePreset& preset) {
  std::vector<IconTriangle> triangles;
  auto at = [&](int index) -> std::array<double, 2> {
    // An index outside the vertex list gives the point 0, 0 instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(preset.vertices.size())) return {0, 0};
    const Vector2 p = preset.vertices[index].position;
    return {p.x, p.y};
  };
  for (const auto& t : preset.triangles) {
    triangles.push_back({{at(t.A.index), at(t.B.index), at(t.C.index)},
                         {t.color.r, t.color.g, t.color.b, t.color.a}});
  }
  return triangles;
}

bool PrepareFolder(const std::string& path, std::string& error) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code code;
  // A bare file name such as preset.json has no parent folder, so there is nothing to create. The
  // error code overload reports failure without throwing, and a folder that already exists is no
  // error.
  if (!folder.empty()) std::filesystem::create_directories(folder, code);
  if (code) {
    error = "cannot create folder " + folder.string() + ": " + code.message();
    return false;
  }
  return true;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
  if (!PrepareFolder(path, error)) return false;
  // Binary mode keeps every byte as it is; WriteBinaryFile depends on that, since line end
  // translation would damage its data.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write that fails only at that point still shows in the
  // stream's state.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WritePresetFiles(const PuzzlePreset& preset, const std::string& jsonPath, std::string& error) {
  if (!WriteTextFile(jsonPath, PuzzlePresetReader::Write(preset), error)) return false;
  const std::string binaryPath = PuzzlePresetBinary::PathBeside(jsonPath);
  // An empty path means there is no compact form to write, which counts as success.
  return binaryPath.empty() || WriteBinaryFile(preset, binaryPath, error);
}

bool WriteBinaryFile(const PuzzlePreset& preset, const std::string& path, std::string& error) {
  const std::vector<std::uint8_t> bytes = PuzzlePresetBinary::Write(preset);
  return WriteTextFile(path, std::string(bytes.begin(), bytes.end()), error);
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Only the input stream is asked: an empty file sets the fail bit on the buffer, yet it is a
  // valid read that gives empty text.
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  text = buffer.str();
  return true;
}

}  // namespace plenora::levelimport
