/*
 * Hands three web addresses to the consent dialog and the first two of them to the terms notice.
 */
#include "ads/testscene/Test.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "sdk/privacy/SdkGDPRConsentDialog.h"
#include "sdk/privacy/TermsOfServiceDialog.h"

ENGINE_COMPONENT(HxSDK::Test)

namespace HxSDK {
namespace {

const std::vector<std::string> kAddresses = {
    "https://ads.studio.dev/privacy", "https://engine.studio.dev/privacy", "https://studio.dev"};

}  // namespace

void Test::Start() {
  SdkGDPRConsentDialog::Show(kAddresses, [](bool accepted) {
    engine::Log::Error(std::string("Consent: ") + (accepted ? "True" : "False"));
  });
  // Called outside the consent callback, so the notice does not depend on the answer given there.
  TermsOfServiceDialog::Show(kAddresses[0], kAddresses[1], nullptr);
}

}  // namespace HxSDK
