/*
 * Reads a preset from JSON text and writes it back. TryRead checks the nesting, parses the text,
 * has FromJson build the preset through the small Read and To helpers, and validates the result;
 * Read does the same and logs a failure. A missing or null member leaves the field's default in
 * place, while a value of the wrong type throws with its Path, which TryRead turns into an error
 * text. ToJson uses the same member names as FromJson, so the two must change together.
 */
#include "puzzle/model/preset/PuzzlePresetReader.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "puzzle/model/preset/PuzzlePresetValidator.h"

namespace plenora {

using nlohmann::json;

namespace {

// The JSON parser recurses per nesting level; a preset is at most five levels deep, so anything
// far deeper is refused before it can exhaust the stack.
constexpr int kMaxNesting = 64;

// A scan of the raw text that counts open brackets and leaves everything else about the syntax to
// the parser. Strings are tracked so that a bracket inside one does not count.
bool IsNestingTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // 64 open brackets pass, the 65th is refused.
      if (++depth > kMaxNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Where a value sits in the file ("vertices[3].position.x"). A chain of stack frames, turned into
// text only when a value is refused: building it for every value cost more than the parse.
struct Path {
  // Points at the caller's Path, which must stay alive while this one is used; a Path must
  // therefore not be stored beyond the call it was made for.
  const Path* parent = nullptr;
  const char* key = nullptr;  // member name; nullptr for an array element
  std::size_t index = 0;

  Path Member(const char* name) const { return {this, name, 0}; }
  Path Element(std::size_t i) const { return {this, nullptr, i}; }
  // Builds the text from the root down: "" becomes "vertices", then "vertices[3]", then
  // "vertices[3].position". An empty parent text adds no dot.
  std::string Text() const {
    // The root normally has no key and gives no text; FromJson gives it one when the whole
    // document is refused, so that the message still names something.
    if (!parent) return key ? key : "";
    std::string text = parent->Text();
    if (!key) return text + "[" + std::to_string(index) + "]";
    return text.empty() ? key : text + "." + key;
  }
};

const Path kRoot;

// Throws the library's own exception type, so one catch in TryRead covers both these refusals and
// those raised by the library.
[[noreturn]] void Fail(const Path& path, const char* expected) {
  throw json::type_error::create(302, path.Text() + " must be " + expected, nullptr);
}

// A null value counts as missing, so callers need a single check and the field keeps its default
// in both cases.
const json* Member(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

void RequireObject(const json& value, const Path& path) {
  if (!value.is_object()) Fail(path, "an object");
}

// Numbers are range-checked here: a cast of an out-of-range double is undefined behaviour.
std::int64_t ToInteger(const json& value, const Path& path, std::int64_t min, std::int64_t max) {
  // This test must come first, as is_number_integer is also true for unsigned values. The minimum
  // is not compared here, which relies on callers passing a min of zero or less and a max that is
  // not negative.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(u);
  } else if (value.is_number_integer()) {
    const auto i = value.get<std::int64_t>();
    if (i >= min && i <= max) return i;
  } else if (value.is_number_float()) {
    const double d = value.get<double>();
    // Whole numbers written as decimals are accepted: 3.0 gives 3, while 3.5 falls through to the
    // error below.
    if (std::isfinite(d) && d == std::floor(d) && d >= static_cast<double>(min) && d <= static_cast<double>(max)) {
      return static_cast<std::int64_t>(d);
    }
  } else {
    Fail(path, "a number");
  }
  // Reached when the value is a number but its branch did not return.
  Fail(path, "a whole number in range");
}

int ToInt(const json& value, const Path& path) {
  return static_cast<int>(ToInteger(value, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float ToFloat(const json& value, const Path& path) {
  if (!value.is_number()) Fail(path, "a number");
  const double d = value.get<double>();
  // A number too large for a float becomes infinity with the same sign instead of an error here:
  // 1e39 gives positive infinity.
  if (std::fabs(d) > std::numeric_limits<float>::max()) return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

// The caller sets the default in `field` beforehand; it is overwritten only when the member is
// present and valid. ReadFloat, ReadBool and ReadString follow the same rule.
void ReadInt(const json& object, const char* key, const Path& path, int& field) {
  if (const json* v = Member(object, key)) field = ToInt(*v, path.Member(key));
}
void ReadFloat(const json& object, const char* key, const Path& path, float& field) {
  if (const json* v = Member(object, key)) field = ToFloat(*v, path.Member(key));
}
void ReadBool(const json& object, const char* key, const Path& path, bool& field) {
  if (const json* v = Member(object, key)) {
    if (!v->is_boolean()) Fail(path.Member(key), "true or false");
    field = v->get<bool>();
  }
}
void ReadString(const json& object, const char* key, const Path& path, std::string& field) {
  if (const json* v = Member(object, key)) {
    if (!v->is_string()) Fail(path.Member(key), "a string");
    field = v->get<std::string>();
  }
}

// Calls read(element, path) for each element of the array under `key`; `reserve(n)` first.
template <class F, class R>
void ReadArray(const json& object, const char* key, const Path& path, R reserve, F read) {
  const json* v = Member(object, key);
  // A missing array reads as an empty one, without an error.
  if (!v) return;
  // Kept in a variable because the element paths in the loop point back to it.
  const Path arrayPath = path.Member(key);
  if (!v->is_array()) Fail(arrayPath, "an array");
  reserve(v->size());
  for (std::size_t i = 0; i < v->size(); ++i) read((*v)[i], arrayPath.Element(i));
}

template <class T>
auto ReserveIn(std::vector<T>& target) {
  // Adds to the current size because the read callbacks append. The target is captured by
  // reference and must outlive the returned function.
  return [&target](std::size_t n) { target.reserve(target.size() + n); };
}

void ReadVector2(const json& object, const char* key, const Path& path, Vector2& field) {
  const json* v = Member(object, key);
  if (!v) return;
  const Path p = path.Member(key);
  RequireObject(*v, p);
  ReadFloat(*v, "x", p, field.x);
  ReadFloat(*v, "y", p, field.y);
}

// A component that is absent keeps the value Vector4 starts with, so a partial object is accepted.
Vector4 ToVector4(const json& v, const Path& p) {
  RequireObject(v, p);
  Vector4 out;
  ReadFloat(v, "x", p, out.x);
  ReadFloat(v, "y", p, out.y);
  ReadFloat(v, "z", p, out.z);
  ReadFloat(v, "w", p, out.w);
  return out;
}

PuzzlePresetVertex ToVertex(const json& v, const Path& p) {
  RequireObject(v, p);
  PuzzlePresetVertex vertex;
  ReadInt(v, "index", p, vertex.index);
  ReadVector2(v, "position", p, vertex.position);
  ReadArray(v, "requiredConnections", p, ReserveIn(vertex.requiredConnections), [&](const json& entry, const Path& ep) {
    RequireObject(entry, ep);
    ListIntWrapper list;
    ReadArray(entry, "list", ep, ReserveIn(list.list), [&](const json& n, const Path& np) { list.Add(ToInt(n, np)); });
    // An entry's place in the list is its segment number, so an entry is added even when its list
    // is empty or missing; skipping it would shift the later segments down by one.
    vertex.requiredConnections.push_back(std::move(list));
  });
  return vertex;
}

void ReadCorner(const json& object, const char* key, const Path& path, PuzzleTriangleVertex& corner) {
  const json* v = Member(object, key);
  if (!v) return;
  const Path p = path.Member(key);
  RequireObject(*v, p);
  ReadInt(*v, "index", p, corner.index);
}

PuzzlePresetTriangle ToTriangle(const json& v, const Path& p) {
  RequireObject(v, p);
  PuzzlePresetTriangle t;
  ReadCorner(v, "A", p, t.A);
  ReadCorner(v, "B", p, t.B);
  ReadCorner(v, "C", p, t.C);
  ReadVector2(v, "uvA", p, t.uvA);
  ReadVector2(v, "uvB", p, t.uvB);
  ReadVector2(v, "uvC", p, t.uvC);
  if (const json* c = Member(v, "color")) {
    const Path cp = p.Member("color");
    RequireObject(*c, cp);
    ReadFloat(*c, "r", cp, t.color.r);
    ReadFloat(*c, "g", cp, t.color.g);
    ReadFloat(*c, "b", cp, t.color.b);
    ReadFloat(*c, "a", cp, t.color.a);
  }
  ReadInt(v, "segmentIndex", p, t.segmentIndex);
  ReadBool(v, "isOpensOnStart", p, t.isOpensOnStart);
  ReadBool(v, "isOpensAfterNeighbour", p, t.isOpensAfterNeighbour);
  return t;
}

PuzzleConnection ToConnection(const json& v, const Path& p) {
  RequireObject(v, p);
  int a = -1;
  int b = -1;
  ReadInt(v, "indexA", p, a);
  ReadInt(v, "indexB", p, b);
  // Must follow the reads of both ends: the id is derived from them and stays so unless the file
  // gives its own.
  int id = PuzzleConnection::GetID(a, b);
  ReadInt(v, "id", p, id);
  return PuzzleConnection(a, b, id);
}

// The JSON library turns a braced list of pairs that each start with a string into an object, here
// {"x": ..., "y": ...}; ToJson relies on the same rule.
json Vector2Json(Vector2 v) { return {{"x", v.x}, {"y", v.y}}; }
json Vector4Json(const Vector4& v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }

}  // namespace

// Throws json::type_error at the first value it refuses, naming its path. It checks types and
// number ranges but does not run the validator, which is left to the caller; members it does not
// know are ignored.
PuzzlePreset PuzzlePresetReader::FromJson(const json& root) {
  if (!root.is_object()) Fail(Path{nullptr, "preset"}, "an object");
  PuzzlePreset preset;
  ReadArray(root, "vertices", kRoot, ReserveIn(preset.vertices),
            [&](const json& v, const Path& p) { preset.vertices.push_back(ToVertex(v, p)); });
  ReadArray(root, "triangles", kRoot, ReserveIn(preset.triangles),
            [&](const json& v, const Path& p) { preset.triangles.push_back(ToTriangle(v, p)); });
  ReadArray(root, "connectionsOnAvailable", kRoot, ReserveIn(preset.connectionsOnAvailable),
            [&](const json& v, const Path& p) { preset.connectionsOnAvailable.push_back(ToConnection(v, p)); });
  ReadArray(root, "segmentsBounds", kRoot, ReserveIn(preset.segmentsBounds),
            [&](const json& v, const Path& p) { preset.segmentsBounds.push_back(ToVector4(v, p)); });
  if (const json* v = Member(root, "totalBounds")) preset.totalBounds = ToVector4(*v, kRoot.Member("totalBounds"));
  ReadFloat(root, "maxZoom", kRoot, preset.maxZoom);
  ReadString(root, "texture", kRoot, preset.texture);
  ReadBool(root, "isRealistic", kRoot, preset.isRealistic);
  // Starts from the preset's default so that a missing member keeps it. 0 then gives Mesh and any
  // other whole number SVG.
  int importType = static_cast<int>(preset.importType);
  ReadInt(root, "importType", kRoot, importType);
  preset.importType = importType == 0 ? PuzzleImportType::Mesh : PuzzleImportType::SVG;
  ReadArray(root, "meshesGuids", kRoot, ReserveIn(preset.meshesGuids), [&](const json& v, const Path& p) {
    if (!v.is_string()) Fail(p, "a string");
    preset.meshesGuids.push_back(v.get<std::string>());
  });
  ReadArray(root, "meshesLocalIDs", kRoot, ReserveIn(preset.meshesLocalIDs), [&](const json& v, const Path& p) {
    preset.meshesLocalIDs.push_back(
        ToInteger(v, p, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
  });
  ReadString(root, "textureGuid", kRoot, preset.textureGuid);
  ReadString(root, "svgGuid", kRoot, preset.svgGuid);
  ReadFloat(root, "accuracyMultiplier", kRoot, preset.accuracyMultiplier);
  return preset;
}

PuzzlePresetReadResult PuzzlePresetReader::TryRead(std::string_view text) {
  PuzzlePresetReadResult result;
  if (IsNestingTooDeep(text)) {
    result.error = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
    return result;
  }
  // The last argument turns exceptions off, so malformed text gives a discarded value that is
  // tested next.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    result.error = "not valid JSON";
    return result;
  }
  try {
    PuzzlePreset preset = FromJson(root);
    if (auto problem = PuzzlePresetValidator::Validate(preset)) {
      result.error = *problem;
      return result;
    }
    result.preset = std::move(preset);
  } catch (const json::exception& e) {
    const std::string what = e.what();  // "[json.exception.type_error.302] reason"
    // Drops the library's prefix up to the first "] ". For "[json.exception.type_error.302]
    // vertices[3].index must be a number" the rest starts at "vertices", and the later "[3]" is
    // not affected.
    const auto end = what.find("] ");
    result.error = end == std::string::npos ? what : what.substr(end + 2);
  } catch (const std::bad_alloc&) {
    result.error = "too large to read";
  }
  return result;
}

std::optional<PuzzlePreset> PuzzlePresetReader::Read(std::string_view text, std::string_view source) {
  auto result = TryRead(text);
  if (!result.preset) engine::Log::Error("[PuzzlePreset] Cannot read '" + std::string(source) + "': " + result.error);
  // The preset is moved out of the result, so a large picture is not copied; it is empty when
  // reading failed.
  return std::move(result.preset);
}

// Writes each member even when it holds its default. The import type goes out as its enum number,
// so those values are part of the file format and must not be renumbered.
json PuzzlePresetReader::ToJson(const PuzzlePreset& preset) {
  json vertices = json::array();
  for (const auto& v : preset.vertices) {
    json required = json::array();
    // An empty list is written too, which keeps each entry at the place of its segment.
    for (const auto& entry : v.requiredConnections) required.push_back({{"list", entry.list}});
    vertices.push_back({{"index", v.index}, {"position", Vector2Json(v.position)}, {"requiredConnections", required}});
  }
  json triangles = json::array();
  for (const auto& t : preset.triangles) {
    triangles.push_back({{"A", {{"index", t.A.index}}},
                         {"B", {{"index", t.B.index}}},
                         {"C", {{"index", t.C.index}}},
                         {"uvA", Vector2Json(t.uvA)},
                         {"uvB", Vector2Json(t.uvB)},
                         {"uvC", Vector2Json(t.uvC)},
                         {"color", {{"r", t.color.r}, {"g", t.color.g}, {"b", t.color.b}, {"a", t.color.a}}},
                         {"segmentIndex", t.segmentIndex},
                         {"isOpensOnStart", t.isOpensOnStart},
                         {"isOpensAfterNeighbour", t.isOpensAfterNeighbour}});
  }
  json automatic = json::array();
  for (const auto& c : preset.connectionsOnAvailable) {
    automatic.push_back({{"indexA", c.IndexA()}, {"indexB", c.IndexB()}, {"id", c.ID()}});
  }
  json bounds = json::array();
  for (const auto& b : preset.segmentsBounds) bounds.push_back(Vector4Json(b));
  return {{"vertices", vertices},
          {"triangles", triangles},
          {"connectionsOnAvailable", automatic},
          {"segmentsBounds", bounds},
          {"totalBounds", Vector4Json(preset.totalBounds)},
          {"maxZoom", preset.maxZoom},
          {"texture", preset.texture},
          {"isRealistic", preset.isRealistic},
          {"importType", static_cast<int>(preset.importType)},
          {"meshesGuids", preset.meshesGuids},
          {"meshesLocalIDs", preset.meshesLocalIDs},
          {"textureGuid", preset.textureGuid},
          {"svgGuid", preset.svgGuid},
          {"accuracyMultiplier", preset.accuracyMultiplier}};
}

// Indents by one space per level. The library throws on a string that is not valid UTF-8, and
// writes an infinite or NaN number as null, which reads back as a missing member.
std::string PuzzlePresetReader::Write(const PuzzlePreset& preset) { return ToJson(preset).dump(1); }

}  // namespace plenora
