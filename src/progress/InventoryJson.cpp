/*
 * Turns the inventory into JSON text and fills it from such text. One table pairs each stored key
 * with a pointer to its member, and both directions run on it: writing walks the table and appends
 * to a string, reading looks keys up in it as the parser reports events. The reader follows its
 * nesting depth to know what a value belongs to, and either stores the value, passes it over with
 * its whole content, or throws an error naming the key. Values go into the inventory as they
 * arrive, so those read before an error stay there.
 */
#include "progress/InventoryJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <variant>

#include <nlohmann/json.hpp>
#include <utf8.h>

#include "engine/log/Log.h"
#include "progress/IsoDateTime.h"
#include "progress/SaveFileError.h"

namespace plenora {

using LevelsProgress = std::map<std::string, PuzzleSaveData>;
using DailyStars = std::map<std::string, int>;
using DailyStarsNum = std::map<int, int>;
using StringList = std::vector<std::string>;
using Date = std::optional<DateTime>;

// The variant's alternative says which JSON kind the key takes, and with it how Write prints the
// value and which Reader events may fill it. The pointers do not own their members, so a Field is
// usable only while the record lives.
struct InventoryJson::Field {
  const char* key;
  std::variant<StringList*, LevelsProgress*, DailyStars*, DailyStarsNum*, std::string*, int*, bool*, Date*> target;
};

// In the order other builds write them.
std::vector<InventoryJson::Field> InventoryJson::Fields(InventoryRecord& inv) {
  return {{"completedLevels", &inv.completedLevels},
          {"unlockedChallengeLevels", &inv.unlockedChallengeLevels},
          {"completedTutorials", &inv.completedTutorials},
          {"levelsProgress", &inv.levelsProgress},
          {"dailyStars", &inv.dailyStars},
          {"dailyStarsNum", &inv.dailyStarsNum},
          {"version", &inv.version},
          {"hintsCount", &inv.hintsCount},
          {"totalLevelsCompleteCount", &inv.totalLevelsCompleteCount},
          {"isTutorialComplete", &inv.isTutorialComplete},
          {"isRateAppShown", &inv.isRateAppShown},
          {"isMusicEnabled", &inv.isMusicEnabled},
          {"isSoundsEnabled", &inv.isSoundsEnabled},
          {"isHapticEnabled", &inv.isHapticEnabled},
          {"isFirstLaunch", &inv.isFirstLaunch},
          {"isChallengeUnlocked", &inv.isChallengeUnlocked},
          {"userRank", &inv.userRank},
          {"userExperience", &inv.userExperience},
          {"undoTutorialImpressionsCount", &inv.undoTutorialImpressionsCount},
          {"doubleTapTutorialImpressionsCount", &inv.doubleTapTutorialImpressionsCount},
          {"firstTimeOpenChallengeDate", &inv.firstTimeOpenChallengeDate},
          {"money", &inv.money},
          {"keys", &inv.keys},
          {"style", &inv.style}};
}

namespace {

// Merges several lambdas into one visitor by bringing in their call operators. std::visit then
// picks by pointer type, and a Field alternative without a lambda does not compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

struct SaveDataField {
  const char* name;
  int PuzzleSaveData::*field;
};
// Both directions use this table, so a counter added here is written and read. Its order is the
// order of the keys in each written level record.
constexpr SaveDataField kSaveDataFields[] = {
    {"completedSegments", &PuzzleSaveData::completedSegments},
    {"totalUndos", &PuzzleSaveData::totalUndos},
    {"totalDoubleTapUndos", &PuzzleSaveData::totalDoubleTapUndos},
    {"totalDeadlocks", &PuzzleSaveData::totalDeadlocks},
    {"totalWrongLinesErrors", &PuzzleSaveData::totalWrongLinesErrors},
    {"totalCompletedLinesErrors", &PuzzleSaveData::totalCompletedLinesErrors},
    {"totalIncorrectTriangles", &PuzzleSaveData::totalIncorrectTriangles},
    {"totalZoomsButton", &PuzzleSaveData::totalZoomsButton},
    {"totalZoomsFingers", &PuzzleSaveData::totalZoomsFingers},
};

// Optional in a level record: older builds pass it over, and a record without it has none.
constexpr const char* kOpenSegmentLinesKey = "openSegmentLines";

// Written by hand rather than through a document: a save is written at every change, and
// building a document first cost more than everything else the save does.
class Writer {
 public:
  void Key(const std::string& key) {
    Separate();
    Text(key);
    out_ += ':';
    first_ = true;  // the value needs no separator
  }
  void Open(char bracket) {
    Separate();
    out_ += bracket;
    first_ = true;
  }
  // Clearing first_ also covers an empty container: after "[]" the next key still gets its comma.
  void Close(char bracket) {
    out_ += bracket;
    first_ = false;
  }
  void Int(int value) { Separate(), out_ += std::to_string(value); }
  void Bool(bool value) { Separate(), out_ += value ? "true" : "false"; }
  void Null() { Separate(), out_ += "null"; }
  void String(const std::string& text) { Separate(), Text(text); }
  std::string Take() { return std::move(out_); }

 private:
  // Puts a comma before everything but the first item of a container and the value after a key.
  // Key "a", Int 1, Key "b", Int 2 inside an object give {"a":1,"b":2}.
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  void Text(const std::string& text) {
    // Ids come from content and remote values; a broken one must not make the save unwritable.
    if (!utf8::is_valid(text.begin(), text.end())) return Escaped(utf8::replace_invalid(text));
    Escaped(text);
  }
  void Escaped(const std::string& text) {
    out_ += '"';
    for (const char c : text) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out_ += escaped;
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  std::string out_;
  bool first_ = true;
};

[[noreturn]] void Bad(const std::string& key, const std::string& what) {
  throw SaveDataError("save key '" + key + "': " + what);
}

// The whole key must be a number that fits an int: "12" gives 12, while "12a", an empty key or one
// too large throws.
int MonthKey(const std::string& text) {
  int month = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), month);
  if (error != std::errc() || end != text.data() + text.size()) Bad("dailyStarsNum", "key '" + text + "' is not a number");
  return month;
}

// Reads the save as a stream of JSON events straight into the inventory's members: loading
// runs at every start, and a document of a long-played save is mostly allocation.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Reader(std::vector<InventoryJson::Field> fields) : fields_(std::move(fields)) {}

  bool null() override {
    if (InLines()) return BadLines();
    if (Skipping() || depth_ == 1 || depth_ == 3) return true;  // null keeps the default
    if (depth_ == 2 && Holds<LevelsProgress*>()) return true;   // and a null record is none
    return Mismatch();
  }
  bool boolean(bool value) override {
    if (InLines()) return BadLines();
    if (Skipping() || Ignored()) return true;
    if (depth_ == 1 && Holds<bool*>()) return **std::get_if<bool*>(&field_->target) = value, true;
    return Mismatch();
  }
  // Integers pass through double too. Each int is exact in a double, and a 64-bit value that gets
  // rounded is still far outside int, so the range check in Number decides correctly.
  bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override {
    // Fractions are checked before Number, whose cast would cut them off: 3.0 is taken as 3, while
    // 3.5 is refused with the key's name or, inside open lines, only marks them bad.
    if (InLines() && value != std::trunc(value)) return BadLines();
    if (!Skipping() && !Ignored() && TakesInt() && value != std::trunc(value)) Bad(Where(), "not a whole number");
    return Number(value);
  }
  bool string(string_t& value) override {
    if (InLines()) return BadLines();
    if (Skipping() || Ignored()) return true;
    if (depth_ == 1 && Holds<std::string*>()) return **std::get_if<std::string*>(&field_->target) = std::move(value), true;
    if (depth_ == 1 && Holds<Date*>()) {
      auto& date = **std::get_if<Date*>(&field_->target);
      date = IsoDateTime::Parse(value);
      if (!date) Bad(field_->key, "not an ISO 8601 date-time");
      return true;
    }
    if (depth_ == 2 && Holds<StringList*>()) return (*std::get_if<StringList*>(&field_->target))->push_back(std::move(value)), true;
    return Mismatch();
  }
  // JSON text has no binary values, but the parser interface requires the method.
  bool binary(binary_t&) override {
    if (InLines()) return BadLines();
    return Skipping() || Ignored() || Mismatch();
  }

  // A start event that does not throw raises exactly one of depth_ and skip_, since the matching
  // end event lowers skip_ while it is above zero and depth_ otherwise.
  bool start_object(std::size_t) override {
    if (InLines()) return BadLines(), Skip();
    if (Skipping() || Ignored()) return Skip();
    if (depth_ == 0 || (depth_ == 1 && (Holds<LevelsProgress*>() || Holds<DailyStars*>() || Holds<DailyStarsNum*>())))
      return ++depth_, true;
    if (depth_ == 2 && Holds<LevelsProgress*>()) {
      // Starts a new record per level, so that a field absent from this one gets its default and
      // not the previous level's value.
      record_ = PuzzleSaveData{};
      recordField_ = nullptr;
      linesKey_ = linesBad_ = false;
      return ++depth_, true;
    }
    return Mismatch();
  }
  bool end_object() override {
    if (Skipping()) return Unskip();
    // The record enters the map only when its object closes. memberKey_ still holds the level id
    // then, because keys at depth 3 leave it alone. A repeated id replaces the earlier record.
    if (depth_ == 3) {
      if (linesBad_) {
        // Only the drawing of an open segment is lost, never the level's counted progress.
        engine::Log::Error("[Inventory] save key 'levelsProgress." + memberKey_ + "." + kOpenSegmentLinesKey +
                           "' is not a list of vertex pairs; the level's open lines are dropped");
        record_.openSegmentLines.clear();
      }
      (**std::get_if<LevelsProgress*>(&field_->target))[memberKey_] = record_;
    }
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    // Comes before the InLines check, which would treat the list's own opening bracket as a wrong
    // value. An array inside the list fails this test at depth 4 and does mark the lines bad.
    if (!Skipping() && depth_ == 3 && linesKey_) {
      record_.openSegmentLines.clear();
      return ++depth_, true;
    }
    if (InLines()) return BadLines(), Skip();
    if (Skipping() || Ignored()) return Skip();
    if (depth_ == 1 && Holds<StringList*>()) {
      (*std::get_if<StringList*>(&field_->target))->clear();
      return ++depth_, true;
    }
    return Mismatch();
  }
  bool end_array() override {
    if (Skipping()) return Unskip();
    --depth_;
    return true;
  }
  bool key(string_t& key) override {
    // Keys inside a passed-over value must not touch field_: a "money" nested in an unknown object
    // is not the inventory's money.
    if (Skipping()) return true;
    // An unknown key leaves field_ null, which makes Ignored pass its value over.
    if (depth_ == 1) field_ = Find(key);
    if (depth_ == 2) memberKey_ = std::move(key);
    if (depth_ == 3) {
      linesKey_ = key == kOpenSegmentLinesKey;
      recordField_ = linesKey_ ? nullptr : FindRecordField(key);
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    throw SaveDataError("save text is not JSON");
  }

 private:
  static constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();

  // Answers false while field_ is null, so it can be asked before any key is read.
  template <class T>
  bool Holds() const {
    return field_ && std::holds_alternative<T>(field_->target);
  }
  const InventoryJson::Field* Find(const std::string& key) const {
    for (const auto& f : fields_)
      if (key == f.key) return &f;
    return nullptr;
  }
  static const SaveDataField* FindRecordField(const std::string& key) {
    for (const auto& f : kSaveDataFields)
      if (key == f.name) return &f;
    return nullptr;
  }
  // Values of keys this build does not know are passed over whole.
  bool Ignored() const { return (depth_ == 1 && !field_) || (depth_ == 3 && !recordField_ && !linesKey_); }
  // A value inside (or in place of) a level's open lines, which are read leniently: a broken list
  // drops the lines alone.
  bool InLines() const { return !Skipping() && ((depth_ == 3 && linesKey_) || depth_ == 4); }
  // Returns true so that parsing goes on; end_object looks at the flag and drops the lines.
  bool BadLines() { return linesBad_ = true; }
  bool TakesInt() const {
    return (depth_ == 1 && Holds<int*>()) || (depth_ == 2 && (Holds<DailyStars*>() || Holds<DailyStarsNum*>())) ||
           depth_ == 3;
  }
  std::string Where() const {
    // recordField_ is set here, because unknown keys and open lines are handled before any path to
    // this call.
    if (depth_ == 3) return "levelsProgress." + memberKey_ + "." + recordField_->name;
    // List items have no key of their own, and memberKey_ may still hold one from an earlier
    // member, so only the field's name is given for them.
    if (depth_ == 2 && !Holds<StringList*>()) return std::string(field_->key) + "." + memberKey_;
    return field_->key;
  }
  // The value is not of the kind its place holds.
  [[noreturn]] bool Mismatch() const {
    // Comes first, because outside the save object there is no field to name. The later tests
    // narrow the kinds down and leave the map members for the last line.
    if (depth_ == 0) throw SaveDataError("save text is not a JSON object");
    if (TakesInt()) Bad(Where(), "not a number");
    if (depth_ == 2) Bad(Where(), Holds<LevelsProgress*>() ? "a level record is not an object" : "not a string");
    if (Holds<bool*>()) Bad(Where(), "not a boolean");
    if (Holds<StringList*>()) Bad(Where(), "not an array");
    if (Holds<std::string*>() || Holds<Date*>()) Bad(Where(), "not a string");
    Bad(Where(), "not an object");
  }
  bool Number(double value) {
    if (InLines()) {
      // A number in place of the list, or an index outside 0 to 65535, marks the lines bad: -1 and
      // 65536 do, 0 and 65535 are kept.
      if (depth_ == 3 || !(value >= 0 && value <= 0xFFFF)) return BadLines();
      record_.openSegmentLines.push_back(static_cast<int>(value));
      return true;
    }
    if (Skipping() || Ignored()) return true;
    if (!TakesInt()) return Mismatch();
    // Must precede the cast, since converting a double outside int's range is undefined.
    // 3000000000 throws here, as the largest 32-bit int is 2147483647.
    if (!(value >= kMin && value <= kMax)) Bad(Where(), "out of range");
    const int n = static_cast<int>(value);
    if (depth_ == 1) **std::get_if<int*>(&field_->target) = n;
    else if (depth_ == 3) record_.*(recordField_->field) = n;
    else if (Holds<DailyStars*>()) (**std::get_if<DailyStars*>(&field_->target))[memberKey_] = n;
    else (**std::get_if<DailyStarsNum*>(&field_->target))[MonthKey(memberKey_)] = n;
    return true;
  }

  bool Skipping() const { return skip_ > 0; }
  bool Skip() { return ++skip_, true; }
  bool Unskip() { return --skip_, true; }

  std::vector<InventoryJson::Field> fields_;
  int depth_ = 0;  // 1 inside the save object, 2 inside one of its members, 3 inside a level record, 4 in its lines
  int skip_ = 0;   // nesting inside a value that is passed over
  const InventoryJson::Field* field_ = nullptr;
  std::string memberKey_;  // level id or month inside a member
  PuzzleSaveData record_;
  const SaveDataField* recordField_ = nullptr;
  bool linesKey_ = false;  // the record's current key is its open lines
  bool linesBad_ = false;
};

}  // namespace

std::string InventoryJson::Write(const InventoryRecord& record) {
  Writer w;
  w.Open('{');
  // Fields only hands out the members to read; nothing is changed here.
  for (const Field& field : Fields(const_cast<InventoryRecord&>(record))) {
    w.Key(field.key);
    std::visit(Overloaded{
                   [&](const StringList* list) {
                     w.Open('[');
                     for (const auto& item : *list) w.String(item);
                     w.Close(']');
                   },
                   [&](const LevelsProgress* levels) {
                     w.Open('{');
                     for (const auto& [id, data] : *levels) {
                       w.Key(id), w.Open('{');
                       for (const auto& f : kSaveDataFields) w.Key(f.name), w.Int(data.*f.field);
                       if (!data.openSegmentLines.empty()) {
                         w.Key(kOpenSegmentLinesKey), w.Open('[');
                         for (const int index : data.openSegmentLines) w.Int(index);
                         w.Close(']');
                       }
                       w.Close('}');
                     }
                     w.Close('}');
                   },
                   [&](const DailyStars* stars) {
                     w.Open('{');
                     for (const auto& [id, star] : *stars) w.Key(id), w.Int(star);
                     w.Close('}');
                   },
                   [&](const DailyStarsNum* counts) {
                     w.Open('{');
                     // JSON keys are strings, so the month number is written as text; MonthKey
                     // turns it back on reading.
                     for (const auto& [month, count] : *counts) w.Key(std::to_string(month)), w.Int(count);
                     w.Close('}');
                   },
                   [&](const std::string* text) { w.String(*text); },
                   [&](const int* number) { w.Int(*number); },
                   [&](const bool* flag) { w.Bool(*flag); },
                   [&](const Date* date) { *date ? w.String(IsoDateTime::FormatLocal(**date)) : w.Null(); },
               },
               field.target);
  }
  w.Close('}');
  return w.Take();
}

void InventoryJson::Read(const std::string& text, Inventory& inventory) {
  Reader reader(Fields(inventory));
  // The result can be dropped: each Reader callback returns true or throws, parse_error included,
  // so a normal return means the text was read to its end.
  nlohmann::json::sax_parse(text, &reader);
}

}  // namespace plenora
