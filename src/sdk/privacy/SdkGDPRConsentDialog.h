#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace HxSDK {

// The SDK's own consent dialog: privacy links and one switch, personalised ads. Closing it saves
// the switch and hands it to the caller.
class SdkGDPRConsentDialog : public engine::Component {
 public:
  static constexpr std::string_view m_PrefabPathWidth = "GDPRConsentDialogCanvasWidth";
  static constexpr std::string_view m_PrefabPathHight = "GDPRConsentDialogCanvasHight";
  static constexpr std::string_view AdsPersonalizationKey = "IsAdsPersonalization";

  engine::Ref<engine::RectTransform> m_PrivacyPolicies;
  std::string m_PrivacyPolicyPrefab = "PrivacyPolicyItem";
  engine::Ref<engine::Toggle> m_SlidingToggle;
  engine::Ref<engine::Button> m_BtnClose;
  engine::Ref<engine::Button> m_BtnClose2;

  static void Describe(engine::Fields& f) {
    f("m_PrivacyPolicies", &SdkGDPRConsentDialog::m_PrivacyPolicies);
    f("m_PrivacyPolicyPrefab", &SdkGDPRConsentDialog::m_PrivacyPolicyPrefab);
    f("m_SlidingToggle", &SdkGDPRConsentDialog::m_SlidingToggle);
    f("m_BtnClose", &SdkGDPRConsentDialog::m_BtnClose);
    f("m_BtnClose2", &SdkGDPRConsentDialog::m_BtnClose2);
  }

  // The dialog as shown, or nothing when its template is missing.
  static engine::Ref<SdkGDPRConsentDialog> Show(const std::vector<std::string>& urls,
                                                std::function<void(bool)> action);
  // Every player is treated as inside the consent region; no network access.
  static void IsGDPRApplicable2(const std::function<void(bool)>& action);
  // Asks the region query once per run.
  static bool IsGDPRApplicable();

  bool m_IsAdsPersonalization() const;
  void SetM_IsAdsPersonalization(bool value);

 private:
  void Close(const std::function<void(bool)>& action);
  static std::optional<bool>& m_isGDPRApplicable();
};

}  // namespace HxSDK
