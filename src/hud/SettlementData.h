/*
 * Holds the widget references for one table row and no match data of its own. Describe ties each
 * reference to a field name, and Clear empties the same set, so a new widget has to be added to
 * both. SettlementRewardPanel looks the rows up by name, writes a player's details into them and
 * later animates their cup counts.
 */
#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM05 {

// One row of the settlement reward panel's team tables.
class SettlementData : public engine::UIElement {
 public:
  engine::Ref<engine::Image> PVPFrameImg;
  // Active just in the row whose data has IsPlayer set.
  engine::Ref<engine::Image> ImgPlayer;
  engine::Ref<engine::RectTransform> LoadingShow;
  engine::Ref<engine::Image> LoadingDescBgImg;
  engine::Ref<engine::Image> LoadingImg;
  engine::Ref<engine::Text> MatchingText;
  // Switched off when the camp has no entry for this row, which hides the row without touching its
  // other widgets.
  engine::Ref<engine::RectTransform> PVPRoot;
  engine::Ref<engine::Image> ImgPlayerHead;
  engine::Ref<engine::Image> FlagImg;
  engine::Ref<engine::Image> NameBgImg;
  engine::Ref<engine::Text> PlayerNameText;
  // Shows the cup count. The reveal also looks for a child named "Img" under this text's parent
  // and pulses it as the icon.
  engine::Ref<engine::Text> TxtLostCup;
  engine::Ref<engine::Text> TxtKill;

  static void Describe(engine::Fields& f) {
    f("PVPFrameImg", &SettlementData::PVPFrameImg);
    f("ImgPlayer", &SettlementData::ImgPlayer);
    f("LoadingShow", &SettlementData::LoadingShow);
    f("LoadingDescBgImg", &SettlementData::LoadingDescBgImg);
    f("LoadingImg", &SettlementData::LoadingImg);
    f("MatchingText", &SettlementData::MatchingText);
    f("PVPRoot", &SettlementData::PVPRoot);
    f("ImgPlayerHead", &SettlementData::ImgPlayerHead);
    f("FlagImg", &SettlementData::FlagImg);
    f("NameBgImg", &SettlementData::NameBgImg);
    f("PlayerNameText", &SettlementData::PlayerNameText);
    f("TxtLostCup", &SettlementData::TxtLostCup);
    f("TxtKill", &SettlementData::TxtKill);
  }

  std::string ComponentName() const override { return "SettlementData"; }
  void Clear() override {
    PVPFrameImg = {};
    ImgPlayer = {};
    LoadingShow = {};
    LoadingDescBgImg = {};
    LoadingImg = {};
    MatchingText = {};
    PVPRoot = {};
    ImgPlayerHead = {};
    FlagImg = {};
    NameBgImg = {};
    PlayerNameText = {};
    TxtLostCup = {};
    TxtKill = {};
  }
};

}  // namespace QM05
