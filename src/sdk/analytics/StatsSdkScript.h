#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK {

// Starts the second analytics SDK before its first frame and again on every answer to the
// tracking-consent question.
class StatsSdkScript : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  void TrackingConsentNotDetermined();
  void TrackingConsentRestricted();
  void TrackingConsentDenied();
  void TrackingConsentAuthorized();

 protected:
  void Start() override;
};

}  // namespace HxSDK
