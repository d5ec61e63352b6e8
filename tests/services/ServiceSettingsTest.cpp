/*
 * Loads service settings from small JSON files and from the shipped one, and checks which values
 * win. Load takes the shipped file first and the user's second, and a member that neither names
 * keeps its default. A file with any fault in it is dropped whole and logged with the reason, so a
 * test looks for both the message and the untouched defaults.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/ShippedFiles.h"
#include "services/JsonText.h"
#include "services/ServiceSettings.h"
#include "support/EngineTest.h"

namespace {

using services::ServiceSettings;

class Settings : public EngineTest {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the path is returned.
  std::filesystem::path Write(const char* name, const std::string& text) {
    const std::filesystem::path file = tempDir() / name;
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(Settings, TheUsersFileOverridesWhatItNamesOfTheShippedOne) {
  const auto shipped = Write("shipped.json", R"({"RemoteConfigUrl": "a.json", "InitSeconds": 2})");
  const auto user = Write("user.json", R"({"AttributionKey": "K1", "InitSeconds": 3})");
  // Both files name InitSeconds, and the user's 3 beats the shipped 2. RemoteConfigUrl is only in
  // the shipped file and comes through unchanged.
  const ServiceSettings settings = ServiceSettings::Load(shipped, user);
  EXPECT_EQ(settings.remoteConfigUrl, "a.json");
  EXPECT_FLOAT_EQ(settings.initSeconds, 3.0f);
  EXPECT_EQ(settings.attributionKey, "K1");
  EXPECT_TRUE(settings.mediationKey.empty());
}

// The addresses the SDK asks and shares are settings, shipped over https and open to the user's
// file like the rest.
TEST_F(Settings, TheConsentAndStoreAddressesAreSettings) {
  // An empty path stands for having no user file.
  const ServiceSettings shipped =
      ServiceSettings::Load(engine::ShippedFiles::Path("ServiceSettings.json"), {});
  EXPECT_TRUE(shipped.consentQueryUrl.starts_with("https://")) << shipped.consentQueryUrl;
  EXPECT_TRUE(shipped.storeWebDetailsUrl.starts_with("https://")) << shipped.storeWebDetailsUrl;
  const auto user = Write("user.json", R"({"ConsentQueryUrl": "https://region.test/q",
                                          "StoreWebDetailsUrl": "https://shop.test/?id="})");
  const ServiceSettings settings =
      ServiceSettings::Load(engine::ShippedFiles::Path("ServiceSettings.json"), user);
  EXPECT_EQ(settings.consentQueryUrl, "https://region.test/q");
  EXPECT_EQ(settings.storeWebDetailsUrl, "https://shop.test/?id=");
  // The number 7 is not an address, so the built-in default stays. This file is loaded in the
  // shipped file's place, which is why the comparison is with a fresh ServiceSettings.
  const auto wrong = Write("wrong.json", R"({"ConsentQueryUrl": 7})");
  EXPECT_EQ(ServiceSettings::Load(wrong, {}).consentQueryUrl, ServiceSettings{}.consentQueryUrl);
}

TEST_F(Settings, TheShippedFileCarriesNoKey) {
  const ServiceSettings settings =
      ServiceSettings::Load(engine::ShippedFiles::Path("ServiceSettings.json"), {});
  EXPECT_TRUE(settings.attributionKey.empty());
  EXPECT_TRUE(settings.mediationKey.empty());
  EXPECT_EQ(settings.remoteConfigUrl, "RemoteConfig.json");
}

// A faulty file's text and a part of the log line it must cause.
struct BadFile {
  const char* name;
  const char* text;
  const char* logged;
};

class BadSettings : public Settings, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSettings, AreLoggedWithTheirPlaceAndChangeNothing) {
  const auto user = Write("user.json", GetParam().text);
  // With no shipped file, any value that differs from the defaults could only have come from the
  // bad one.
  const ServiceSettings settings = ServiceSettings::Load({}, user);
  EXPECT_EQ(settings.remoteConfigUrl, ServiceSettings().remoteConfigUrl);
  // Apart from the array, each text also holds the key "K". An empty key therefore shows that the
  // good members were dropped along with the bad one.
  EXPECT_TRUE(settings.attributionKey.empty());
  EXPECT_TRUE(log().Contains(GetParam().logged)) << GetParam().logged;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettings,
    ::testing::Values(
        BadFile{"NotJson", "{\n\"AttributionKey\": \"K\"\n\"x\"}", "not JSON at line 3, column 3"},
        BadFile{"Array", "[]", "the top level is not a JSON object"},
        BadFile{"HugeNumber", R"({"AttributionKey": "K", "InitSeconds": 1e999})",
                "a number out of range"},
        BadFile{"WrongType", R"({"AttributionKey": "K", "RemoteConfigUrl": 5})",
                "\"RemoteConfigUrl\" has the wrong type"},
        BadFile{"NegativeTime", R"({"AttributionKey": "K", "InitSeconds": -1})",
                "\"InitSeconds\" is out of range"},
        BadFile{"EndlessTime", R"({"AttributionKey": "K", "RemoteConfigTimeoutSeconds": 1e39})",
                "\"RemoteConfigTimeoutSeconds\" is out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonPlace, CountsLinesAndColumnsFromOne) {
  EXPECT_EQ(services::JsonText::Place("abc", 1), "line 1, column 1");
  EXPECT_EQ(services::JsonText::Place("ab\ncd", 5), "line 2, column 2");
  EXPECT_EQ(services::JsonText::Place("", 9), "line 1, column 1");
}

}  // namespace
