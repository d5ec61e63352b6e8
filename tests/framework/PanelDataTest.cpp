/*
 * Checks the data object handed to a panel when it opens, in its three forms: callback only,
 * payload with an optional callback, and payload with a callback that takes a result. All forms
 * travel as the engine's panel data and are cast back by the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/PanelData.h"
#include "framework/ui/ZRCommonUIData.h"

namespace {

// What a panel does when it finishes: call the callback it was given, if any.
template <class Data>
void FinishWithoutResult(const Data& data) {
  // Fits only data whose callback takes no argument; a panel with a result has to pass it itself.
  if (data.OnPanelHideCallBack) data.OnPanelHideCallBack();
}

TEST(PanelOpenData, CallbackOnlyDataCallsBackOnHide) {
  int hidden = 0;
  const auto data = ZRCommonUIData<>::Create([&] { ++hidden; });
  FinishWithoutResult(*data);
  EXPECT_EQ(hidden, 1);
}

TEST(PanelOpenData, PayloadDataWithAndWithoutCallback) {
  const auto plain = ZRCommonUIData<int>::Create(1200);
  EXPECT_EQ(plain->Data, 1200);
  EXPECT_FALSE(plain->OnPanelHideCallBack);
  FinishWithoutResult(*plain);

  bool hidden = false;
  const auto withCallback = ZRCommonUIData<std::string>::Create("AWP", [&] { hidden = true; });
  FinishWithoutResult(*withCallback);
  EXPECT_EQ(withCallback->Data, "AWP");
  EXPECT_TRUE(hidden);
  // Without Create the payload is still initialised, to 0 for an int.
  EXPECT_EQ(ZRCommonUIData<int>().Data, 0);
}

TEST(PanelOpenData, ResultDataHandsTheResultBackAndKeepsTheInheritedCallbackEmpty) {
  std::optional<int> added;
  const auto data = ZRCommonUIData<int, int>::Create(300, [&](int coins) { added = coins; });
  // The result form declares a callback with the same name as its base, hiding it. Viewing the
  // object through the base type reaches the inherited one.
  const ZRCommonUIData<int>& asPayloadData = *data;
  EXPECT_FALSE(asPayloadData.OnPanelHideCallBack);
  EXPECT_EQ(data->Data, 300);
  // The result is independent of the payload: the panel opened with 300 and hands back 600.
  data->OnPanelHideCallBack(600);
  EXPECT_EQ(added, 600);
}

TEST(PanelOpenData, ResultDataWithoutACallbackHasNothingToCall) {
  const auto data = ZRCommonUIData<int, bool>::Create(0);
  EXPECT_FALSE(data->OnPanelHideCallBack);
  EXPECT_FALSE(static_cast<const ZRCommonUIData<int>&>(*data).OnPanelHideCallBack);
}

TEST(PanelOpenData, TheFrameworkSeesItAsPanelDataAndThePanelCastsItBack) {
  const std::shared_ptr<engine::PanelData> handed = ZRCommonUIData<int, int>::Create(7);
  // The cast must name the same template arguments as the creator used, or it gives null.
  const auto back = std::dynamic_pointer_cast<ZRCommonUIData<int, int>>(handed);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Data, 7);
}

}  // namespace
