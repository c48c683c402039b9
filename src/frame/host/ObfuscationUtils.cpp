#include "frame/host/ObfuscationUtils.h"

#include <utf8.h>

#include <array>
#include <cstdint>

namespace plenora {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::array<int, 256> DecodeTable() {
  std::array<int, 256> table;
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

std::string EncodeBase64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16 | static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += kAlphabet[n & 63];
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::string DecodeBase64(const std::string& text) {
  static const std::array<int, 256> table = DecodeTable();
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!IsSpace(c)) clean += c;  // a trailing newline from a hand-edited file is harmless
  if (clean.size() % 4 != 0) throw ObfuscationError("Base64 text has a length that is not a multiple of 4");
  std::string bytes;
  bytes.reserve(clean.size() / 4 * 3);
  for (std::size_t i = 0; i < clean.size(); i += 4) {
    const bool last = i + 4 == clean.size();
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = clean[i + k];
      if (c == '=' && last && k >= 2) {
        ++padding;
        v[k] = 0;
        continue;
      }
      v[k] = padding ? -1 : table[static_cast<unsigned char>(c)];
      if (v[k] < 0) throw ObfuscationError("Base64 text holds an invalid character");
    }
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
  std::u16string units;
  try {
    units = utf8::utf8to16(data);
  } catch (const utf8::exception& e) {
    throw ObfuscationError(std::string("text is not valid UTF-8: ") + e.what());
  }
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return EncodeBase64(bytes);
}

std::string ObfuscationUtils::DeobfuscateBase64(const std::string& text) {
  if (text.empty()) return text;
  const std::string bytes = DecodeBase64(text);
  if (bytes.size() % 2 != 0) throw ObfuscationError("decoded bytes are not UTF-16 (odd length)");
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
