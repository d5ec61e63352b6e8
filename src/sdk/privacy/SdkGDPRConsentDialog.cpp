/*
 * Builds the consent dialog from a template, fills it from the key-value store and writes the
 * player's choice back on closing. Show wires both close buttons to Close, which saves the switch,
 * reports it and destroys the dialog. The region check is separate: IsGDPRApplicable keeps its
 * answer in a static slot that a static-state reset clears.
 */
#include "sdk/privacy/SdkGDPRConsentDialog.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/privacy/ConsentLink.h"
#include "sdk/privacy/ConsentRegion.h"
#include "services/ServiceSettings.h"

ENGINE_COMPONENT(HxSDK::SdkGDPRConsentDialog)

namespace HxSDK {

namespace {

bool Portrait() { return engine::Screen::width() < engine::Screen::height(); }

}  // namespace

engine::Ref<SdkGDPRConsentDialog> SdkGDPRConsentDialog::Show(const std::vector<std::string>& urls,
                                                             std::function<void(bool)> action) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(
      std::string(Portrait() ? m_PrefabPathHight : m_PrefabPathWidth));
  if (!made) return {};
  const engine::Ref<SdkGDPRConsentDialog> dialog =
      engine::Instantiate(made)->GetComponent<SdkGDPRConsentDialog>();
  if (!dialog) return {};
  // A key that was never stored reads as 1, so the switch starts on. It is set without notifying,
  // so showing the saved state does not look like a change by the player.
  if (dialog->m_SlidingToggle)
    dialog->m_SlidingToggle->SetIsOnWithoutNotify(
        engine::KeyValueStore::Current().GetInt(std::string(AdsPersonalizationKey), 1) == 1);
  const auto item =
      engine::ResourceFolder::Load<engine::ObjectTemplate>(dialog->m_PrivacyPolicyPrefab);
  for (const std::string& url : urls) {
    // Without an item template or a container the links are left out, but the dialog still opens
    // and can be closed.
    if (!item || !dialog->m_PrivacyPolicies) break;
    const auto entry = engine::Instantiate(
        item, engine::Ref<engine::Transform>(dialog->m_PrivacyPolicies->transform()));
    entry->transform().SetLocalScale(engine::Vector3::one());
    // The address serves as both the visible text and the target.
    if (auto link = entry->GetComponent<ConsentLink>()) link->Init(url, url);
  }
  for (const auto& button : {dialog->m_BtnClose, dialog->m_BtnClose2}) {
    if (!button) continue;
    // Each button keeps its own copy of the action, and the Ref is tested at tap time because the
    // dialog may be gone by then.
    button->onClick.AddListener([dialog, action] {
      if (dialog) dialog->Close(action);
    });
  }
  return dialog;
}

// A missing switch counts as off, so 0 is stored and false is reported. The value is stored before
// the action runs, so an action that reads the setting sees the new choice.
void SdkGDPRConsentDialog::Close(const std::function<void(bool)>& action) {
  const bool on = m_SlidingToggle && m_SlidingToggle->isOn();
  engine::KeyValueStore::Current().SetInt(std::string(AdsPersonalizationKey), on ? 1 : 0);
  if (action) action(on);
  engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}

void SdkGDPRConsentDialog::IsGDPRApplicable2(const std::function<void(bool)>& action) {
  if (action) action(true);
}

bool SdkGDPRConsentDialog::IsGDPRApplicable() {
  std::optional<bool>& cached = m_isGDPRApplicable();
  // The first call blocks for the length of the query. A failed query answers true, and that is
  // cached like a real answer, so it is not retried until the slot is reset.
  if (!cached) cached = ConsentRegion::Query(services::ServiceSettings::Current().consentQueryUrl);
  return *cached;
}

bool SdkGDPRConsentDialog::m_IsAdsPersonalization() const {
  return engine::KeyValueStore::Current().GetInt(std::string(AdsPersonalizationKey), 1) == 1;
}

void SdkGDPRConsentDialog::SetM_IsAdsPersonalization(bool value) {
  engine::KeyValueStore::Current().SetInt(std::string(AdsPersonalizationKey), value ? 1 : 0);
}

std::optional<bool>& SdkGDPRConsentDialog::m_isGDPRApplicable() {
  static std::optional<bool>* const cached = [] {
    auto* made = new std::optional<bool>();
    engine::StaticState::Register([made] { made->reset(); });
    return made;
  }();
  return *cached;
}

}  // namespace HxSDK
