/*
 * Binds a panel's buttons to BtnClick, looks up the parts it shares with its sibling panels and
 * switches it on and off together with its parent canvas. The lookups run against the transform's
 * children and leave an empty reference when a part is absent, so the helpers that use a part test
 * it first. BindActiveButtons decides from the active flags at the moment it is called.
 */
#include "ads/selfads/SelfAdsPanel.h"

#include <utility>

#include "ads/selfads/IconAni.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/SdkTools.h"

namespace HxSDK::SelfAds {

namespace {

// Whether every object from `part` up to `root` is switched on. The panel wakes before its
// children take their active state, so the hierarchy's own flag is not yet to be trusted.
bool SwitchedOnUnder(const engine::Transform& part, const engine::Transform& root) {
  // A part that is not below root runs out of parents and counts as switched off; root's own flag
  // is tested before the walk ends.
  for (const engine::Transform* at = &part; at; at = at->parent().get()) {
    if (!at->gameObject().activeSelf()) return false;
    if (at == &root) return true;
  }
  return false;
}

}  // namespace

void SelfAdsPanel::BindActiveButtons() {
  // The search includes inactive objects because the hierarchy flag may still be false for a
  // button that is about to be active; SwitchedOnUnder then does the real filtering.
  for (const engine::Ref<engine::Button>& button : GetComponentsInChildren<engine::Button>(true)) {
    if (!SwitchedOnUnder(button->transform(), transform())) continue;
    const std::string name = button->gameObject().name;
    // The name is captured by value, so renaming the object later does not change what BtnClick
    // receives. The reference is tested at click time, not at binding time.
    button->onClick.AddListener([self = engine::Ref<SelfAdsPanel>(this), name] {
      if (self) self->BtnClick(name);
    });
  }
}

void SelfAdsPanel::FindGameParts(std::string_view panelName) {
  const std::string in = std::string(" In ") + std::string(panelName);
  m_BtnSelfAd = Part<engine::Button>("BtnSelfAd");
  m_BtnSelfAdImage = Part<engine::Image>("BtnSelfAd/ImgIcon");
  if (!m_BtnSelfAd) engine::Log::Error("SelfAds: No BtnSelfAd" + in);
  m_BtnGame1 = Part<engine::Button>("ImgBg/BtnGame1");
  m_BtnGame1Image = Part<engine::Image>("ImgBg/BtnGame1/Img");
  if (!m_BtnGame1) engine::Log::Error("SelfAds: No BtnGame1" + in);
  m_BtnGame2 = Part<engine::Button>("ImgBg/BtnGame2");
  m_BtnGame2Image = Part<engine::Image>("ImgBg/BtnGame2/Img");
  if (!m_BtnGame2) engine::Log::Error("SelfAds: No BtnGame2" + in);
}

void SelfAdsPanel::AnimateIcon() {
  if (m_BtnSelfAd) m_BtnSelfAd->gameObject().AddComponent<IconAni>();
}

engine::Ref<engine::SceneObject> SelfAdsPanel::PartObject(std::string_view path) const {
  const engine::Ref<engine::Transform> child = transform().Find(path);
  return child ? engine::Ref<engine::SceneObject>(child->gameObject())
               : engine::Ref<engine::SceneObject>();
}

void SelfAdsPanel::ActivateWithCanvas() {
  if (const engine::Ref<engine::Transform> parent = transform().parent())
    parent->gameObject().SetActive(true);
  gameObject().SetActive(true);
}

void SelfAdsPanel::DeactivateWithCanvas() {
  // Sequences stop before the objects go inactive, so none is left running on a hidden panel.
  StopAllSequences();
  gameObject().SetActive(false);
  if (const engine::Ref<engine::Transform> parent = transform().parent())
    parent->gameObject().SetActive(false);
}

void SelfAdsPanel::SetPicture(const engine::Ref<engine::Image>& image,
                              std::shared_ptr<engine::Sprite> sprite) {
  if (image) image->sprite = std::move(sprite);
}

void SelfAdsPanel::SetName(const engine::Ref<engine::Text>& text, const SelfAdPtr& ad) {
  if (text) text->SetText(ad ? ad->Name : std::string());
}

void SelfAdsPanel::Report(const ActionAdState& action, Ad::AdState state) {
  // The call runs on a copy, so a callback that replaces or clears the stored one does not destroy
  // the function being executed. An empty callback is skipped.
  if (ActionAdState copy = action) copy(state);
}

void SelfAdsPanel::OpenStore(const SelfAdPtr& ad) {
  if (ad) SdkTools::Download(ad->Pacakge);
}

}  // namespace HxSDK::SelfAds
