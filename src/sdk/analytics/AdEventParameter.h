/*
 * Names the steps of an ad's life and ties each to its text, which Analytics::EventAD looks up and
 * sends as the "type" field.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace HxSDK::Analytics {

// The step of an ad that an ad event reports.
enum class AdEventParameter {
  ad_trigger_show = 0,
  ad_should_show = 1,
  ad_trigger_load = 2,
  ad_loaded = 3,
  ad_opened = 4,
  ad_failed_show = 5
};

// A new step needs a row here too; changing a text changes what the services receive.
ENGINE_ENUM_NAMES(AdEventParameter, {{AdEventParameter::ad_trigger_show, "ad_trigger_show"},
                                     {AdEventParameter::ad_should_show, "ad_should_show"},
                                     {AdEventParameter::ad_trigger_load, "ad_trigger_load"},
                                     {AdEventParameter::ad_loaded, "ad_loaded"},
                                     {AdEventParameter::ad_opened, "ad_opened"},
                                     {AdEventParameter::ad_failed_show, "ad_failed_show"}})

}  // namespace HxSDK::Analytics
