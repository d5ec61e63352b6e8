#pragma once

class WidgetIndex;

namespace QM01 {

class WeaponModel;

// The trial weapon a result screen offers: one of the five dearest weapons still locked, drawn at
// random and shown on the offer's button; none, with the button hidden, once every weapon is owned.
class TrialWeaponOffer {
 public:
  static WeaponModel* Draw(const WidgetIndex& widgets);
};

}  // namespace QM01
