/*
 * Holds references to a tile's button and two texts, which Describe lists by name and Clear
 * empties.
 */
#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM05 {

// The in-match store's watch-ad grenade tile.
class ImgAdGrenade : public engine::UIElement {
 public:
  engine::Ref<engine::Button> BtnBuy;
  engine::Ref<engine::Text> TxtWatchAd;
  engine::Ref<engine::Text> TxtName;
  static void Describe(engine::Fields& f) {
    f("BtnBuy", &ImgAdGrenade::BtnBuy);
    f("TxtWatchAd", &ImgAdGrenade::TxtWatchAd);
    f("TxtName", &ImgAdGrenade::TxtName);
  }

  std::string ComponentName() const override { return "ImgAdGrenade"; }
  // Only the references are reset; no Destroy call is made here on the widgets they point to.
  void Clear() override {
    BtnBuy = {};
    TxtWatchAd = {};
    TxtName = {};
  }
};

}  // namespace QM05
