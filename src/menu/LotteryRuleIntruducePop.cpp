/*
 * Runs the popup that explains the lottery's rules: creation looks up the widgets and fills in the
 * translated texts once, then Show and Close scale the content between zero and full size. Both
 * animations carry the same tween id, so releasing the popup can stop whichever is running.
 */
#include "menu/LotteryRuleIntruducePop.h"

#include <array>
#include <string_view>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"

ENGINE_COMPONENT(QM01::LotteryRuleIntruducePop)

namespace QM01 {

namespace {

// The shown chances are fixed text; the draw itself uses the lottery table's weights.
constexpr std::string_view kExplainFormat =
    "{0}:<color=#D7A70E>12%</color>    {1}: <color=#D7A70E>12%</color>    "
    "{2}:<color=#D7A70E>21%</color>\n"
    "{3}:<color=#D7A70E>12%</color>      {4}: <color=#D7A70E>11%</color>    "
    "{5}:<color=#D7A70E>11%</color>    {6}:<color=#D7A70E>6%</color> ";

}  // namespace

std::string LotteryRuleIntruducePop::ExplainText() {
  // The order must follow the numbered marks in kExplainFormat: Gold is at index 2, so its name
  // replaces {2} and stands before 21%.
  const std::array<LanguageKey, 7> names = {
      LanguageKey::Grenade, LanguageKey::BloodPack, LanguageKey::Gold,     LanguageKey::RPGbullet,
      LanguageKey::Helmet,  LanguageKey::Boots,     LanguageKey::Fragments};
  std::string text(kExplainFormat);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // Searched afresh each time, because the names inserted earlier shift the later marks. A mark
    // that is absent is skipped.
    if (const auto at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), Language::GetLanguage(names[i]));
  }
  return text;
}

void LotteryRuleIntruducePop::OnCreate() {
  BgPanel = transform().Find("BgPanel");
  ContentImg = transform().Find("BgPanel/ContentImg");
  TitleText = FindWidget<engine::Text>("BgPanel/ContentImg/TitleText");
  CloseBtn = FindWidget<engine::Button>("BgPanel/ContentImg/CloseBtn");
  RuleDescText = FindWidget<engine::Text>("BgPanel/ContentImg/RuleDescText");
  TxtExplain = FindWidget<engine::Text>("BgPanel/ContentImg/TxtExplain");
  // A widget missing from the layout is passed over, and the rest of the popup is still set up.
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnCloseBtnClick(); });
  if (RuleDescText) RuleDescText->SetText(Language::GetLanguage(LanguageKey::DrawProbability));
  if (TitleText) TitleText->SetText(Language::GetLanguage(LanguageKey::LotteryRules));
  if (TxtExplain) TxtExplain->SetText(ExplainText());
}

void LotteryRuleIntruducePop::OnRelease() { engine::Tweens::Kill(kTweenId); }

// Once the references are empty, Show and Close return early.
void LotteryRuleIntruducePop::Clear() {
  BgPanel = {};
  ContentImg = {};
  TitleText = {};
  CloseBtn = {};
  RuleDescText = {};
  TxtExplain = {};
}

void LotteryRuleIntruducePop::Show() {
  if (!ContentImg || !BgPanel) return;
  // Shrunk before it is activated, so the content does not appear at full size before growing.
  ContentImg->SetLocalScale({0.0f, 0.0f, 0.0f});
  BgPanel->gameObject().SetActive(true);
  engine::Tweens::Scale(*ContentImg, 1.0f, 0.2f)->SetEase(engine::Ease::Linear).SetId(kTweenId);
}

void LotteryRuleIntruducePop::OnCloseBtnClick() {
  AudioControl::PlayRSSound("btn");
  Close();
}

void LotteryRuleIntruducePop::Close() {
  if (!ContentImg) return;
  // Copied so that the callback holds its own reference and does not depend on this object's
  // fields, which Clear may have emptied by then. The backdrop is hidden once the shrinking ends;
  // hiding it sooner would cut the animation off.
  const engine::Ref<engine::Transform> backdrop = BgPanel;
  engine::Tweens::Scale(*ContentImg, 0.0f, 0.2f)
      ->SetEase(engine::Ease::Linear)
      .SetId(kTweenId)
      .OnComplete([backdrop] {
        if (backdrop) backdrop->gameObject().SetActive(false);
      });
}

}  // namespace QM01
