/*
 * Converts presets and level records to the forms kept on disk, and does the reading and writing
 * of files for the import. CompactPresetJson gives a preset's text; AsStored and WritePresetFiles
 * parse that text again with the game's reader, so what is passed on carries the rounded numbers
 * of the file and not the ones first computed. The binary form is made from that parsed preset
 * too. Failures are reported through an `error` string, and nothing is kept between calls.
 */
#include "LevelFiles.h"

#include <filesystem>
#include <cstdio>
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
  // An index outside the vertex list gives the origin instead of reading past the end, so the icon
  // still gets three corners.
  auto at = [&](int index) -> std::array<double, 2> {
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
  // A bare file name has no parent folder and skips this. The overload with an error code reports
  // failure without throwing, and a folder that exists already is no error.
  if (!folder.empty()) std::filesystem::create_directories(folder, code);
  if (code) {
    error = "cannot create folder " + folder.string() + ": " + code.message();
    return false;
  }
  return true;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
  if (!PrepareFolder(path, error)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Buffered text may reach the disk only on closing, so the stream is tested after this; a full
  // disk would otherwise go unnoticed.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

namespace {

// Writes a value without any whitespace, calling itself for nested lists and objects. Only
// floating-point numbers get their own format; strings, integers, booleans and null use the
// library's own text.
void AppendValue(const nlohmann::json& value, std::string& out) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += nlohmann::json(key).dump();
        out += ':';
        AppendValue(item, out);
      }
      out += '}';
      break;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        AppendValue(value[i], out);
      }
      out += ']';
      break;
    }
    case nlohmann::json::value_t::number_float: {
      char text[32];
      // Six significant digits turn 0.123456789 into 0.123457, and 2.0 into a plain 2. The longest
      // results, such as -1.23457e-308, fit well within the 32 characters.
      std::snprintf(text, sizeof text, "%.6g", value.get<double>());
      out += text;
      break;
    }
    default:
      out += value.dump();
  }
}

}  // namespace

std::string CompactPresetJson(const PuzzlePreset& preset) {
  nlohmann::json json = PuzzlePresetReader::ToJson(preset);
  // Keys the reader defaults are left out: the flags the import never sets, and the texture
  // coordinates of a picture drawn in flat colour.
  for (nlohmann::json& triangle : json["triangles"]) {
    for (const char* flag : {"isOpensOnStart", "isOpensAfterNeighbour"}) {
      if (triangle[flag] == false) triangle.erase(flag);
    }
    if (!preset.isRealistic) {
      for (const char* uv : {"uvA", "uvB", "uvC"}) triangle.erase(uv);
    }
  }
  std::string out = "{\n";
  bool first = true;
  for (const auto& [key, value] : json.items()) {
    if (!first) out += ",\n";
    first = false;
    out += nlohmann::json(key).dump() + ": ";
    // The first element decides the layout: a list of objects gets one line for each record, while
    // an empty list or a list of plain values stays on the line of its key.
    if (value.is_array() && !value.empty() && value.front().is_object()) {
      out += "[\n";
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ",\n";
        AppendValue(value[i], out);
      }
      out += "\n]";
    } else {
      AppendValue(value, out);
    }
  }
  out += "\n}\n";
  return out;
}

std::optional<PuzzlePreset> AsStored(const PuzzlePreset& preset, std::string& error) {
  PuzzlePresetReadResult read = PuzzlePresetReader::TryRead(CompactPresetJson(preset));
  if (!read.preset) error = "the written preset does not read back: " + read.error;
  // The preset is a member of a local object, so without the explicit move it would be copied. It
  // is empty when the text did not parse.
  return std::move(read.preset);
}

bool WritePresetFiles(const PuzzlePreset& preset, const std::string& jsonPath, std::string& error) {
  const std::string text = CompactPresetJson(preset);
  // Parsing comes before any writing, so a text the reader refuses leaves the files on disk as
  // they were.
  PuzzlePresetReadResult stored = PuzzlePresetReader::TryRead(text);
  if (!stored.preset) {
    error = "the written preset does not read back: " + stored.error;
    return false;
  }
  if (!WriteTextFile(jsonPath, text, error)) return false;
  const std::string binaryPath = PuzzlePresetBinary::PathBeside(jsonPath);
  // An empty binary path counts as success, with the JSON alone written. When the binary fails,
  // the new JSON is already in place.
  return binaryPath.empty() || WriteBinaryFile(*stored.preset, binaryPath, error);
}

bool WriteBinaryFile(const PuzzlePreset& preset, const std::string& path, std::string& error) {
  const std::vector<std::uint8_t> bytes = PuzzlePresetBinary::Write(preset);
  // The string is built from a range and written in binary mode, so zero bytes and line-feed
  // values come through unchanged.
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
  // An empty file puts only `buffer` in a failed state, not `in`, so it is read as empty text and
  // counts as success.
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  text = buffer.str();
  return true;
}

}  // namespace plenora::levelimport
