/*
 * Checks that a data panel adopts open data of its own record type as it is, falls back to a
 * record of its own for anything else, and shows the same object through both its typed accessor
 * and the framework's data().
 */
#include "framework/ui/DataPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineError.h"
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"

namespace {

struct ProbeRecord : engine::PanelData {};
struct OtherRecord : engine::PanelData {};

class ProbeDataPanel : public HxFramework::DataPanel<ProbeRecord> {
 public:
  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override { TakeOwnData(uiData); }
};

class DataPanelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    panel = engine::SceneObject::Create("Probe")->AddComponent<ProbeDataPanel>();
  }

  engine::Ref<ProbeDataPanel> panel;
};

TEST_F(DataPanelTest, KeepsItsOwnKindOfOpenDataAsTheFrameworksDataToo) {
  const auto own = std::make_shared<ProbeRecord>();
  panel->OnInit(own);
  EXPECT_EQ(panel->Data(), own);
  EXPECT_EQ(panel->data(), own);

  // A record of another type and a null pointer both go in here; for each, the panel must end up
  // with a record that is not the one passed.
  for (const std::shared_ptr<engine::PanelData>& other :
       {std::shared_ptr<engine::PanelData>(std::make_shared<OtherRecord>()),
        std::shared_ptr<engine::PanelData>()}) {
    panel->OnInit(other);
    ASSERT_TRUE(panel->mPrivateData);
    EXPECT_NE(std::shared_ptr<engine::PanelData>(panel->mPrivateData), other);
    EXPECT_EQ(panel->data(), panel->mPrivateData);
  }
}

TEST_F(DataPanelTest, MakesAnEmptyRecordOnceWhenItHasNone) {
  ASSERT_FALSE(panel->mPrivateData);
  const std::shared_ptr<ProbeRecord> made = panel->mData();
  ASSERT_TRUE(made);
  EXPECT_EQ(panel->Data(), made);
  const auto set = std::make_shared<ProbeRecord>();
  // Setting a record replaces the one made on demand, so mData must not build another.
  panel->SetmData(set);
  EXPECT_EQ(panel->mData(), set);
  EXPECT_EQ(panel->data(), set);
}

TEST_F(DataPanelTest, TakesNoMessages) {
  EXPECT_THROW(panel->ProcessMsg(1, engine::Payload(3)), engine::EngineError);
}

}  // namespace
