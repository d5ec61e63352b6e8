#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK {

// The attribution SDK's object: starts the SDK with the key from the service settings.
class AttributionSdkSettings : public engine::Component {
 public:
  std::string appId;
  bool isDebug = false;

  static void Describe(engine::Fields& f) {
    f("appId", &AttributionSdkSettings::appId);
    f("isDebug", &AttributionSdkSettings::isDebug);
  }

 protected:
  void Awake() override;
};

}  // namespace HxSDK
