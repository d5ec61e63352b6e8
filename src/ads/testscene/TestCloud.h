#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "sdk/cloud/CloudMgr.h"

namespace HxSDK {

// Takes the gateway to the analytics service when its scene starts, and starts nothing: the
// gateway is one per run, so it is the run's own one.
class TestCloud : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  const CloudMgr* Cloud() const { return cloudMgr_; }

 protected:
  void Start() override;

 private:
  CloudMgr* cloudMgr_ = nullptr;
};

}  // namespace HxSDK
