/*
 * Declares the notice that asks for acceptance of the terms. Callers test IsTermsOfServiceAccepted
 * and call Show when needed; the rest happens when the close button is tapped.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "sdk/privacy/ConsentLink.h"

namespace HxSDK {

// The terms-of-service notice: two links and a close button that records the acceptance.
class TermsOfServiceDialog : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Show uses the "Hight" template when the screen is narrower than it is high, and this one
  // otherwise.
  static constexpr std::string_view m_PrefabPathWidth = "GDPRDialogCanvasWidth";
  static constexpr std::string_view m_PrefabPathHight = "GDPRDialogCanvasHight";
  // Changing this key would make players who have already accepted count as not having done so.
  static constexpr std::string_view IsTermsOfServiceAcceptedStr = "IsTermsOfServiceAccepted";
  static constexpr std::string_view m_UrlTermsOfServiceName = "Terms of Service";
  static constexpr std::string_view m_UrlPrivacyPolicyName = "Privacy Policy";

  // These three may be empty; Show skips whichever is missing.
  engine::Ref<ConsentLink> m_TermsOfService;
  engine::Ref<ConsentLink> m_PrivacyPolicy;
  engine::Ref<engine::Button> m_BtnClose;

  static void Describe(engine::Fields& f) {
    f("m_TermsOfService", &TermsOfServiceDialog::m_TermsOfService);
    f("m_PrivacyPolicy", &TermsOfServiceDialog::m_PrivacyPolicy);
    f("m_BtnClose", &TermsOfServiceDialog::m_BtnClose);
  }

  // The notice as shown, or nothing when its template is missing.
  static engine::Ref<TermsOfServiceDialog> Show(std::string url1, std::string url2,
                                                Action closeAction);

  static bool IsTermsOfServiceAccepted();
  static void SetIsTermsOfServiceAccepted(bool value);

 private:
  // Reached through the listener that Show adds to m_BtnClose.
  void Close();
  // Returned by reference so that Show can replace the stored action.
  static Action& m_CloseAction();
};

}  // namespace HxSDK
