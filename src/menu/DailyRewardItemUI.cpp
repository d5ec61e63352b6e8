/*
 * Shows one day of the sign-in calendar: its number, its rewards, a quality frame and whether it
 * is signed, claimable or unavailable. SetDataAndInitUI binds the cell to a day and adds a
 * listener to the panel. When a day is signed, the listener with the matching id redraws its state
 * from the shared day data, so the flags must be changed before the listeners are called.
 */
#include "menu/DailyRewardItemUI.h"

#include <utility>

#include "data/Language.h"
#include "engine/scene/ComponentRegistry.h"
#include "menu/DailyRewardPanel.h"
#include "menu/PopupWidgets.h"

ENGINE_COMPONENT(QM01::DailyRewardItemUI)

namespace QM01 {
namespace {

// The amount in white rich text: 5 gives a white X5.
std::string Count(int count) { return "<color=#FFFFFF>X" + std::to_string(count) + "</color>"; }

}  // namespace

void DailyRewardItemUI::OnCreate() {
  DayText = FindWidget<engine::Text>("DayText");
  RewardCntText = FindWidget<engine::Text>("RewardCntText");
  PopupWidgets::SetText(*this, "EnableSignedRoot/IsSignedText",
                        Language::GetLanguage(LanguageKey::Available));
  PopupWidgets::SetText(*this, "IsSignedRoot/IsSignedText",
                        Language::GetLanguage(LanguageKey::AlreadyObtained));
  PopupWidgets::SetText(*this, "UnSignedRoot/IsSignedText",
                        Language::GetLanguage(LanguageKey::Unavailable));
}

void DailyRewardItemUI::Clear() {
  DayText = {};
  RewardCntText = {};
  Panel = {};
}

void DailyRewardItemUI::SetDataAndInitUI(std::shared_ptr<DailyRewardDayData> day,
                                         DailyRewardPanel& panel) {
  Data = std::move(day);
  Panel = engine::Ref<DailyRewardPanel>(panel);
  const std::string dayNum = Language::GetLanguage(LanguageKey::DayNum);
  // Day counts from 0, so day 0 reads as 1. A translation without the placeholder leaves the
  // label's text alone.
  if (DayText && dayNum.find("{0}") != std::string::npos)
    DayText->SetText(PopupWidgets::Fill(dayNum, std::to_string(Data->Day + 1)));
  // The panel's list can outlast the cell, so the listener holds a Ref and checks it.
  const engine::Ref<DailyRewardItemUI> self(*this);
  panel.OnSignedListener.push_back([self](int id) {
    if (self) self->OnSignedCallBack(id);
  });
  ReflashUI();
}

std::string DailyRewardItemUI::RewardText(const DailyRewardDayData& day) {
  const auto& items = day.RewardItemList;
  // A lone prop always shows its amount, even X1.
  if (items.size() == 1 && items.front().RewardItemType == RewardItemTypeEnum::Prop)
    return items.front().Name + Count(items.front().RewardCnt);
  std::string text;
  for (const DailyRewardItemData& item : items) {
    if (!text.empty()) text += "+";
    text += item.Name;
    // Elsewhere an amount of 1 is left out: A once and B three times read as A+BX3. An empty list
    // gives an empty text.
    if (item.RewardCnt >= 2) text += Count(item.RewardCnt);
  }
  return text;
}

void DailyRewardItemUI::ReflashUI() {
  if (!Data) return;
  if (RewardCntText) RewardCntText->SetText(RewardText(*Data));
  // At most one frame is on; a quality of None turns all three off.
  PopupWidgets::SetActive(*this, "RewardQualityBlue", Data->Quality == RewardQuality::Blue);
  PopupWidgets::SetActive(*this, "RewardQualityPurple", Data->Quality == RewardQuality::Purple);
  PopupWidgets::SetActive(*this, "RewardQualityGold", Data->Quality == RewardQuality::Gold);
  ShowStateLayer();
}

// Exactly one of the three roots is shown, and a signed day counts as signed even if EnableSign is
// still set. Data must be set, which both callers check.
void DailyRewardItemUI::ShowStateLayer() {
  const bool claimable = !Data->IsSigned && Data->EnableSign;
  PopupWidgets::SetActive(*this, "IsSignedRoot", Data->IsSigned);
  PopupWidgets::SetActive(*this, "EnableSignedRoot", claimable);
  PopupWidgets::SetActive(*this, "DaliyEffect", claimable);
  PopupWidgets::SetActive(*this, "UnSignedRoot", !Data->IsSigned && !claimable);
}

void DailyRewardItemUI::OnSignedCallBack(int id) {
  if (Data && Data->Id == id) ShowStateLayer();
}

}  // namespace QM01
