/*
 * Shows the terms notice and records acceptance when it is closed. Show stores the caller's action
 * in a static slot, fills the two links and wires the close button; Close then saves the
 * acceptance, runs the action and destroys the dialog.
 */
#include "sdk/privacy/TermsOfServiceDialog.h"

#include <utility>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/store/KeyValueStore.h"

ENGINE_COMPONENT(HxSDK::TermsOfServiceDialog)

namespace HxSDK {

engine::Ref<TermsOfServiceDialog> TermsOfServiceDialog::Show(std::string url1, std::string url2,
                                                             Action closeAction) {
  // Stored before the template loads, so the previous action is replaced even when nothing can be
  // shown.
  m_CloseAction() = std::move(closeAction);
  const bool portrait = engine::Screen::width() < engine::Screen::height();
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(
      std::string(portrait ? m_PrefabPathHight : m_PrefabPathWidth));
  if (!made) return {};
  const engine::Ref<TermsOfServiceDialog> dialog =
      engine::Instantiate(made)->GetComponent<TermsOfServiceDialog>();
  if (!dialog) return {};
  if (dialog->m_TermsOfService)
    dialog->m_TermsOfService->Init(std::string(m_UrlTermsOfServiceName), std::move(url1));
  if (dialog->m_PrivacyPolicy)
    dialog->m_PrivacyPolicy->Init(std::string(m_UrlPrivacyPolicyName), std::move(url2));
  if (dialog->m_BtnClose) {
    // The listener tests its Ref first, so a tap after the dialog is destroyed does nothing.
    dialog->m_BtnClose->onClick.AddListener([dialog] {
      if (dialog) dialog->Close();
    });
  }
  return dialog;
}

void TermsOfServiceDialog::Close() {
  // Acceptance is saved first, so IsTermsOfServiceAccepted() already returns true inside the
  // action.
  SetIsTermsOfServiceAccepted(true);
  // A copy: the action may show the notice again, which replaces the stored one.
  const Action action = m_CloseAction();
  if (action) action();
  engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}

bool TermsOfServiceDialog::IsTermsOfServiceAccepted() {
  // A missing key reads as 0, so a new player has not accepted.
  return engine::KeyValueStore::Current().GetInt(std::string(IsTermsOfServiceAcceptedStr), 0) == 1;
}

void TermsOfServiceDialog::SetIsTermsOfServiceAccepted(bool value) {
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  store.SetInt(std::string(IsTermsOfServiceAcceptedStr), value ? 1 : 0);
  // Saved at once rather than left to a later save.
  store.Save();
}

// One slot serves all dialogs, so the latest Show decides which action a close runs. A reset
// empties the function but keeps its storage.
TermsOfServiceDialog::Action& TermsOfServiceDialog::m_CloseAction() {
  static Action* const action = [] {
    auto* made = new Action();
    engine::StaticState::Register([made] { *made = nullptr; });
    return made;
  }();
  return *action;
}

}  // namespace HxSDK
