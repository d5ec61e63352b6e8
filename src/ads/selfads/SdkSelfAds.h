/*
 * Declares the component behind a placed banner or icon. A surface comes from one of the Create
 * functions and needs a call to Show before it displays anything, since Update has no entry source
 * until then. The callbacks and the source are stored as copies, so whatever they capture must
 * stay valid for as long as the surface does.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <limits>

#include "ads/AdState.h"
#include "ads/selfads/AnchorPresets.h"
#include "ads/selfads/SelfAd.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace HxSDK::SelfAds {

// A placed self-promotion banner or icon: one button that shows a game and moves on to the next
// every refresh time, on real time.
class SdkSelfAds : public engine::Component {
 public:
  enum class BannerPosition : std::int32_t { TOP = 0, BOTTOM = 1, CENTER = 2 };
  // Also selects the artwork: MediumRectangle uses the entry's Image, Banner its Icon.
  enum class BannerSize : std::int32_t { Banner = 0, MediumRectangle = 1 };
  using ActionAdState = std::function<void(Ad::AdState)>;
  using GetSelfAd = std::function<SelfAdPtr()>;
  using ClickAction = std::function<void(SelfAdPtr)>;

  static void Describe(engine::Fields&) {}

  // Returns an empty reference when the template cannot be loaded.
  static engine::Ref<SdkSelfAds> CreateSelfAdBanner(BannerPosition position, BannerSize bannerSize,
                                                    engine::Transform& parent,
                                                    engine::Vector3 scale);
  static engine::Ref<SdkSelfAds> CreateSelfAdIcon(AnchorPresets anchorPresets, engine::Vector2 pos,
                                                  engine::Transform& parent, engine::Vector3 scale);

  void Show(ActionAdState actionAdState, ClickAction btnClickAction, float refreshTime,
            GetSelfAd refreshGetSelfAd);

  BannerSize _BannerSize() const { return bannerSize_; }
  void Set_BannerSize(BannerSize value) { bannerSize_ = value; }
  // Null until the first successful draw, and again after a draw that found no entry.
  const SelfAdPtr& ShownSelfAd() const { return m_SelfAd; }

 protected:
  void Update() override;

 private:
  void Report(Ad::AdState state) const;
  void Display() const;

  BannerSize bannerSize_ = BannerSize::Banner;
  ActionAdState m_ActionAdState;
  GetSelfAd m_refreshGetSelfAd;
  // Seconds that must be exceeded between draws.
  float m_RefreshTime = 0.0f;
  SelfAdPtr m_SelfAd;
  // Real time of the last draw; the starting value makes the first Update due at once.
  float preTime = std::numeric_limits<float>::lowest();
};

}  // namespace HxSDK::SelfAds
