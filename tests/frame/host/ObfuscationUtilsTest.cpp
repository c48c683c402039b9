/*
 * Checks the text codec in both directions and the query string that the address provider builds.
 * Encoding turns UTF-8 into UTF-16 little-endian bytes and those into Base64, and decoding must
 * undo both steps or throw. The address tests set public fields on a provider and compare the
 * whole result, so parameter order counts.
 */
#include <gtest/gtest.h>

#include "frame/host/ObfuscationUtils.h"
#include "frame/host/SimpleAddressProvider.h"

using namespace plenora;

TEST(ObfuscationUtils, EncodesUtf16LittleEndianAsPaddedBase64) {
  struct Case {
    std::string text, base64;
  };
  // "a" becomes the bytes 61 00 and so "YQA=". Each row runs both ways, so a pair must be an exact
  // round trip.
  const Case cases[] = {
      {"abc", "YQBiAGMA"},
      {"a", "YQA="},
      {"ab", "YQBiAA=="},
      {"\xC3\xA9", "6QA="},                 // é: one UTF-16 unit
      {"\xF0\x9F\x98\x80", "PdgA3g=="},     // 😀: a surrogate pair
      {"{\"k\":1}", "ewAiAGsAIgA6ADEAfQA="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ObfuscationUtils::ObfuscateBase64(c.text), c.base64) << c.text;
    EXPECT_EQ(ObfuscationUtils::DeobfuscateBase64(c.base64), c.text) << c.base64;
  }
  EXPECT_EQ(ObfuscationUtils::ObfuscateBase64(""), "");
  EXPECT_EQ(ObfuscationUtils::DeobfuscateBase64(""), "");
  EXPECT_EQ(ObfuscationUtils::DeobfuscateBase64("YQBiAGMA\n"), "abc");  // a trailing newline is harmless
}

TEST(ObfuscationUtils, RefusesTextThatIsNotBase64OfUtf16) {
  const char* bad[] = {
      "YQBiAGM",     // length not a multiple of 4
      "YQ*iAGMA",    // not in the alphabet
      "YQ=iAGMA",    // padding inside
      "YQ==YQ==",    // padding before the end
      "YWJj",        // three bytes: odd length
      "ANg=",        // a lone high surrogate
  };
  for (const char* text : bad) EXPECT_THROW(ObfuscationUtils::DeobfuscateBase64(text), ObfuscationError) << text;
  // The byte FF never occurs in valid UTF-8, so encoding can fail too.
  EXPECT_THROW(ObfuscationUtils::ObfuscateBase64("\xFF"), ObfuscationError);
}

TEST(SimpleAddressProvider, AppendsQueryParametersAsTheyAre) {
  struct Case {
    std::string appID, version;
    bool isDebug;
    AddressPlatform platform;
    std::string address;
  };
  // An empty appID or version and an Unknown platform drop out of the query, while is_debug is
  // there in every row. The space in "id 1" stays unescaped.
  const Case cases[] = {
      {"", "", false, AddressPlatform::Android, "B?is_debug=false&platform=android"},
      {"", "", true, AddressPlatform::Unknown, "B?is_debug=true"},
      {"id 1", "0.1.0", false, AddressPlatform::Apple, "B?is_debug=false&app_id=id 1&platform=ios&version=0.1.0"},
      {"", "2", false, AddressPlatform::Unknown, "B?is_debug=false&version=2"},
  };
  for (const auto& c : cases) {
    SimpleAddressProvider provider("B");
    provider.appID = c.appID;
    provider.version = c.version;
    provider.isDebug = c.isDebug;
    provider.platform = c.platform;
    EXPECT_EQ(provider.Address(), c.address);
  }
  EXPECT_EQ(SimpleAddressProvider().Address(), "?is_debug=false");
}
