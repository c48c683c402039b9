/*
 * Pins how the settings are decoded from JSON: which spellings and omissions are accepted, and
 * which values make the conversion throw.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/remoteconfig/WebRemoteConfigSettings.h"

using namespace plenora;

TEST(WebRemoteConfigSettings, ReadsEnumerationsByNameOrNumberAndStructuredDefaultsAsText) {
  const auto settings = nlohmann::json::parse(R"({
    "name": "tuning", "updateType": "Interval", "interval": 30, "timeout": 5,
    "defaultValues": [
      {"key": "a", "value": "1", "updateType": 1},
      {"key": "b", "value": {"x": [1, 2]}},
      {"key": "a", "value": "2", "updateType": "WhenAvailable"}
    ]
  })").get<WebRemoteConfigSettings>();
  EXPECT_EQ(settings.name, "tuning");
  EXPECT_EQ(settings.updateType, WebRemoteUpdateType::Interval);
  EXPECT_EQ(settings.interval, 30);
  EXPECT_EQ(settings.timeout, 5);
  ASSERT_EQ(settings.defaultValues.size(), 3u);
  // Both entries for "a" are kept, which is why the size is 3, and the lookup answers the first:
  // its number 1 reads as LockOnFirstCall, where the later one says WhenAvailable.
  EXPECT_EQ(settings.FindDefault("a")->updateType, WebRemoteEntryUpdateType::LockOnFirstCall);  // the first entry
  // A structured default is stored as compact JSON text, so the space after each colon and comma
  // is gone.
  EXPECT_EQ(settings.FindDefault("b")->value, R"({"x":[1,2]})");
  EXPECT_EQ(settings.FindDefault("c"), nullptr);

  // An empty object is valid: every field checked here has a default of its own.
  const auto defaults = nlohmann::json::object().get<WebRemoteConfigSettings>();
  EXPECT_EQ(defaults.name, "remote");
  EXPECT_EQ(defaults.updateType, WebRemoteUpdateType::OnlyOnStart);
  EXPECT_EQ(defaults.interval, 300);
  EXPECT_EQ(defaults.timeout, 60);
}

TEST(WebRemoteConfigSettings, RefusesSettingsThatCannotWork) {
  // Each text is well-formed JSON, so the exception comes from the conversion to settings and not
  // from the parser. Keep that true when adding a case, or it would pass without testing the
  // settings.
  const char* bad[] = {
      R"({"name": "../prefs.json"})",      // the cache file would leave the data folder
      R"({"name": ""})",
      R"({"timeout": 0})",                 // no time-out at all
      R"({"interval": 0})",                // a download every frame
      R"({"updateType": "Sometimes"})",
      R"({"updateType": 2})",
      R"({"defaultValues": [{"key": "a", "updateType": "Later"}]})",
      R"({"defaultValues": [3]})",
      R"({"interval": "often"})",
      R"([1])",
  };
  for (const char* text : bad)
    EXPECT_ANY_THROW(nlohmann::json::parse(text).get<WebRemoteConfigSettings>()) << text;
}
