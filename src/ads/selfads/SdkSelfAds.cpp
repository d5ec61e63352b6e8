/*
 * Builds self-promotion banners and icons from templates and keeps their content changing. A
 * Create function places the template under a parent, positions it and adds the component; Show
 * then supplies the callbacks, the interval and the entry source. From there Update draws a new
 * entry whenever the interval has passed and Display writes it to the child image and text. The
 * click handler passes on whichever entry m_SelfAd holds at that moment.
 */
#include "ads/selfads/SdkSelfAds.h"

#include <utility>

#include "ads/NumberText.h"
#include "ads/selfads/AnchorExtensions.h"
#include "ads/selfads/IconAni.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(HxSDK::SelfAds::SdkSelfAds)

namespace HxSDK::SelfAds {
namespace {

// Gives an empty reference after logging when the template is missing; both Create functions pass
// that on to their caller as a null surface.
engine::Ref<engine::SceneObject> Place(const std::string& path) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(path);
  if (!made) {
    engine::Log::Error("SelfAds: no template " + path);
    return {};
  }
  return engine::Instantiate(made);
}

// A missing child gives an empty reference rather than an error, so a template may leave out the
// picture or the name.
template <class T>
engine::Ref<T> ChildComponent(engine::Transform& root, std::string_view path) {
  const engine::Ref<engine::Transform> child = root.Find(path);
  return child ? child->gameObject().GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

engine::Ref<SdkSelfAds> SdkSelfAds::CreateSelfAdBanner(BannerPosition position,
                                                       BannerSize bannerSize,
                                                       engine::Transform& parent,
                                                       engine::Vector3 scale) {
  const engine::Ref<engine::SceneObject> banner = Place(
      bannerSize == BannerSize::Banner ? "SelfAds/BtnBannerSelfAds1" : "SelfAds/BtnBannerSelfAds2");
  if (!banner) return {};
  engine::Transform& tf = banner->transform();
  tf.SetParent(engine::Ref<engine::Transform>(parent), false);
  tf.SetLocalPosition(engine::Vector3(0, 0, 0));
  tf.SetLocalScale(engine::Vector3::one());
  if (const engine::Ref<engine::RectTransform> rect =
          banner->GetComponent<engine::RectTransform>()) {
    switch (position) {
      // The pivot sits on the same edge as the anchor, so with offsets of 0 the banner lies
      // against that edge and extends inwards from it.
      case BannerPosition::TOP:
        rect->SetPivot({0.5f, 1.0f});
        AnchorExtensions::SetAnchor(*rect, AnchorPresets::TopCenter, 0, 0);
        break;
      case BannerPosition::BOTTOM:
        rect->SetPivot({0.5f, 0.0f});
        AnchorExtensions::SetAnchor(*rect, AnchorPresets::BottomCenter, 0, 0);
        break;
      case BannerPosition::CENTER:
        rect->SetPivot({0.5f, 0.5f});
        AnchorExtensions::SetAnchor(*rect, AnchorPresets::MiddleCenter, 0, 0);
        break;
    }
  }
  tf.SetLocalScale(scale);
  const engine::Ref<SdkSelfAds> surface = banner->AddComponent<SdkSelfAds>();
  // Display chooses between the wide image and the icon by this size. CreateSelfAdIcon leaves the
  // default, Banner, and so gets the icon picture.
  surface->Set_BannerSize(bannerSize);
  return surface;
}

engine::Ref<SdkSelfAds> SdkSelfAds::CreateSelfAdIcon(AnchorPresets anchorPresets,
                                                     engine::Vector2 pos, engine::Transform& parent,
                                                     engine::Vector3 scale) {
  const engine::Ref<engine::SceneObject> icon = Place("SelfAds/BtnIconSelfAds");
  if (!icon) return {};
  engine::Transform& tf = icon->transform();
  tf.SetPosition(engine::Vector3(0, 0, 0));
  tf.SetParent(engine::Ref<engine::Transform>(parent), true);
  tf.SetLocalScale(scale);
  if (const engine::Ref<engine::RectTransform> rect = icon->GetComponent<engine::RectTransform>()) {
    // The casts drop fractions towards zero: 12.7 becomes 12 and -12.7 becomes -12.
    AnchorExtensions::SetAnchor(*rect, anchorPresets, static_cast<int>(pos.x),
                                static_cast<int>(pos.y));
  }
  // Read after anchoring, so the x and y it produced are kept and only the depth is reset.
  const engine::Vector3 local = tf.localPosition();
  tf.SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
  // IconAni multiplies the scale it finds at Start, so the scale set above becomes its base size.
  icon->AddComponent<IconAni>();
  return icon->AddComponent<SdkSelfAds>();
}

// Draws nothing itself; the next due Update asks the source for an entry. Calling it again
// replaces the callbacks and the source but leaves preTime alone, so the current entry stays until
// the new interval has passed since the last draw.
void SdkSelfAds::Show(ActionAdState actionAdState, ClickAction btnClickAction, float refreshTime,
                      GetSelfAd refreshGetSelfAd) {
  m_ActionAdState = std::move(actionAdState);
  m_RefreshTime = refreshTime;
  m_refreshGetSelfAd = std::move(refreshGetSelfAd);
  if (const engine::Ref<engine::Button> button = gameObject().GetComponent<engine::Button>()) {
    // Without this, a second Show would leave the earlier handler in place and one click would be
    // reported twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(
        [self = engine::Ref<SdkSelfAds>(this), click = std::move(btnClickAction)] {
          if (!self) return;
          self->Report(Ad::AdState::OnAdClick);
          // The entry can be null here, for example on a click before the first draw, so click
          // handlers have to test it.
          if (click) click(self->m_SelfAd);
        });
  }
  engine::Log::Info("SelfAds: RefreshTime: " + Ad::NumberText(refreshTime));
  Report(Ad::AdState::OnAdDidRecordImpression);
}

void SdkSelfAds::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  // The first call passes because preTime starts at the lowest float. After a draw at 3.0 with an
  // interval of 10, the next comes once the clock is beyond 13.0.
  if (now - preTime <= m_RefreshTime) return;
  preTime = now;
  m_SelfAd = m_refreshGetSelfAd ? m_refreshGetSelfAd() : nullptr;
  if (m_SelfAd) Display();
}

// Needs a non-null m_SelfAd, which Update checks before calling.
void SdkSelfAds::Display() const {
  if (const auto icon = ChildComponent<engine::Image>(transform(), "ImgIcon")) {
    icon->sprite = bannerSize_ == BannerSize::MediumRectangle
                       ? m_SelfAd->GetSpriteImage(SelfAd::kDefaultImage1)
                       : m_SelfAd->GetSpriteIcon();
  }
  if (const auto name = ChildComponent<engine::Text>(transform(), "TxtName"))
    name->SetText(m_SelfAd->Name);
}

void SdkSelfAds::Report(Ad::AdState state) const {
  // Calls a copy, so a callback that ends up in Show can replace m_ActionAdState without
  // destroying the function being run.
  if (ActionAdState action = m_ActionAdState) action(state);
}

}  // namespace HxSDK::SelfAds
