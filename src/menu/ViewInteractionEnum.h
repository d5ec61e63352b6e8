/*
 * Numbers the requests that open panels and gives each a printable name. A sender casts the value
 * to int for the dispatcher, so the numbers are the actual contract between sender and route. They
 * are written out so that inserting an entry does not shift the others.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace QM01 {

// The panel-opening requests on ViewInteractionDispacher; the payload is the panel's open data.
enum class ViewInteractionEnum : int {
  OpenGiftBoxObtainItemListPopPanel = 0,
  // TestWeaponPanel.cpp sends this value through a constant of its own, so the two have to change
  // together.
  OpenGetWeaponPopPanel = 1,
  OpenGiftBoxPreviewShowPanel = 2,
  OpenWatchAdRewardPanel = 3,
  OpenWeaponPanelPanel = 4,
  OpenLotteryPanel = 5,
  OpenRatePanel = 6,
  OpenDailyRewardPanel = 7,
  OpenPlayerInfoPanel = 8,
  // Used by the PVE and mountain snipe loads.
  OpenLoadingPanel = 9,
  OpenSettingPanel = 10,
  OpenResurrectionGamePanel = 11,
  // The PVP load comes here instead of OpenLoadingPanel, with the same kind of data.
  OpenMatchPanel = 12,
};

// The table is kept by hand: a new enumerator needs its row here too.
ENGINE_ENUM_NAMES(ViewInteractionEnum,
                  {
                      {ViewInteractionEnum::OpenGiftBoxObtainItemListPopPanel,
                       "OpenGiftBoxObtainItemListPopPanel"},
                      {ViewInteractionEnum::OpenGetWeaponPopPanel, "OpenGetWeaponPopPanel"},
                      {ViewInteractionEnum::OpenGiftBoxPreviewShowPanel,
                       "OpenGiftBoxPreviewShowPanel"},
                      {ViewInteractionEnum::OpenWatchAdRewardPanel, "OpenWatchAdRewardPanel"},
                      {ViewInteractionEnum::OpenWeaponPanelPanel, "OpenWeaponPanelPanel"},
                      {ViewInteractionEnum::OpenLotteryPanel, "OpenLotteryPanel"},
                      {ViewInteractionEnum::OpenRatePanel, "OpenRatePanel"},
                      {ViewInteractionEnum::OpenDailyRewardPanel, "OpenDailyRewardPanel"},
                      {ViewInteractionEnum::OpenPlayerInfoPanel, "OpenPlayerInfoPanel"},
                      {ViewInteractionEnum::OpenLoadingPanel, "OpenLoadingPanel"},
                      {ViewInteractionEnum::OpenSettingPanel, "OpenSettingPanel"},
                      {ViewInteractionEnum::OpenResurrectionGamePanel, "OpenResurrectionGamePanel"},
                      {ViewInteractionEnum::OpenMatchPanel, "OpenMatchPanel"},
                  })

}  // namespace QM01
