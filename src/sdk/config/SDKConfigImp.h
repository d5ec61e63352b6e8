/*
 * Keeps the SDK's settings in memory, one private member behind a getter and setter pair. The
 * defaults written beside the members hold from construction until a setter replaces them. Setters
 * store what they are given without checking a range or touching another setting, and nothing here
 * writes a value to disk, so a change lasts as long as this object does.
 */
#pragma once
#include <string>

#include "sdk/config/SDKConfig.h"

namespace HxSDK::Config {

// The game's SDK settings; each overridden setting keeps its own value.
class SDKConfigImp : public SDKConfig {
 public:
  // String getters return a copy, so text a caller already holds does not change when the setting
  // is replaced later.
  std::string Url_Privacy() const override { return Url_Privacy_; }
  // The text is copied into the member, so the caller's string need not outlive the call.
  void SetUrl_Privacy(const std::string& value) override { Url_Privacy_ = value; }
  std::string ServiceLink() const override { return ServiceLink_; }
  void SetServiceLink(const std::string& value) override { ServiceLink_ = value; }
  std::string r_BannerID1() const override { return r_BannerID1_; }
  void Setr_BannerID1(const std::string& value) override { r_BannerID1_ = value; }
  std::string r_BannerID2_1() const override { return r_BannerID2_1_; }
  void Setr_BannerID2_1(const std::string& value) override { r_BannerID2_1_ = value; }
  std::string r_InterstitialAdID1() const override { return r_InterstitialAdID1_; }
  void Setr_InterstitialAdID1(const std::string& value) override { r_InterstitialAdID1_ = value; }
  std::string r_RewardedAdID1() const override { return r_RewardedAdID1_; }
  void Setr_RewardedAdID1(const std::string& value) override { r_RewardedAdID1_ = value; }
  std::string PublishName() const override { return PublishName_; }
  void SetPublishName(const std::string& value) override { PublishName_ = value; }
  bool IsBannerLoadedShow() const override { return IsBannerLoadedShow_; }
  void SetIsBannerLoadedShow(bool value) override { IsBannerLoadedShow_ = value; }
  bool IsBannerLoadedShow_2() const override { return IsBannerLoadedShow_2_; }
  void SetIsBannerLoadedShow_2(bool value) override { IsBannerLoadedShow_2_ = value; }
  bool IsLoadReward_AtStartGame() const override { return IsLoadReward_AtStartGame_; }
  void SetIsLoadReward_AtStartGame(bool value) override { IsLoadReward_AtStartGame_ = value; }
  bool IsLoadReward_AtClose() const override { return IsLoadReward_AtClose_; }
  void SetIsLoadReward_AtClose(bool value) override { IsLoadReward_AtClose_ = value; }
  float Banner_2_LoadAd_Time() const override { return Banner_2_LoadAd_Time_; }
  // The number is kept exactly as given, negative values included, so any limit on it has to be
  // applied by the code that reads it.
  void SetBanner_2_LoadAd_Time(float value) override { Banner_2_LoadAd_Time_ = value; }
  bool IsEnableOpenAd() const override { return IsEnableOpenAd_; }
  void SetIsEnableOpenAd(bool value) override { IsEnableOpenAd_ = value; }
  Ad::ADType PauseResumeAd() const override { return PauseResumeAd_; }
  void SetPauseResumeAd(Ad::ADType value) override { PauseResumeAd_ = value; }
  float MoveHeight_Android() const override { return MoveHeight_Android_; }
  void SetMoveHeight_Android(float value) override { MoveHeight_Android_ = value; }
  float MoveHeight_Android_Pad() const override { return MoveHeight_Android_Pad_; }
  void SetMoveHeight_Android_Pad(float value) override { MoveHeight_Android_Pad_ = value; }
  float MoveHeight_IOS() const override { return MoveHeight_IOS_; }
  void SetMoveHeight_IOS(float value) override { MoveHeight_IOS_ = value; }
  float MoveHeight_IOS_PhoneX() const override { return MoveHeight_IOS_PhoneX_; }
  void SetMoveHeight_IOS_PhoneX(float value) override { MoveHeight_IOS_PhoneX_ = value; }
  float MoveHeight_IOS_Pad() const override { return MoveHeight_IOS_Pad_; }
  void SetMoveHeight_IOS_Pad(float value) override { MoveHeight_IOS_Pad_ = value; }

 private:
  // This and the next setting start with the same address but are separate members: replacing one
  // leaves the other as it was.
  std::string Url_Privacy_ = "https://games.studio.dev/fps/privacy";
  std::string ServiceLink_ = "https://games.studio.dev/fps/privacy";
  std::string r_BannerID1_ = "3f9a1c2e7b4d8056";
  std::string r_BannerID2_1_ = "a41e9d03c7b25f68";
  std::string r_InterstitialAdID1_ = "5c8b7e2a91d04f36";
  std::string r_RewardedAdID1_ = "e2d74b19a6c3085f";
  std::string PublishName_ = "";
  bool IsBannerLoadedShow_ = false;
  bool IsBannerLoadedShow_2_ = false;
  bool IsLoadReward_AtStartGame_ = true;
  bool IsLoadReward_AtClose_ = true;
  // The default is below zero, which no real waiting time can be; the getter hands it out
  // unchanged, so readers must expect a negative number.
  float Banner_2_LoadAd_Time_ = -1.0f;
  bool IsEnableOpenAd_ = false;
  // Independent of the flag above: a type is set here even while that flag is false, and changing
  // either one does not alter the other.
  Ad::ADType PauseResumeAd_ = Ad::ADType::Itt;
  // Five separate heights, returned without scaling or device detection. The caller picks the
  // getter that fits the device: the plain iOS one gives 110 by default, the pad one 143.
  float MoveHeight_Android_ = 110.0f;
  float MoveHeight_Android_Pad_ = 118.5f;
  float MoveHeight_IOS_ = 110.0f;
  float MoveHeight_IOS_PhoneX_ = 132.0f;
  float MoveHeight_IOS_Pad_ = 143.0f;
};

}  // namespace HxSDK::Config
