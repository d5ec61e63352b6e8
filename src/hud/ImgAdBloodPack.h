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

// The in-match store's watch-ad medkit tile.
class ImgAdBloodPack : public engine::UIElement {
 public:
  engine::Ref<engine::Button> BtnBuy;
  engine::Ref<engine::Text> TxtWatchAd;
  engine::Ref<engine::Text> TxtName;
  static void Describe(engine::Fields& f) {
    f("BtnBuy", &ImgAdBloodPack::BtnBuy);
    f("TxtWatchAd", &ImgAdBloodPack::TxtWatchAd);
    f("TxtName", &ImgAdBloodPack::TxtName);
  }

  std::string ComponentName() const override { return "ImgAdBloodPack"; }
  // Only the references are reset; no Destroy call is made here on the widgets they point to.
  void Clear() override {
    BtnBuy = {};
    TxtWatchAd = {};
    TxtName = {};
  }
};

}  // namespace QM05
