#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "sdk/cloud/CloudMgr.h"

namespace HxSDK {

// Makes a gateway of its own to the analytics service when its scene starts, and starts
// nothing with it: the run's gateway, and whatever the SDK started, stay as they are.
class TestCloud : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  const CloudMgr* Cloud() const { return cloudMgr_.get(); }

 protected:
  void Start() override;

 private:
  std::unique_ptr<CloudMgr> cloudMgr_;
};

}  // namespace HxSDK
