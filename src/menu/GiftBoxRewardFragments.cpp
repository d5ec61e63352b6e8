/*
 * Shows a weapon's fragment count and bar as they are before a reward, and works out what they
 * become after it. SetUp stores the data, and ReachedCount and ReachedFill compute from it without
 * touching the widgets, so a caller can animate towards their results.
 */
#include "menu/GiftBoxRewardFragments.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::GiftBoxRewardFragments)

namespace QM01 {

void GiftBoxRewardFragments::Resolve() {
  if (Content) return;
  Content = transform().Find("Content");
  WeaponImg = FindWidget<engine::Image>("Content/WeaponImg");
  ItemImg = FindWidget<engine::Image>("Content/ItemImg");
  ProcessText = FindWidget<engine::Text>("Content/ProcessText");
  Process = FindWidget<engine::Image>("Content/Process");
}

void GiftBoxRewardFragments::Clear() {
  Content = {};
  WeaponImg = ItemImg = Process = {};
  ProcessText = {};
}

void GiftBoxRewardFragments::SetUp(const GiftBoxRewardFragmentData& data) {
  Resolve();
  Data = data;
  if (WeaponImg) WeaponImg->SetSprite(data.WeaponSpritePath);
  if (ProcessText)
    ProcessText->SetText(std::to_string(data.PreFragmentCnt) + "/" +
                         std::to_string(data.UnLockFragmentCnt));
  if (Content) Content->SetLocalScale(engine::Vector3::zero());
  // The bar starts from the whole-number quotient: empty until the weapon is complete.
  const int whole = data.UnLockFragmentCnt == 0 ? 0 : data.PreFragmentCnt / data.UnLockFragmentCnt;
  if (Process) Process->SetFillAmount(static_cast<float>(whole));
}

int GiftBoxRewardFragments::ReachedCount() const {
  if (!Data) return 0;
  // Capped at the threshold: 7 held and 5 added with 10 needed gives 10, not 12.
  return std::min(Data->PreFragmentCnt + Data->AddFramentCnt, Data->UnLockFragmentCnt);
}

float GiftBoxRewardFragments::ReachedFill() const {
  if (!Data || Data->UnLockFragmentCnt <= 0) return 0.0f;
  // Both counts become floats first, so 9 of 10 gives 0.9 instead of 0.
  return std::min(static_cast<float>(ReachedCount()) / static_cast<float>(Data->UnLockFragmentCnt),
                  1.0f);
}

}  // namespace QM01
