#pragma once
#include <filesystem>
#include <string>

namespace services {

// How the stand-ins are wired: where remote values come from, how long things take, and the keys
// of the outside services. Shipped defaults live in "ServiceSettings.json" among the shipped
// files; keys belong in the user's own "ServiceSettings.json" in the game's data folder, which
// overrides what it names. No key ships with the game.
struct ServiceSettings {
  // A shipped file's name, a file path or address, or an http(s) address.
  std::string remoteConfigUrl = "RemoteConfig.json";
  float remoteConfigTimeoutSeconds = 10.0f;
  // How long the analytics service takes to check itself, and the social SDK to start.
  float initSeconds = 0.5f;
  std::string attributionKey;
  std::string mediationKey;
  // Asked whether the player is inside the consent region; only ever over https.
  std::string consentQueryUrl = "https://consent.adnetwork.invalid/getconfig/pubvendors";
  // The store's web page of an app, the package id appended; put in shared texts.
  std::string storeWebDetailsUrl = "https://apps.store.page/store/apps/details?id=";

  // Loaded on first use from the shipped file and the user's file; a malformed file is logged
  // with its place and changes nothing.
  static const ServiceSettings& Current();
  static void Install(ServiceSettings settings);
  // Applies the members a JSON text names; the text's own name goes into error lines.
  static void Apply(ServiceSettings& settings, std::string_view text, std::string_view what);
  static ServiceSettings Load(const std::filesystem::path& shipped,
                              const std::filesystem::path& user);
};

}  // namespace services
