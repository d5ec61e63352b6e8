#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK {

// The second analytics SDK's object: what its template sets up before the SDK starts.
class StatsSdkSettings : public engine::Component {
 public:
  std::string build = "1.0";
  bool verboseLog = false;

  static void Describe(engine::Fields& f) {
    f("build", &StatsSdkSettings::build);
    f("verboseLog", &StatsSdkSettings::verboseLog);
  }

 protected:
  void Awake() override;
};

}  // namespace HxSDK
