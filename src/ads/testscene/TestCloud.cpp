#include "ads/testscene/TestCloud.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxSDK::TestCloud)

namespace HxSDK {

void TestCloud::Start() { cloudMgr_.reset(new CloudMgr()); }

}  // namespace HxSDK
