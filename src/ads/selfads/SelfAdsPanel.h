#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "ads/AdState.h"
#include "ads/selfads/SelfAd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace HxSDK::SelfAds {

// What the three self-promotion panels share: their buttons call BtnClick with the button's
// name, their parts are found by path, and showing one shows its canvas copy with it.
class SelfAdsPanel : public engine::Component {
 public:
  using ActionAdState = std::function<void(Ad::AdState)>;
  using GetSelfAd = std::function<SelfAdPtr()>;

  virtual void BtnClick(const std::string& name) = 0;

 protected:
  // Every button active now, the panel's own included, reports its clicks by name.
  void BindActiveButtons();
  // The icon button and the two game buttons with their pictures; a missing button is logged
  // under the panel's name.
  void FindGameParts(std::string_view panelName);
  // The icon button pulses.
  void AnimateIcon();
  template <class T>
  engine::Ref<T> Part(std::string_view path) const {
    const engine::Ref<engine::Transform> child = transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : engine::Ref<T>();
  }
  engine::Ref<engine::SceneObject> PartObject(std::string_view path) const;
  void ActivateWithCanvas();
  void DeactivateWithCanvas();
  static void SetPicture(const engine::Ref<engine::Image>& image,
                         std::shared_ptr<engine::Sprite> sprite);
  static void SetName(const engine::Ref<engine::Text>& text, const SelfAdPtr& ad);
  static void Report(const ActionAdState& action, Ad::AdState state);
  // The store page of the entry's game; nothing without an entry.
  static void OpenStore(const SelfAdPtr& ad);

  engine::Ref<engine::Button> m_BtnSelfAd;
  engine::Ref<engine::Image> m_BtnSelfAdImage;
  engine::Ref<engine::Button> m_BtnGame1;
  engine::Ref<engine::Image> m_BtnGame1Image;
  engine::Ref<engine::Button> m_BtnGame2;
  engine::Ref<engine::Image> m_BtnGame2Image;
};

}  // namespace HxSDK::SelfAds
