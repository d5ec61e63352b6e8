#include "sdk/SDKMgr.h"

#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(HxSDK::SDKMgr)

namespace HxSDK {

engine::Ref<SDKMgr> SDKMgr::Instance() {
  engine::Ref<SDKMgr>& instance = stored();
  if (instance) return instance;
  instance = engine::FindObjectOfType<SDKMgr>();
  if (!instance) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("SDKMgr");
    instance = object->AddComponent<SDKMgr>();
    engine::DontDestroyOnLoad(object);
  }
  return instance;
}

// The analytics layer's plain event reports nothing.
void SDKMgr::Event(std::string_view) {}

// No banner manager yet.
void SDKMgr::ShowBanner(std::string_view) {}

void SDKMgr::HideBanner() {}

// No interstitial manager yet: the flow goes on at once.
void SDKMgr::ShowInterstitial(std::string_view, Action showNextAction, bool, float) {
  if (showNextAction) showNextAction();
}

// No rewarded manager yet: nothing shows and nothing is paid.
void SDKMgr::ShowReward(Action, std::string_view, bool, std::string_view) {}

// The level reports join the analytics layer when it is written.
void SDKMgr::LevelStarted(int) {}

void SDKMgr::LevelCompleted(int, float, std::string_view) {}

void SDKMgr::LevelFailed(int, float, std::string_view) {}

engine::Ref<SDKMgr>& SDKMgr::stored() {
  static engine::Ref<SDKMgr> instance;
  static const bool registered =
      (engine::StaticState::Register([] { instance = engine::Ref<SDKMgr>(); }), true);
  (void)registered;
  return instance;
}

}  // namespace HxSDK
