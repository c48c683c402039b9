#include "frame/host/ObfuscationUtils.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace plenora {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet: a character's code indexes its 6-bit value, and -1 marks characters
// outside the alphabet.
std::array<int, 256> DecodeTable() {
  std::array<int, 256> table;
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

// Writes into a sized buffer: the save file goes through here on every change.
std::string EncodeBase64(const std::string& bytes) {
  // Rounds up to whole groups of three bytes. "Hi" is the four bytes 48 00 69 00, so (4 + 2) / 3 *
  // 4 = 8 characters: "SABpAA==". Filling with '=' first means the padding never has to be
  // written.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t i = 0, o = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = in[i] << 16 | in[i + 1] << 8 | in[i + 2];
    out[o++] = kAlphabet[n >> 18 & 63];
    out[o++] = kAlphabet[n >> 12 & 63];
    out[o++] = kAlphabet[n >> 6 & 63];
    out[o++] = kAlphabet[n & 63];
  }
  // One left-over byte yields two characters and keeps two '='; two bytes yield three and keep
  // one.
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    std::uint32_t n = in[i] << 16;
    if (rest == 2) n |= in[i + 1] << 8;
    out[o++] = kAlphabet[n >> 18 & 63];
    out[o++] = kAlphabet[n >> 12 & 63];
    if (rest == 2) out[o] = kAlphabet[n >> 6 & 63];
  }
  return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::string DecodeBase64(const std::string& text) {
  static const std::array<int, 256> table = DecodeTable();
  std::string clean;
  const bool hasSpace = std::any_of(text.begin(), text.end(), IsSpace);
  if (hasSpace) {
    clean.reserve(text.size());
    for (char c : text)
      if (!IsSpace(c)) clean += c;  // a trailing newline from a hand-edited file is harmless
  }
  // The text is copied only if it holds whitespace. Text of whitespace alone becomes empty here
  // and decodes to an empty string.
  const std::string& source = hasSpace ? clean : text;
  if (source.size() % 4 != 0) throw ObfuscationError("Base64 text has a length that is not a multiple of 4");
  std::string bytes;
  bytes.reserve(source.size() / 4 * 3);
  for (std::size_t i = 0; i < source.size(); i += 4) {
    const bool last = i + 4 == source.size();
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = source[i + k];
      // Padding is accepted only in the last two places of the final group.
      if (c == '=' && last && k >= 2) {
        ++padding;
        v[k] = 0;
        continue;
      }
      // Once a '=' was seen, any other character counts as invalid, so "AB=C" is refused.
      v[k] = padding ? -1 : table[static_cast<unsigned char>(c)];
      if (v[k] < 0) throw ObfuscationError("Base64 text holds an invalid character");
    }
    // "SABp" has the values 18, 0, 1 and 41, which join to 0x480069: the bytes 48 00 69.
    const std::uint32_t n = v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3];
    bytes += static_cast<char>(n >> 16 & 0xFF);
    if (padding < 2) bytes += static_cast<char>(n >> 8 & 0xFF);
    if (padding < 1) bytes += static_cast<char>(n & 0xFF);
  }
  return bytes;
}
}  // namespace

std::string ObfuscationUtils::ObfuscateBase64(const std::string& data) {
  if (data.empty()) return data;
  // Saves are almost all ASCII: each byte is then one UTF-16 unit with a zero high byte.
  if (std::all_of(data.begin(), data.end(), [](char c) { return static_cast<std::uint8_t>(c) < 0x80; })) {
    std::string bytes(data.size() * 2, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) bytes[2 * i] = data[i];
    return EncodeBase64(bytes);
  }
  std::u16string units;
  try {
    units = utf8::utf8to16(data);
  } catch (const utf8::exception& e) {
    throw ObfuscationError(std::string("text is not valid UTF-8: ") + e.what());
  }
  std::string bytes(units.size() * 2, '\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Low byte first: U+20AC is stored as AC 20.
    bytes[2 * i] = static_cast<char>(units[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(units[i] >> 8);
  }
  return EncodeBase64(bytes);
}

std::string ObfuscationUtils::DeobfuscateBase64(const std::string& text) {
  if (text.empty()) return text;
  const std::string bytes = DecodeBase64(text);
  if (bytes.size() % 2 != 0) throw ObfuscationError("decoded bytes are not UTF-16 (odd length)");
  bool ascii = true;
  // Stops at the first unit that is not ASCII; the whole text then takes the general path.
  for (std::size_t i = 0; i + 1 < bytes.size() && ascii; i += 2)
    ascii = bytes[i + 1] == 0 && static_cast<std::uint8_t>(bytes[i]) < 0x80;
  if (ascii) {
    std::string text8(bytes.size() / 2, '\0');
    for (std::size_t i = 0; i < text8.size(); ++i) text8[i] = bytes[2 * i];
    return text8;
  }
  // Each byte goes through uint8_t because a signed char of 0x80 or more would sign-extend and
  // spoil the other half of the unit.
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                     static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
  try {
    return utf8::utf16to8(units);
  } catch (const utf8::exception& e) {
    throw ObfuscationError(std::string("decoded bytes are not valid UTF-16: ") + e.what());
  }
}

}  // namespace plenora
