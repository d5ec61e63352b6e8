#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Slider.h"

namespace HxSDK {

// The loading screen of the app-open and first-run waits: its bar rises to 0.95 over 2 s of
// game time, then to full at the given time, when the screen closes itself; half a second after
// that time it closes in any case.
class OpenAppLoading : public engine::Component {
 public:
  static constexpr float kDefaultTime = 5.0f;

  engine::Ref<engine::Slider> m_Slider;

  bool m_IsCanClose = false;
  float CurTime = 0.0f;
  float MinLoadTime = 2.0f;
  float MinLoadValue = 0.95f;
  float StartLoadValue = 0.5f;
  float time = 0.0f;

  static void Describe(engine::Fields& f) { f("m_Slider", &OpenAppLoading::m_Slider); }

  // Makes the screen on first use ("OpenAppLoadingV" on a portrait screen) and restarts it.
  static void Show(float timeIndex);
  static engine::Ref<OpenAppLoading> Instance();
  static float M_time();
  static void SetM_time(float value);

  // Closes the screen and its pending timed close.
  void HideS();
  // Closes it only once the bar is full.
  void Hide();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float BarValue() const;
  engine::Sequence CloseLater(float seconds);
};

}  // namespace HxSDK
