/*
 * Lists the ad formats and gives each the text name that the mediation code puts in its log
 * records and ad infos.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace services {

// The ad formats of the mediation network.
enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

ENGINE_ENUM_NAMES(AdFormat, {{AdFormat::Banner, "BANNER"},
                             {AdFormat::MRec, "MREC"},
                             {AdFormat::Interstitial, "INTER"},
                             {AdFormat::Rewarded, "REWARDED"},
                             {AdFormat::AppOpen, "APPOPEN"}})

}  // namespace services
