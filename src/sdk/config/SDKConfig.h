/*
 * Holds the SDK's settings as private fields with built-in defaults, each reached through a
 * virtual getter and setter, so a derived class can supply its own values by overriding getters.
 * Ids that differ between test and release builds are stored twice, with the prefixes t_ and r_. A
 * second layer of non-virtual getters without a prefix asks IsTest() and then calls one of the two
 * virtual getters, so overrides of the switch and of the ids both take effect. Nothing is cached
 * between the layers: a setter shows at the next read, provided the getter it feeds has not been
 * overridden.
 */
#pragma once
#include <optional>
#include <string>

#include "sdk/ADType.h"
#include "sdk/config/AdSize.h"
#include "sdk/config/BannerPosition.h"
#include "sdk/config/MediationEnum.h"
#include "sdk/config/ScreenOrientation.h"

namespace HxSDK::Config {

// The services SDK's settings with the SDK's defaults; the game's values are SDKConfigImp's.
// Every reader goes through the virtual getters, so an override is the effective value.
class SDKConfig {
 public:
  // Virtual because the object in use is a derived class handled through SDKConfig; deleting it
  // through a base pointer must run the derived destructor too.
  virtual ~SDKConfig() = default;

  // Made on first use as the game's SDKConfigImp.
  static SDKConfig& Instance();
  static void Reset();

  // The one switch behind every unprefixed id getter further down. Those getters call this method
  // rather than reading the field, so overriding it is enough to move all of them to the other set
  // of ids at once.
  virtual bool IsTest() const { return IsTest_; }
  // Writes only the base field, as do the other setters here. If a derived class overrides
  // IsTest() to return its own constant, this call still succeeds but no reader sees the new
  // value. To keep a setting changeable at run time, either leave its getter alone or override the
  // getter and setter together.
  virtual void SetIsTest(bool value) { IsTest_ = value; }
  // The six MoveHeight values are independent numbers. No getter falls back from one to another,
  // so a height left unset stays at its own default even when its phone or tablet sibling has been
  // set. Negative values are stored as given.
  virtual float MoveHeight_Android() const { return MoveHeight_Android_; }
  virtual void SetMoveHeight_Android(float value) { MoveHeight_Android_ = value; }
  virtual float MoveHeight_Android_Pad() const { return MoveHeight_Android_Pad_; }
  virtual void SetMoveHeight_Android_Pad(float value) { MoveHeight_Android_Pad_ = value; }
  virtual float MoveHeight_IOS() const { return MoveHeight_IOS_; }
  virtual void SetMoveHeight_IOS(float value) { MoveHeight_IOS_ = value; }
  virtual float MoveHeight_IOS_PhoneX() const { return MoveHeight_IOS_PhoneX_; }
  virtual void SetMoveHeight_IOS_PhoneX(float value) { MoveHeight_IOS_PhoneX_ = value; }
  virtual float MoveHeight_IOS_Pad() const { return MoveHeight_IOS_Pad_; }
  virtual void SetMoveHeight_IOS_Pad(float value) { MoveHeight_IOS_Pad_ = value; }
  // Kept apart from MoveHeight_IOS_PhoneX, not computed from it, so changing one leaves the other
  // as it was and both have to be maintained.
  virtual float MoveHeight_IOS_PhoneX_NoBanner() const { return MoveHeight_IOS_PhoneX_NoBanner_; }
  virtual void SetMoveHeight_IOS_PhoneX_NoBanner(float value) {
    MoveHeight_IOS_PhoneX_NoBanner_ = value;
  }
  // String getters return a copy. A caller may keep the result across later setter calls, but it
  // will not follow them. A pointer taken with c_str() straight from the call dies at the end of
  // that full expression, so store the string first if the pointer has to live longer.
  virtual std::string Url_Privacy() const { return Url_Privacy_; }
  virtual void SetUrl_Privacy(const std::string& value) { Url_Privacy_ = value; }
  virtual std::string ServiceLink() const { return ServiceLink_; }
  virtual void SetServiceLink(const std::string& value) { ServiceLink_ = value; }
  // A separate setting from OpenAdScreenOrientation further down. Both start as LandscapeLeft,
  // which hides the difference: setting this one to another orientation leaves the other at
  // LandscapeLeft.
  virtual ScreenOrientation AppOpenScreenOrientation() const { return AppOpenScreenOrientation_; }
  virtual void SetAppOpenScreenOrientation(ScreenOrientation value) {
    AppOpenScreenOrientation_ = value;
  }
  // Not the same flag as IsEnableOpenAd. This one starts true and that one starts false, and
  // neither setter touches the other, so code that depends on both has to read both.
  virtual bool IsShowAppOpenAd() const { return IsShowAppOpenAd_; }
  virtual void SetIsShowAppOpenAd(bool value) { IsShowAppOpenAd_ = value; }
  // Stored without a range check, so zero and negative values come back unchanged and the reader
  // has to cope with them. The default is 5.
  virtual float ShowAppOpenAdInterTime() const { return ShowAppOpenAdInterTime_; }
  virtual void SetShowAppOpenAdInterTime(float value) { ShowAppOpenAdInterTime_ = value; }
  virtual std::string PublishName() const { return PublishName_; }
  virtual void SetPublishName(const std::string& value) { PublishName_ = value; }
  virtual std::string IOSGameId() const { return IOSGameId_; }
  virtual void SetIOSGameId(const std::string& value) { IOSGameId_ = value; }
  // The flag and WebViewUrl are stored independently. Giving a URL does not turn the flag on, and
  // turning it on does not check that a URL is present, so set both when enabling the feature.
  virtual bool IsEnableWebView() const { return IsEnableWebView_; }
  virtual void SetIsEnableWebView(bool value) { IsEnableWebView_ = value; }
  virtual std::string WebViewUrl() const { return WebViewUrl_; }
  virtual void SetWebViewUrl(const std::string& value) { WebViewUrl_ = value; }
  virtual bool IsEnableOpenAd() const { return IsEnableOpenAd_; }
  virtual void SetIsEnableOpenAd(bool value) { IsEnableOpenAd_ = value; }
  virtual bool IsEnableChooseLanguage() const { return IsEnableChooseLanguage_; }
  virtual void SetIsEnableChooseLanguage(bool value) { IsEnableChooseLanguage_ = value; }
  virtual bool IsEnableChooseCY() const { return IsEnableChooseCY_; }
  virtual void SetIsEnableChooseCY(bool value) { IsEnableChooseCY_ = value; }
  virtual bool IsInGameHasBanner2() const { return IsInGameHasBanner2_; }
  virtual void SetIsInGameHasBanner2(bool value) { IsInGameHasBanner2_ = value; }
  // The value is an ADType from the Ad namespace, not a unit id. It starts as Itt, and changing it
  // does not alter any of the ids stored in this class.
  virtual Ad::ADType PauseResumeAd() const { return PauseResumeAd_; }
  virtual void SetPauseResumeAd(Ad::ADType value) { PauseResumeAd_ = value; }
  // The r_ getters return the release half whatever IsTest says. Callers that want the id for the
  // current mode should use the unprefixed getters. Setting a release id while IsTest is on has no
  // visible effect there: after Setr_BannerID1("x"), BannerID1() still gives "test-banner-0001" by
  // default, and gives "x" once IsTest is off.
  virtual std::string r_Appid() const { return r_Appid_; }
  virtual void Setr_Appid(const std::string& value) { r_Appid_ = value; }
  // A unit that follows the current mode needs the same set of parts each time: an r_ getter and
  // setter, a t_ getter and setter, a field for each half, and an unprefixed getter that chooses.
  // Missing the last one leaves callers with only the raw halves.
  virtual std::string r_BannerID1() const { return r_BannerID1_; }
  virtual void Setr_BannerID1(const std::string& value) { r_BannerID1_ = value; }
  virtual std::string r_BannerID2() const { return r_BannerID2_; }
  virtual void Setr_BannerID2(const std::string& value) { r_BannerID2_ = value; }
  virtual std::string r_BannerID3() const { return r_BannerID3_; }
  virtual void Setr_BannerID3(const std::string& value) { r_BannerID3_ = value; }
  virtual std::string r_BannerID4() const { return r_BannerID4_; }
  virtual void Setr_BannerID4(const std::string& value) { r_BannerID4_ = value; }
  virtual std::string r_BannerID5() const { return r_BannerID5_; }
  virtual void Setr_BannerID5(const std::string& value) { r_BannerID5_ = value; }
  virtual std::string r_BannerID6() const { return r_BannerID6_; }
  virtual void Setr_BannerID6(const std::string& value) { r_BannerID6_ = value; }
  // The part after the underscore is just part of the name. BannerID2_1 is a field of its own, not
  // built from BannerID2, and setting BannerID2 changes none of the 2_x ids.
  virtual std::string r_BannerID2_1() const { return r_BannerID2_1_; }
  virtual void Setr_BannerID2_1(const std::string& value) { r_BannerID2_1_ = value; }
  virtual std::string r_BannerID2_2() const { return r_BannerID2_2_; }
  virtual void Setr_BannerID2_2(const std::string& value) { r_BannerID2_2_ = value; }
  virtual std::string r_BannerID2_3() const { return r_BannerID2_3_; }
  virtual void Setr_BannerID2_3(const std::string& value) { r_BannerID2_3_ = value; }
  virtual std::string r_BannerID3_1() const { return r_BannerID3_1_; }
  virtual void Setr_BannerID3_1(const std::string& value) { r_BannerID3_1_ = value; }
  virtual std::string r_OpenAdID1() const { return r_OpenAdID1_; }
  virtual void Setr_OpenAdID1(const std::string& value) { r_OpenAdID1_ = value; }
  // The ten interstitial slots are plain separate strings. This class has no count and no lookup
  // by index, so code that walks them has to name each getter, and an eleventh slot would need
  // every such place extended.
  virtual std::string r_InterstitialAdID1() const { return r_InterstitialAdID1_; }
  virtual void Setr_InterstitialAdID1(const std::string& value) { r_InterstitialAdID1_ = value; }
  virtual std::string r_InterstitialAdID2() const { return r_InterstitialAdID2_; }
  virtual void Setr_InterstitialAdID2(const std::string& value) { r_InterstitialAdID2_ = value; }
  virtual std::string r_InterstitialAdID3() const { return r_InterstitialAdID3_; }
  virtual void Setr_InterstitialAdID3(const std::string& value) { r_InterstitialAdID3_ = value; }
  virtual std::string r_InterstitialAdID4() const { return r_InterstitialAdID4_; }
  virtual void Setr_InterstitialAdID4(const std::string& value) { r_InterstitialAdID4_ = value; }
  virtual std::string r_InterstitialAdID5() const { return r_InterstitialAdID5_; }
  virtual void Setr_InterstitialAdID5(const std::string& value) { r_InterstitialAdID5_ = value; }
  virtual std::string r_InterstitialAdID6() const { return r_InterstitialAdID6_; }
  virtual void Setr_InterstitialAdID6(const std::string& value) { r_InterstitialAdID6_ = value; }
  virtual std::string r_InterstitialAdID7() const { return r_InterstitialAdID7_; }
  virtual void Setr_InterstitialAdID7(const std::string& value) { r_InterstitialAdID7_ = value; }
  virtual std::string r_InterstitialAdID8() const { return r_InterstitialAdID8_; }
  virtual void Setr_InterstitialAdID8(const std::string& value) { r_InterstitialAdID8_ = value; }
  virtual std::string r_InterstitialAdID9() const { return r_InterstitialAdID9_; }
  virtual void Setr_InterstitialAdID9(const std::string& value) { r_InterstitialAdID9_ = value; }
  virtual std::string r_InterstitialAdID10() const { return r_InterstitialAdID10_; }
  virtual void Setr_InterstitialAdID10(const std::string& value) { r_InterstitialAdID10_ = value; }
  virtual std::string r_RewardedAdID1() const { return r_RewardedAdID1_; }
  virtual void Setr_RewardedAdID1(const std::string& value) { r_RewardedAdID1_ = value; }
  virtual std::string r_RewardedAdID2() const { return r_RewardedAdID2_; }
  virtual void Setr_RewardedAdID2(const std::string& value) { r_RewardedAdID2_ = value; }
  virtual std::string r_RewardedAdID3() const { return r_RewardedAdID3_; }
  virtual void Setr_RewardedAdID3(const std::string& value) { r_RewardedAdID3_ = value; }
  virtual std::string r_RewardedAdID4() const { return r_RewardedAdID4_; }
  virtual void Setr_RewardedAdID4(const std::string& value) { r_RewardedAdID4_ = value; }
  virtual std::string r_RewardedAdID5() const { return r_RewardedAdID5_; }
  virtual void Setr_RewardedAdID5(const std::string& value) { r_RewardedAdID5_ = value; }
  virtual std::string r_RewardedAdID6() const { return r_RewardedAdID6_; }
  virtual void Setr_RewardedAdID6(const std::string& value) { r_RewardedAdID6_ = value; }
  virtual std::string r_RewardedAdID7() const { return r_RewardedAdID7_; }
  virtual void Setr_RewardedAdID7(const std::string& value) { r_RewardedAdID7_ = value; }
  virtual std::string r_RewardedAdID8() const { return r_RewardedAdID8_; }
  virtual void Setr_RewardedAdID8(const std::string& value) { r_RewardedAdID8_ = value; }
  virtual std::string r_RewardedAdID9() const { return r_RewardedAdID9_; }
  virtual void Setr_RewardedAdID9(const std::string& value) { r_RewardedAdID9_ = value; }
  virtual std::string r_RewardedAdID10() const { return r_RewardedAdID10_; }
  virtual void Setr_RewardedAdID10(const std::string& value) { r_RewardedAdID10_ = value; }
  // Unlike OpenAdID1, this id has no t_ twin and no unprefixed getter. It is read directly and is
  // the same whether IsTest is on or off.
  virtual std::string r_OpenAd0() const { return r_OpenAd0_; }
  virtual void Setr_OpenAd0(const std::string& value) { r_OpenAd0_ = value; }
  // The three AltAds values, a game id and two unit ids, are chosen by the same IsTest switch but
  // set one by one. When replacing them, set all three for the mode in question, since nothing
  // checks that they belong together.
  virtual std::string r_AltAds_GameId() const { return r_AltAds_GameId_; }
  virtual void Setr_AltAds_GameId(const std::string& value) { r_AltAds_GameId_ = value; }
  virtual std::string r_AltAds_InterstitialAdID1() const { return r_AltAds_InterstitialAdID1_; }
  virtual void Setr_AltAds_InterstitialAdID1(const std::string& value) {
    r_AltAds_InterstitialAdID1_ = value;
  }
  virtual std::string r_AltAds_RewardedAdID1() const { return r_AltAds_RewardedAdID1_; }
  virtual void Setr_AltAds_RewardedAdID1(const std::string& value) {
    r_AltAds_RewardedAdID1_ = value;
  }
  virtual std::string r_SelfAds_BannerID() const { return r_SelfAds_BannerID_; }
  virtual void Setr_SelfAds_BannerID(const std::string& value) { r_SelfAds_BannerID_ = value; }
  virtual std::string r_SelfAds_InterstitialAdID() const { return r_SelfAds_InterstitialAdID_; }
  virtual void Setr_SelfAds_InterstitialAdID(const std::string& value) {
    r_SelfAds_InterstitialAdID_ = value;
  }
  virtual std::string r_SelfAds_RewardAdID() const { return r_SelfAds_RewardAdID_; }
  virtual void Setr_SelfAds_RewardAdID(const std::string& value) { r_SelfAds_RewardAdID_ = value; }
  virtual std::string r_PackageName() const { return r_PackageName_; }
  virtual void Setr_PackageName(const std::string& value) { r_PackageName_ = value; }
  // The t_ getters are the test half and mirror the r_ ones name for name. They are virtual as
  // well, so a derived class can replace a single test id and inherit the rest. For example,
  // overriding only t_BannerID1 leaves BannerID2() at "test-banner-0002" in test mode.
  virtual std::string t_Appid() const { return t_Appid_; }
  virtual void Sett_Appid(const std::string& value) { t_Appid_ = value; }
  virtual std::string t_BannerID1() const { return t_BannerID1_; }
  virtual void Sett_BannerID1(const std::string& value) { t_BannerID1_ = value; }
  virtual std::string t_BannerID2() const { return t_BannerID2_; }
  virtual void Sett_BannerID2(const std::string& value) { t_BannerID2_ = value; }
  virtual std::string t_BannerID3() const { return t_BannerID3_; }
  virtual void Sett_BannerID3(const std::string& value) { t_BannerID3_ = value; }
  virtual std::string t_BannerID4() const { return t_BannerID4_; }
  virtual void Sett_BannerID4(const std::string& value) { t_BannerID4_ = value; }
  virtual std::string t_BannerID5() const { return t_BannerID5_; }
  virtual void Sett_BannerID5(const std::string& value) { t_BannerID5_ = value; }
  virtual std::string t_BannerID6() const { return t_BannerID6_; }
  virtual void Sett_BannerID6(const std::string& value) { t_BannerID6_ = value; }
  virtual std::string t_BannerID2_1() const { return t_BannerID2_1_; }
  virtual void Sett_BannerID2_1(const std::string& value) { t_BannerID2_1_ = value; }
  virtual std::string t_BannerID2_2() const { return t_BannerID2_2_; }
  virtual void Sett_BannerID2_2(const std::string& value) { t_BannerID2_2_ = value; }
  virtual std::string t_BannerID2_3() const { return t_BannerID2_3_; }
  virtual void Sett_BannerID2_3(const std::string& value) { t_BannerID2_3_ = value; }
  virtual std::string t_BannerID3_1() const { return t_BannerID3_1_; }
  virtual void Sett_BannerID3_1(const std::string& value) { t_BannerID3_1_ = value; }
  virtual std::string t_OpenAdID1() const { return t_OpenAdID1_; }
  virtual void Sett_OpenAdID1(const std::string& value) { t_OpenAdID1_ = value; }
  virtual std::string t_InterstitialAdID1() const { return t_InterstitialAdID1_; }
  virtual void Sett_InterstitialAdID1(const std::string& value) { t_InterstitialAdID1_ = value; }
  virtual std::string t_InterstitialAdID2() const { return t_InterstitialAdID2_; }
  virtual void Sett_InterstitialAdID2(const std::string& value) { t_InterstitialAdID2_ = value; }
  virtual std::string t_InterstitialAdID3() const { return t_InterstitialAdID3_; }
  virtual void Sett_InterstitialAdID3(const std::string& value) { t_InterstitialAdID3_ = value; }
  virtual std::string t_InterstitialAdID4() const { return t_InterstitialAdID4_; }
  virtual void Sett_InterstitialAdID4(const std::string& value) { t_InterstitialAdID4_ = value; }
  virtual std::string t_InterstitialAdID5() const { return t_InterstitialAdID5_; }
  virtual void Sett_InterstitialAdID5(const std::string& value) { t_InterstitialAdID5_ = value; }
  virtual std::string t_InterstitialAdID6() const { return t_InterstitialAdID6_; }
  virtual void Sett_InterstitialAdID6(const std::string& value) { t_InterstitialAdID6_ = value; }
  virtual std::string t_InterstitialAdID7() const { return t_InterstitialAdID7_; }
  virtual void Sett_InterstitialAdID7(const std::string& value) { t_InterstitialAdID7_ = value; }
  virtual std::string t_InterstitialAdID8() const { return t_InterstitialAdID8_; }
  virtual void Sett_InterstitialAdID8(const std::string& value) { t_InterstitialAdID8_ = value; }
  virtual std::string t_InterstitialAdID9() const { return t_InterstitialAdID9_; }
  virtual void Sett_InterstitialAdID9(const std::string& value) { t_InterstitialAdID9_ = value; }
  virtual std::string t_InterstitialAdID10() const { return t_InterstitialAdID10_; }
  virtual void Sett_InterstitialAdID10(const std::string& value) { t_InterstitialAdID10_ = value; }
  virtual std::string t_RewardedAdID1() const { return t_RewardedAdID1_; }
  virtual void Sett_RewardedAdID1(const std::string& value) { t_RewardedAdID1_ = value; }
  virtual std::string t_RewardedAdID2() const { return t_RewardedAdID2_; }
  virtual void Sett_RewardedAdID2(const std::string& value) { t_RewardedAdID2_ = value; }
  virtual std::string t_RewardedAdID3() const { return t_RewardedAdID3_; }
  virtual void Sett_RewardedAdID3(const std::string& value) { t_RewardedAdID3_ = value; }
  virtual std::string t_RewardedAdID4() const { return t_RewardedAdID4_; }
  virtual void Sett_RewardedAdID4(const std::string& value) { t_RewardedAdID4_ = value; }
  virtual std::string t_RewardedAdID5() const { return t_RewardedAdID5_; }
  virtual void Sett_RewardedAdID5(const std::string& value) { t_RewardedAdID5_ = value; }
  virtual std::string t_RewardedAdID6() const { return t_RewardedAdID6_; }
  virtual void Sett_RewardedAdID6(const std::string& value) { t_RewardedAdID6_ = value; }
  virtual std::string t_RewardedAdID7() const { return t_RewardedAdID7_; }
  virtual void Sett_RewardedAdID7(const std::string& value) { t_RewardedAdID7_ = value; }
  virtual std::string t_RewardedAdID8() const { return t_RewardedAdID8_; }
  virtual void Sett_RewardedAdID8(const std::string& value) { t_RewardedAdID8_ = value; }
  virtual std::string t_RewardedAdID9() const { return t_RewardedAdID9_; }
  virtual void Sett_RewardedAdID9(const std::string& value) { t_RewardedAdID9_ = value; }
  virtual std::string t_RewardedAdID10() const { return t_RewardedAdID10_; }
  virtual void Sett_RewardedAdID10(const std::string& value) { t_RewardedAdID10_ = value; }
  virtual std::string t_AltAds_GameId() const { return t_AltAds_GameId_; }
  virtual void Sett_AltAds_GameId(const std::string& value) { t_AltAds_GameId_ = value; }
  virtual std::string t_AltAds_InterstitialAdID1() const { return t_AltAds_InterstitialAdID1_; }
  virtual void Sett_AltAds_InterstitialAdID1(const std::string& value) {
    t_AltAds_InterstitialAdID1_ = value;
  }
  virtual std::string t_AltAds_RewardedAdID1() const { return t_AltAds_RewardedAdID1_; }
  virtual void Sett_AltAds_RewardedAdID1(const std::string& value) {
    t_AltAds_RewardedAdID1_ = value;
  }
  virtual std::string t_SelfAds_BannerID() const { return t_SelfAds_BannerID_; }
  virtual void Sett_SelfAds_BannerID(const std::string& value) { t_SelfAds_BannerID_ = value; }
  virtual std::string t_SelfAds_InterstitialAdID() const { return t_SelfAds_InterstitialAdID_; }
  virtual void Sett_SelfAds_InterstitialAdID(const std::string& value) {
    t_SelfAds_InterstitialAdID_ = value;
  }
  virtual std::string t_SelfAds_RewardAdID() const { return t_SelfAds_RewardAdID_; }
  virtual void Sett_SelfAds_RewardAdID(const std::string& value) { t_SelfAds_RewardAdID_ = value; }
  virtual std::string t_PackageName() const { return t_PackageName_; }
  virtual void Sett_PackageName(const std::string& value) { t_PackageName_ = value; }
  // Only a stored flag: the AltAds getters do not consult it and return their ids even when it is
  // false. A caller that wants those ads to depend on the flag has to test it before using the
  // ids.
  virtual bool IsConfigAltAds() const { return IsConfigAltAds_; }
  virtual void SetIsConfigAltAds(bool value) { IsConfigAltAds_ = value; }
  // Showing on load is set separately for each banner. This flag starts true, while the _2 flag
  // and IsNativeBannerLoadedShow_3 start false, so the other two need switching on explicitly.
  virtual bool IsBannerLoadedShow() const { return IsBannerLoadedShow_; }
  virtual void SetIsBannerLoadedShow(bool value) { IsBannerLoadedShow_ = value; }
  virtual bool IsBannerLoadedShow_2() const { return IsBannerLoadedShow_2_; }
  virtual void SetIsBannerLoadedShow_2(bool value) { IsBannerLoadedShow_2_ = value; }
  // Size and position are set separately for the two banners. By default the first is a Banner at
  // BottomCenter and the second a MediumRectangle at TopCenter, which puts them at opposite edges;
  // moving one does not move the other out of its way.
  virtual AdSize BannerSize() const { return BannerSize_; }
  virtual void SetBannerSize(AdSize value) { BannerSize_ = value; }
  virtual AdSize BannerSize_2() const { return BannerSize_2_; }
  virtual void SetBannerSize_2(AdSize value) { BannerSize_2_ = value; }
  // The enum is spelled with its full path because this method has the same name and hides the
  // type inside the class. A bare MediationEnum here would name the function, so the qualified
  // form is needed wherever the class mentions the type, including the setter and the field.
  virtual ::HxSDK::Config::MediationEnum MediationEnum() const { return MediationEnum_; }
  virtual void SetMediationEnum(::HxSDK::Config::MediationEnum value) { MediationEnum_ = value; }
  virtual BannerPosition BannerAdPosition() const { return BannerAdPosition_; }
  virtual void SetBannerAdPosition(BannerPosition value) { BannerAdPosition_ = value; }
  virtual BannerPosition BannerAdPosition_2() const { return BannerAdPosition_2_; }
  virtual void SetBannerAdPosition_2(BannerPosition value) { BannerAdPosition_2_ = value; }
  // Loading at start and loading after a close are separate flags, and all of them start true.
  // Rewarded and interstitial ads have both kinds; the two banners have only a start flag. Turning
  // off the start flag therefore leaves the at-close flag on for the ad types that have one.
  virtual bool IsLoadReward_AtStartGame() const { return IsLoadReward_AtStartGame_; }
  virtual void SetIsLoadReward_AtStartGame(bool value) { IsLoadReward_AtStartGame_ = value; }
  virtual bool IsLoadReward_AtClose() const { return IsLoadReward_AtClose_; }
  virtual void SetIsLoadReward_AtClose(bool value) { IsLoadReward_AtClose_ = value; }
  virtual bool IsLoadBanner_AtStartGame() const { return IsLoadBanner_AtStartGame_; }
  virtual void SetIsLoadBanner_AtStartGame(bool value) { IsLoadBanner_AtStartGame_ = value; }
  virtual bool IsLoadBanner_AtStartGame_2() const { return IsLoadBanner_AtStartGame_2_; }
  virtual void SetIsLoadBanner_AtStartGame_2(bool value) { IsLoadBanner_AtStartGame_2_ = value; }
  virtual bool IsLoadInterstitial_AtStartGame() const { return IsLoadInterstitial_AtStartGame_; }
  virtual void SetIsLoadInterstitial_AtStartGame(bool value) {
    IsLoadInterstitial_AtStartGame_ = value;
  }
  virtual bool IsLoadInterstitial_AtClose() const { return IsLoadInterstitial_AtClose_; }
  virtual void SetIsLoadInterstitial_AtClose(bool value) { IsLoadInterstitial_AtClose_ = value; }
  // The load times are kept per ad type, with no link between them and no clamping. A negative
  // number is a legal stored value, and the second banner in fact starts at -1, so readers must
  // handle it rather than assume a positive time.
  virtual float Banner_LoadAd_Time() const { return Banner_LoadAd_Time_; }
  virtual void SetBanner_LoadAd_Time(float value) { Banner_LoadAd_Time_ = value; }
  virtual float Banner_2_LoadAd_Time() const { return Banner_2_LoadAd_Time_; }
  virtual void SetBanner_2_LoadAd_Time(float value) { Banner_2_LoadAd_Time_ = value; }
  virtual float Interstitial_LoadAd_Time() const { return Interstitial_LoadAd_Time_; }
  virtual void SetInterstitial_LoadAd_Time(float value) { Interstitial_LoadAd_Time_ = value; }
  virtual float Reward_LoadAd_Time() const { return Reward_LoadAd_Time_; }
  virtual void SetReward_LoadAd_Time(float value) { Reward_LoadAd_Time_ = value; }
  virtual float AppOpen_LoadAd_Time() const { return AppOpen_LoadAd_Time_; }
  virtual void SetAppOpen_LoadAd_Time(float value) { AppOpen_LoadAd_Time_ = value; }
  // Set independently of AppOpenScreenOrientation, even though both start with the same value. A
  // game that changes orientation has to decide on each of them.
  virtual ScreenOrientation OpenAdScreenOrientation() const { return OpenAdScreenOrientation_; }
  virtual void SetOpenAdScreenOrientation(ScreenOrientation value) {
    OpenAdScreenOrientation_ = value;
  }
  // The mediation SDK key is a secret of the build: unless set, it is the service settings'.
  virtual std::string MediationKey() const;
  // Assigning fills the optional whatever the text is, so an empty string also counts as a key
  // that has been set. This setter takes only a string and therefore cannot return the field to
  // its unset state.
  virtual void SetMediationKey(const std::string& value) { MediationKey_ = value; }
  // This id and AttributionDevKey have a single value each, with no t_ and r_ halves. Switching
  // IsTest leaves them alone, so a build that needs different values per mode must set them
  // itself.
  virtual std::string AdNetworkAppId() const { return AdNetworkAppId_; }
  virtual void SetAdNetworkAppId(const std::string& value) { AdNetworkAppId_ = value; }
  virtual std::string AttributionDevKey() const { return AttributionDevKey_; }
  virtual void SetAttributionDevKey(const std::string& value) { AttributionDevKey_ = value; }
  virtual bool IsNativeBannerLoadedShow_3() const { return IsNativeBannerLoadedShow_3_; }
  virtual void SetIsNativeBannerLoadedShow_3(bool value) { IsNativeBannerLoadedShow_3_ = value; }

  // Each reads the test unit when IsTest is on and the release unit otherwise, at every read.
  std::string BannerID1() const { return IsTest() ? t_BannerID1() : r_BannerID1(); }
  // Only the getter that is chosen runs, and its result is passed on untouched. An empty release
  // id is returned as empty, without falling back to the test id. These getters are not virtual:
  // to change a result, override IsTest or the prefixed getter, because redefining BannerID2 in a
  // derived class would be missed by callers that hold an SDKConfig reference.
  std::string BannerID2() const { return IsTest() ? t_BannerID2() : r_BannerID2(); }
  std::string BannerID3() const { return IsTest() ? t_BannerID3() : r_BannerID3(); }
  std::string BannerID4() const { return IsTest() ? t_BannerID4() : r_BannerID4(); }
  std::string BannerID5() const { return IsTest() ? t_BannerID5() : r_BannerID5(); }
  std::string BannerID6() const { return IsTest() ? t_BannerID6() : r_BannerID6(); }
  // With the defaults and IsTest on, this returns "test-banner-0007". The 2_x and 3_1 ids go
  // through the same choice as the plain numbered ones, with no reference to BannerID2 or
  // BannerID3.
  std::string BannerID2_1() const { return IsTest() ? t_BannerID2_1() : r_BannerID2_1(); }
  std::string BannerID2_2() const { return IsTest() ? t_BannerID2_2() : r_BannerID2_2(); }
  std::string BannerID2_3() const { return IsTest() ? t_BannerID2_3() : r_BannerID2_3(); }
  std::string BannerID3_1() const { return IsTest() ? t_BannerID3_1() : r_BannerID3_1(); }
  std::string OpenAdID1() const { return IsTest() ? t_OpenAdID1() : r_OpenAdID1(); }
  // The mode is asked again for each slot. If IsTest changes while a caller is collecting several
  // ids, the collected list can mix test and release units, so settle the mode first or collect
  // the ids again after changing it.
  std::string InterstitialAdID1() const {
    return IsTest() ? t_InterstitialAdID1() : r_InterstitialAdID1();
  }
  std::string InterstitialAdID2() const {
    return IsTest() ? t_InterstitialAdID2() : r_InterstitialAdID2();
  }
  std::string InterstitialAdID3() const {
    return IsTest() ? t_InterstitialAdID3() : r_InterstitialAdID3();
  }
  std::string InterstitialAdID4() const {
    return IsTest() ? t_InterstitialAdID4() : r_InterstitialAdID4();
  }
  std::string InterstitialAdID5() const {
    return IsTest() ? t_InterstitialAdID5() : r_InterstitialAdID5();
  }
  std::string InterstitialAdID6() const {
    return IsTest() ? t_InterstitialAdID6() : r_InterstitialAdID6();
  }
  std::string InterstitialAdID7() const {
    return IsTest() ? t_InterstitialAdID7() : r_InterstitialAdID7();
  }
  std::string InterstitialAdID8() const {
    return IsTest() ? t_InterstitialAdID8() : r_InterstitialAdID8();
  }
  std::string InterstitialAdID9() const {
    return IsTest() ? t_InterstitialAdID9() : r_InterstitialAdID9();
  }
  std::string InterstitialAdID10() const {
    return IsTest() ? t_InterstitialAdID10() : r_InterstitialAdID10();
  }
  // The number selects the same slot in both halves: RewardedAdID3 pairs t_RewardedAdID3 with
  // r_RewardedAdID3. Keep that pairing when adding or editing slots, since a crossed pair compiles
  // without complaint and shows up only in one of the two modes.
  std::string RewardedAdID1() const { return IsTest() ? t_RewardedAdID1() : r_RewardedAdID1(); }
  std::string RewardedAdID2() const { return IsTest() ? t_RewardedAdID2() : r_RewardedAdID2(); }
  std::string RewardedAdID3() const { return IsTest() ? t_RewardedAdID3() : r_RewardedAdID3(); }
  std::string RewardedAdID4() const { return IsTest() ? t_RewardedAdID4() : r_RewardedAdID4(); }
  std::string RewardedAdID5() const { return IsTest() ? t_RewardedAdID5() : r_RewardedAdID5(); }
  std::string RewardedAdID6() const { return IsTest() ? t_RewardedAdID6() : r_RewardedAdID6(); }
  std::string RewardedAdID7() const { return IsTest() ? t_RewardedAdID7() : r_RewardedAdID7(); }
  std::string RewardedAdID8() const { return IsTest() ? t_RewardedAdID8() : r_RewardedAdID8(); }
  std::string RewardedAdID9() const { return IsTest() ? t_RewardedAdID9() : r_RewardedAdID9(); }
  std::string RewardedAdID10() const { return IsTest() ? t_RewardedAdID10() : r_RewardedAdID10(); }
  // The SelfAds defaults are the same text in both halves, for instance "SelfAd_Banner" here, so
  // switching IsTest changes nothing until one half is set or overridden.
  std::string SelfAds_BannerID() const {
    return IsTest() ? t_SelfAds_BannerID() : r_SelfAds_BannerID();
  }
  std::string SelfAds_InterstitialAdID() const {
    return IsTest() ? t_SelfAds_InterstitialAdID() : r_SelfAds_InterstitialAdID();
  }
  // The public name says Rewarded while the two getters behind it say Reward. When overriding or
  // setting this id, use the RewardAdID spelling; a method named t_SelfAds_RewardedAdID would
  // override nothing.
  std::string SelfAds_RewardedAdID() const {
    return IsTest() ? t_SelfAds_RewardAdID() : r_SelfAds_RewardAdID();
  }
  // Returns the id as text even when it is all digits: in test mode the default is the string
  // "1000001". A caller that needs a number has to convert it and deal with text that does not
  // parse.
  std::string AltAds_GameId() const { return IsTest() ? t_AltAds_GameId() : r_AltAds_GameId(); }
  std::string AltAds_InterstitialAdID1() const {
    return IsTest() ? t_AltAds_InterstitialAdID1() : r_AltAds_InterstitialAdID1();
  }
  std::string AltAds_RewardedAdID1() const {
    return IsTest() ? t_AltAds_RewardedAdID1() : r_AltAds_RewardedAdID1();
  }
  // The package name follows the mode like an ad id. By default it is "com.test.sdktools.test" in
  // test mode and "dev.studio.fps" otherwise, so it is a configured value and not one read from
  // the running app.
  std::string PackageName() const { return IsTest() ? t_PackageName() : r_PackageName(); }
  // Picks between t_Appid and r_Appid, which are spelled differently from this getter. Their
  // defaults are identical, so the mode makes a difference here only after one half is changed.
  std::string AppID() const { return IsTest() ? t_Appid() : r_Appid(); }

  // The height kept free for the banner at the bottom of menu screens, in reference units:
  // screens wider than 1.6 (width / height) are phones, the rest tablets.
  float GetBannerAreaHeight() const;

 private:
  // The fields are private even to derived classes, which must go through the setters or override
  // the getters. The initialisers on the fields are the only place where defaults are given, and
  // they apply to every new object. There is no locking around them, so a setter must not run
  // while another thread is reading the same field.
  bool IsTest_ = false;
  float MoveHeight_Android_ = 0.0f;
  float MoveHeight_Android_Pad_ = 0.0f;
  float MoveHeight_IOS_ = 0.0f;
  float MoveHeight_IOS_PhoneX_ = 0.0f;
  float MoveHeight_IOS_Pad_ = 0.0f;
  float MoveHeight_IOS_PhoneX_NoBanner_ = 0.0f;
  std::string Url_Privacy_ = "https://games.studio.dev/privacy";
  std::string ServiceLink_ = "https://ads.studio.dev/terms";
  ScreenOrientation AppOpenScreenOrientation_ = ScreenOrientation::LandscapeLeft;
  bool IsShowAppOpenAd_ = true;
  float ShowAppOpenAdInterTime_ = 5.0f;
  std::string PublishName_ = "";
  std::string IOSGameId_ = "";
  bool IsEnableWebView_ = false;
  std::string WebViewUrl_ = "";
  bool IsEnableOpenAd_ = false;
  bool IsEnableChooseLanguage_ = true;
  bool IsEnableChooseCY_ = true;
  bool IsInGameHasBanner2_ = false;
  Ad::ADType PauseResumeAd_ = Ad::ADType::Itt;
  // Setting the app id through Setr_Appid changes only this copy. The test half holds its own, so
  // an id meant for both modes has to be set twice.
  std::string r_Appid_ = "studio-app-0000000000";
  std::string r_BannerID1_ = "";
  std::string r_BannerID2_ = "";
  std::string r_BannerID3_ = "";
  std::string r_BannerID4_ = "";
  std::string r_BannerID5_ = "";
  std::string r_BannerID6_ = "";
  std::string r_BannerID2_1_ = "";
  std::string r_BannerID2_2_ = "";
  std::string r_BannerID2_3_ = "";
  std::string r_BannerID3_1_ = "";
  std::string r_OpenAdID1_ = "";
  std::string r_InterstitialAdID1_ = "";
  std::string r_InterstitialAdID2_ = "";
  std::string r_InterstitialAdID3_ = "";
  std::string r_InterstitialAdID4_ = "";
  std::string r_InterstitialAdID5_ = "";
  std::string r_InterstitialAdID6_ = "";
  std::string r_InterstitialAdID7_ = "";
  std::string r_InterstitialAdID8_ = "";
  std::string r_InterstitialAdID9_ = "";
  std::string r_InterstitialAdID10_ = "";
  std::string r_RewardedAdID1_ = "";
  std::string r_RewardedAdID2_ = "";
  std::string r_RewardedAdID3_ = "";
  std::string r_RewardedAdID4_ = "";
  std::string r_RewardedAdID5_ = "";
  std::string r_RewardedAdID6_ = "";
  std::string r_RewardedAdID7_ = "";
  std::string r_RewardedAdID8_ = "";
  std::string r_RewardedAdID9_ = "";
  std::string r_RewardedAdID10_ = "";
  std::string r_OpenAd0_ = "";
  std::string r_AltAds_GameId_ = "";
  std::string r_AltAds_InterstitialAdID1_ = "";
  std::string r_AltAds_RewardedAdID1_ = "";
  std::string r_SelfAds_BannerID_ = "SelfAd_Banner";
  std::string r_SelfAds_InterstitialAdID_ = "SelfAd_Inters";
  std::string r_SelfAds_RewardAdID_ = "SelfAd_Reward";
  std::string r_PackageName_ = "dev.studio.fps";
  // The test units are made up for the stand-in network, one id a unit, so the network can tell
  // the units of one chain apart.
  std::string t_Appid_ = "studio-app-0000000000";
  std::string t_BannerID1_ = "test-banner-0001";
  std::string t_BannerID2_ = "test-banner-0002";
  std::string t_BannerID3_ = "test-banner-0003";
  std::string t_BannerID4_ = "test-banner-0004";
  std::string t_BannerID5_ = "test-banner-0005";
  std::string t_BannerID6_ = "test-banner-0006";
  // The test banner numbers follow the order of the fields, not the slot names. After BannerID6
  // with 0006 come 2_1 with 0007, 2_2 with 0008, 2_3 with 0009 and 3_1 with 0010. Use the next
  // free number for a new test banner to keep the ids distinct.
  std::string t_BannerID2_1_ = "test-banner-0007";
  std::string t_BannerID2_2_ = "test-banner-0008";
  std::string t_BannerID2_3_ = "test-banner-0009";
  std::string t_BannerID3_1_ = "test-banner-0010";
  std::string t_OpenAdID1_ = "test-openad-0001";
  // For interstitial and rewarded units the ending does match the slot, from 0001 for slot 1 to
  // 0010 for slot 10. The word in the middle keeps the two kinds apart where the numbers coincide.
  std::string t_InterstitialAdID1_ = "test-interstitial-0001";
  std::string t_InterstitialAdID2_ = "test-interstitial-0002";
  std::string t_InterstitialAdID3_ = "test-interstitial-0003";
  std::string t_InterstitialAdID4_ = "test-interstitial-0004";
  std::string t_InterstitialAdID5_ = "test-interstitial-0005";
  std::string t_InterstitialAdID6_ = "test-interstitial-0006";
  std::string t_InterstitialAdID7_ = "test-interstitial-0007";
  std::string t_InterstitialAdID8_ = "test-interstitial-0008";
  std::string t_InterstitialAdID9_ = "test-interstitial-0009";
  std::string t_InterstitialAdID10_ = "test-interstitial-0010";
  std::string t_RewardedAdID1_ = "test-rewarded-0001";
  std::string t_RewardedAdID2_ = "test-rewarded-0002";
  std::string t_RewardedAdID3_ = "test-rewarded-0003";
  std::string t_RewardedAdID4_ = "test-rewarded-0004";
  std::string t_RewardedAdID5_ = "test-rewarded-0005";
  std::string t_RewardedAdID6_ = "test-rewarded-0006";
  std::string t_RewardedAdID7_ = "test-rewarded-0007";
  std::string t_RewardedAdID8_ = "test-rewarded-0008";
  std::string t_RewardedAdID9_ = "test-rewarded-0009";
  std::string t_RewardedAdID10_ = "test-rewarded-0010";
  std::string t_AltAds_GameId_ = "1000001";
  std::string t_AltAds_InterstitialAdID1_ = "Android_Interstitial";
  std::string t_AltAds_RewardedAdID1_ = "Android_Rewarded";
  std::string t_SelfAds_BannerID_ = "SelfAd_Banner";
  std::string t_SelfAds_InterstitialAdID_ = "SelfAd_Inters";
  std::string t_SelfAds_RewardAdID_ = "SelfAd_Reward";
  std::string t_PackageName_ = "com.test.sdktools.test";
  bool IsConfigAltAds_ = false;
  bool IsBannerLoadedShow_ = true;
  bool IsBannerLoadedShow_2_ = false;
  AdSize BannerSize_ = AdSize::Banner;
  AdSize BannerSize_2_ = AdSize::MediumRectangle;
  ::HxSDK::Config::MediationEnum MediationEnum_ = ::HxSDK::Config::MediationEnum::MainMediation;
  BannerPosition BannerAdPosition_ = BannerPosition::BottomCenter;
  BannerPosition BannerAdPosition_2_ = BannerPosition::TopCenter;
  bool IsLoadReward_AtStartGame_ = true;
  bool IsLoadReward_AtClose_ = true;
  bool IsLoadBanner_AtStartGame_ = true;
  bool IsLoadBanner_AtStartGame_2_ = true;
  bool IsLoadInterstitial_AtStartGame_ = true;
  bool IsLoadInterstitial_AtClose_ = true;
  float Banner_LoadAd_Time_ = 20.0f;
  // The only load time that starts below zero; the others start at 20, or 30 for app open. Raising
  // it to match them would change what readers of the second banner's time receive.
  float Banner_2_LoadAd_Time_ = -1.0f;
  float Interstitial_LoadAd_Time_ = 20.0f;
  float Reward_LoadAd_Time_ = 20.0f;
  float AppOpen_LoadAd_Time_ = 30.0f;
  ScreenOrientation OpenAdScreenOrientation_ = ScreenOrientation::LandscapeLeft;
  // Optional rather than a plain string, so that "never set" can be told apart from "set to an
  // empty string". A plain string could not express that difference.
  std::optional<std::string> MediationKey_;
  std::string AdNetworkAppId_ = "";
  std::string AttributionDevKey_ = "";
  bool IsNativeBannerLoadedShow_3_ = false;
};

}  // namespace HxSDK::Config
