#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace HxSDK {

// The "Loading..." overlay of the interstitial and rewarded waits. It counts down in real time,
// shows its hint when the count passes 0 and gives up 2 s later, calling the time-out action.
class SdkLoading : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::Transform> loadAni;
  engine::Ref<engine::Text> txtLoading;
  engine::Ref<engine::Button> tapArea;  // the whole overlay: a tap after the count ends closes it
  float timeIndex = 0.0f;
  bool m_IsTimeOut = false;
  std::optional<std::string> m_TimeOutTips;
  Action m_TimeOutAction;
  bool m_IsHided = true;

  static void Describe(engine::Fields& f) { f("tapArea", &SdkLoading::tapArea); }

  static engine::Ref<SdkLoading> Instance();
  static void Show(std::optional<std::string> timeOutTips, float timeIndex, Action timeOutAction);
  static void Hide();
  static bool IsHide();
  bool IsTimeOut() const { return m_IsTimeOut; }

  void ClickHide();

 protected:
  void Update() override;

 private:
  static engine::Ref<SdkLoading>& instance();
};

}  // namespace HxSDK
