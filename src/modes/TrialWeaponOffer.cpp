/*
 * Gathers the locked weapons, narrows them to the dearest five when there are more, and puts one
 * drawn at random on the offer's button.
 */
#include "modes/TrialWeaponOffer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/ui/WidgetIndex.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

namespace {

constexpr int kOfferedFrom = 5;

// Most expensive first by bubble passes from the back; of equal prices the later ends in front.
void SortByPriceDescending(std::vector<WeaponModel*>& weapons) {
  const int count = static_cast<int>(weapons.size());
  for (int i = 0; i < count; ++i) {
    for (int j = count - 1; j > i; --j) {
      if (weapons[j]->Price >= weapons[j - 1]->Price) std::swap(weapons[j], weapons[j - 1]);
    }
  }
}

}  // namespace

WeaponModel* TrialWeaponOffer::Draw(const WidgetIndex& widgets) {
  std::vector<WeaponModel*> locked;
  // The list holds pointers to the proxy's own models, so the weapon returned is not the caller's
  // to delete.
  for (WeaponModel* weapon : WeaponProxy::Instance().WeaponList())
    if (weapon && !weapon->UnLocked()) locked.push_back(weapon);
  if (locked.empty()) {
    widgets.Show("BtnTestWeapon", false);
    return nullptr;
  }
  // With five or fewer locked weapons each one can be drawn, so their order does not matter and
  // the sort is skipped.
  if (locked.size() > static_cast<std::size_t>(kOfferedFrom)) SortByPriceDescending(locked);
  const int choices = std::min(kOfferedFrom, static_cast<int>(locked.size()));
  // With eight locked weapons the draw is among places 0 to 4 of the sorted list.
  WeaponModel* offered = locked[static_cast<std::size_t>(engine::Random::Range(0, choices))];
  widgets.ShowImage("ImgTestWeapon", "WeaponUI/" + offered->Name);
  widgets.SetText("TxtTestWeaponName", offered->Name);
  return offered;
}

}  // namespace QM01
