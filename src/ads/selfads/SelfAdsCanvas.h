#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK::SelfAds {

// The root of a self-promotion canvas copy; the panels under it carry the behaviour.
class SelfAdsCanvas : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}
};

}  // namespace HxSDK::SelfAds
