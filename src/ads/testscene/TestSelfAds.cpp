/*
 * Passes the same refresh value of 10 that TestSDK.cpp gives its self-ads.
 */
#include "ads/testscene/TestSelfAds.h"

#include "ads/selfads/SelfAdsMgr.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxSDK::TestSelfAds)

namespace HxSDK {

void TestSelfAds::Start() { SelfAds::SelfAdsMgr::Instance()->ShowMoreSelfAd(true, {}, 10.0f); }

}  // namespace HxSDK
