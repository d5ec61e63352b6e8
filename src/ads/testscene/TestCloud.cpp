/*
 * Cloud() returns null until Start has run and made the gateway.
 */
#include "ads/testscene/TestCloud.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxSDK::TestCloud)

namespace HxSDK {

void TestCloud::Start() { cloudMgr_ = std::make_unique<CloudMgr>(); }

}  // namespace HxSDK
