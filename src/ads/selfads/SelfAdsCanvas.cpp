/*
 * Registers the canvas root component, which adds no behaviour itself.
 */
#include "ads/selfads/SelfAdsCanvas.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxSDK::SelfAds::SelfAdsCanvas)
