/*
 * Turns a PuzzlePreset into the binary picture format and back. Write appends the fields in order
 * to a Writer and then patches the total size into the header; Decode takes the same fields in the
 * same order through a Reader, so a change to one side needs the same change to the other. Bad
 * data makes the Reader throw Malformed, which TryRead turns into an error text, and a decoded
 * preset must also pass PuzzlePresetValidator before it is handed out.
 */
#include "puzzle/model/preset/PuzzlePresetBinary.h"

#include <bit>
#include <cstring>
#include <new>

#include "engine/log/Log.h"
#include "puzzle/model/preset/PuzzlePresetValidator.h"

namespace plenora {
namespace {

// 4 bytes of magic, 4 of version and 8 of file size.
constexpr std::size_t kHeaderSize = 16;

class Writer {
 public:
  void U8(std::uint8_t v) { bytes.push_back(v); }
  void U32(std::uint32_t v) {
    // Shifting puts the low byte first whatever the byte order of the machine: 0x01020304 is
    // stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  void U64(std::uint64_t v) {
    for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
  void Count(std::size_t n) { U32(static_cast<std::uint32_t>(n)); }
  void Str(const std::string& s) {
    Count(s.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  void Vec2(Vector2 v) {
    F32(v.x);
    F32(v.y);
  }
  void Vec4(const Vector4& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
    F32(v.w);
  }

  std::vector<std::uint8_t> bytes;
};

// Carries a decoding failure from any depth up to TryRead, which keeps the reason as the result's
// error.
struct Malformed {
  std::string reason;
};

// A cursor over borrowed bytes: the span is not copied, so the data must outlive the reader. `at`
// moves only in Take, after the bounds check, so it never passes the end and Left() cannot wrap
// below zero.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

  std::size_t Left() const { return bytes.size() - at; }
  void Section(const char* name) { section = name; }

  std::uint8_t U8() { return Take(1)[0]; }
  std::uint32_t U32() {
    const std::uint8_t* p = Take(4);
    // Each byte is widened first; a plain p[3] << 24 would be done in signed int and could reach
    // the sign bit.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  }
  std::uint64_t U64() {
    // The low half is read in its own statement because the operands of | may be evaluated in
    // either order.
    const std::uint64_t low = U32();
    return low | static_cast<std::uint64_t>(U32()) << 32;
  }
  int I32() { return static_cast<int>(U32()); }
  float F32() { return std::bit_cast<float>(U32()); }
  Vector2 Vec2() {
    const float x = F32();
    return {x, F32()};
  }
  Vector4 Vec4() {
    Vector4 v;
    v.x = F32();
    v.y = F32();
    v.z = F32();
    v.w = F32();
    return v;
  }
  // A count of records of at least `minBytes` each; refused before anything is allocated for it
  // when the records cannot fit in what is left.
  std::size_t Count(std::size_t minBytes) {
    const std::size_t n = U32();
    // Dividing avoids the overflow that n * minBytes could have. With 100 bytes left and records
    // of at least 16, a count of 6 passes and 7 is refused. minBytes must not be zero.
    if (n > Left() / minBytes) {
      Fail("count " + std::to_string(n) + " does not fit in the " + std::to_string(Left()) + " bytes left");
    }
    return n;
  }
  std::string Str() {
    const std::size_t n = Count(1);
    const std::uint8_t* p = Take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
  }
  bool Flag() {
    const std::uint8_t v = U8();
    if (v > 1) Fail("flag value " + std::to_string(v));
    return v == 1;
  }

  // Gives texts such as "vertices: the file ends early (at byte 120)". The position is that of the
  // next unread byte, so for a refused value it lies just after that value.
  [[noreturn]] void Fail(const std::string& problem) const {
    throw Malformed{std::string(section) + ": " + problem + " (at byte " + std::to_string(at) + ")"};
  }

 private:
  const std::uint8_t* Take(std::size_t n) {
    // Compared with what is left, since at + n could wrap for a huge n.
    if (n > Left()) Fail("the file ends early");
    const std::uint8_t* p = bytes.data() + at;
    at += n;
    return p;
  }

  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  // Just the pointer is kept, so Section must be given a string that lives as long as the reader,
  // such as a literal.
  const char* section = "header";
};

void ReadHeader(Reader& in, std::size_t fileSize) {
  // Checked before the first read so that a short file is reported with its length.
  if (fileSize < kHeaderSize) in.Fail("truncated: " + std::to_string(fileSize) + " bytes, shorter than the header");
  char magic[4];
  for (char& c : magic) c = static_cast<char>(in.U8());
  // Compares exactly 4 bytes, as kMagic has no terminating zero.
  if (std::memcmp(magic, PuzzlePresetBinary::kMagic, 4) != 0) in.Fail("not a picture file (wrong magic)");
  const std::uint32_t version = in.U32();
  if (version != PuzzlePresetBinary::kVersion) {
    in.Fail("version " + std::to_string(version) + ", this game reads version " +
            std::to_string(PuzzlePresetBinary::kVersion));
  }
  const std::uint64_t size = in.U64();
  // Catches a partly written file before any of its records are decoded.
  if (size != fileSize) {
    in.Fail(std::string(size > fileSize ? "truncated" : "size mismatch") + ": the header says " +
            std::to_string(size) + " bytes, the file has " + std::to_string(fileSize));
  }
}

PuzzlePresetVertex ReadVertex(Reader& in) {
  PuzzlePresetVertex v;
  v.index = in.I32();
  v.position = in.Vec2();
  // An entry takes at least 4 bytes, the count of its own list, even when that list is empty.
  v.requiredConnections.resize(in.Count(4));
  for (auto& entry : v.requiredConnections) {
    entry.list.resize(in.Count(4));
    for (int& partner : entry.list) partner = in.I32();
  }
  return v;
}

PuzzlePresetTriangle ReadTriangle(Reader& in) {
  PuzzlePresetTriangle t;
  t.A.index = in.I32();
  t.B.index = in.I32();
  t.C.index = in.I32();
  t.uvA = in.Vec2();
  t.uvB = in.Vec2();
  t.uvC = in.Vec2();
  t.color.r = in.F32();
  t.color.g = in.F32();
  t.color.b = in.F32();
  t.color.a = in.F32();
  t.segmentIndex = in.I32();
  const std::uint8_t flags = in.U8();
  // Two bits are defined, so 3 means both are set and anything higher is refused.
  if (flags > 3) in.Fail("flags " + std::to_string(flags));
  t.isOpensOnStart = (flags & 1) != 0;
  t.isOpensAfterNeighbour = (flags & 2) != 0;
  return t;
}

PuzzlePreset Decode(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  ReadHeader(in, bytes.size());
  PuzzlePreset p;
  in.Section("settings");
  p.totalBounds = in.Vec4();
  p.maxZoom = in.F32();
  p.accuracyMultiplier = in.F32();
  p.isRealistic = in.Flag();
  const std::uint8_t importType = in.U8();
  if (importType > 1) in.Fail("importType " + std::to_string(importType));
  p.importType = static_cast<PuzzleImportType>(importType);
  p.texture = in.Str();
  p.textureGuid = in.Str();
  p.svgGuid = in.Str();
  in.Section("meshesGuids");
  // An empty string still takes the 4 bytes of its length.
  p.meshesGuids.resize(in.Count(4));
  for (auto& guid : p.meshesGuids) guid = in.Str();
  in.Section("meshesLocalIDs");
  p.meshesLocalIDs.resize(in.Count(8));
  for (auto& id : p.meshesLocalIDs) id = static_cast<std::int64_t>(in.U64());
  in.Section("segmentsBounds");
  p.segmentsBounds.resize(in.Count(16));
  for (auto& bounds : p.segmentsBounds) bounds = in.Vec4();
  in.Section("vertices");
  // The smallest vertex has no entries: 4 bytes of index, 8 of position and 4 of entry count.
  const std::size_t vertices = in.Count(16);
  p.vertices.reserve(vertices);
  for (std::size_t i = 0; i < vertices; ++i) p.vertices.push_back(ReadVertex(in));
  in.Section("triangles");
  // A triangle has a fixed size: 12 bytes of corners, 24 of uv, 16 of colour, 4 of segment and 1
  // of flags. The number must follow any change to ReadTriangle, or valid files may be refused.
  const std::size_t triangles = in.Count(57);
  p.triangles.reserve(triangles);
  for (std::size_t i = 0; i < triangles; ++i) p.triangles.push_back(ReadTriangle(in));
  in.Section("connectionsOnAvailable");
  const std::size_t lines = in.Count(12);
  p.connectionsOnAvailable.reserve(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    // Both ends are read in their own statements because function arguments have no fixed order of
    // evaluation; reading all three inside the call could mix them up.
    const int a = in.I32();
    const int b = in.I32();
    p.connectionsOnAvailable.emplace_back(a, b, in.I32());
  }
  if (in.Left() != 0) in.Fail(std::to_string(in.Left()) + " bytes left over after the picture");
  return p;
}

}  // namespace

std::vector<std::uint8_t> PuzzlePresetBinary::Write(const PuzzlePreset& p) {
  Writer out;
  for (char c : kMagic) out.U8(static_cast<std::uint8_t>(c));
  out.U32(kVersion);
  out.U64(0);  // the size, filled in at the end
  out.Vec4(p.totalBounds);
  out.F32(p.maxZoom);
  out.F32(p.accuracyMultiplier);
  out.U8(p.isRealistic ? 1 : 0);
  out.U8(p.importType == PuzzleImportType::Mesh ? 0 : 1);
  out.Str(p.texture);
  out.Str(p.textureGuid);
  out.Str(p.svgGuid);
  out.Count(p.meshesGuids.size());
  for (const auto& guid : p.meshesGuids) out.Str(guid);
  out.Count(p.meshesLocalIDs.size());
  for (std::int64_t id : p.meshesLocalIDs) out.U64(static_cast<std::uint64_t>(id));
  out.Count(p.segmentsBounds.size());
  for (const auto& bounds : p.segmentsBounds) out.Vec4(bounds);
  out.Count(p.vertices.size());
  for (const auto& v : p.vertices) {
    out.I32(v.index);
    out.Vec2(v.position);
    out.Count(v.requiredConnections.size());
    for (const auto& entry : v.requiredConnections) {
      out.Count(entry.list.size());
      for (int partner : entry.list) out.I32(partner);
    }
  }
  out.Count(p.triangles.size());
  for (const auto& t : p.triangles) {
    out.I32(t.A.index);
    out.I32(t.B.index);
    out.I32(t.C.index);
    out.Vec2(t.uvA);
    out.Vec2(t.uvB);
    out.Vec2(t.uvC);
    out.F32(t.color.r);
    out.F32(t.color.g);
    out.F32(t.color.b);
    out.F32(t.color.a);
    out.I32(t.segmentIndex);
    out.U8(static_cast<std::uint8_t>((t.isOpensOnStart ? 1 : 0) | (t.isOpensAfterNeighbour ? 2 : 0)));
  }
  out.Count(p.connectionsOnAvailable.size());
  for (const auto& c : p.connectionsOnAvailable) {
    out.I32(c.IndexA());
    out.I32(c.IndexB());
    out.I32(c.ID());
  }
  const std::uint64_t size = out.bytes.size();
  // The size field starts at byte 8, after magic and version, and is stored low byte first as U64
  // does. It counts the header too, since ReadHeader compares it with the whole file.
  for (int k = 0; k < 8; ++k) out.bytes[8 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(size >> (8 * k));
  // A member of a local is not moved by a plain return, so without std::move the whole buffer
  // would be copied.
  return std::move(out.bytes);
}

// On failure the preset stays empty and the error says why; the preset is set only after both
// decoding and validation succeed.
PuzzlePresetReadResult PuzzlePresetBinary::TryRead(std::span<const std::uint8_t> bytes) {
  PuzzlePresetReadResult result;
  try {
    PuzzlePreset preset = Decode(bytes);
    if (auto problem = PuzzlePresetValidator::Validate(preset)) {
      result.error = *problem;
      return result;
    }
    result.preset = std::move(preset);
  } catch (const Malformed& e) {
    result.error = e.reason;
  } catch (const std::bad_alloc&) {
    // Counts that fit the file can still ask for too much memory, as an empty list is 4 bytes in
    // the file but a whole vector here.
    result.error = "too large to read";
  }
  return result;
}

std::optional<PuzzlePreset> PuzzlePresetBinary::Read(std::span<const std::uint8_t> bytes, std::string_view source) {
  auto result = TryRead(bytes);
  if (!result.preset) engine::Log::Error("[PuzzlePreset] Cannot read '" + std::string(source) + "': " + result.error);
  return std::move(result.preset);
}

std::string PuzzlePresetBinary::PathBeside(std::string_view jsonPath) {
  constexpr std::string_view kJson = ".json";
  // The <= also refuses a bare ".json", which has no name to keep. The match is case-sensitive, so
  // "a.JSON" gives an empty path.
  if (jsonPath.size() <= kJson.size() || !jsonPath.ends_with(kJson)) return {};
  return std::string(jsonPath.substr(0, jsonPath.size() - kJson.size())) + ".bin";
}

}  // namespace plenora
