/*
 * Checks that the two saved SDK strings are stored once and then keep their first value, even
 * after a relaunch.
 */
#include <gtest/gtest.h>

#include "SdkTest.h"
#include "sdk/SDKImp.h"

namespace {

class SavedStrings : public SdkTest {};

TEST_F(SavedStrings, AreReadOnceAndWrittenAtMostOncePerRun) {
  EXPECT_EQ(SDKImp::RemoteConfigs(), "-1");
  // This equals the unset value, so nothing is saved and "3" can still be written; "4" comes too
  // late.
  SDKImp::SetRemoteConfigs("-1");
  EXPECT_FALSE(saved->HasKey("RemoteConfigs"));
  SDKImp::SetRemoteConfigs("3");
  SDKImp::SetRemoteConfigs("4");
  EXPECT_EQ(SDKImp::RemoteConfigs(), "3");
  EXPECT_EQ(saved->GetString("RemoteConfigs"), "3");
  Relaunch();
  EXPECT_EQ(SDKImp::RemoteConfigs(), "3");
  SDKImp::SetRemoteConfigs("5");
  EXPECT_EQ(saved->GetString("RemoteConfigs"), "3");
  EXPECT_EQ(SDKImp::ABTestConfigs(), "-1");
  SDKImp::SetABTestConfigs("B");
  EXPECT_EQ(saved->GetString("ABTestConfigs"), "B");
}

}  // namespace
