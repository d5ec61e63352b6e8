#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EngineError.h"
#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UIPanel.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/mvc/Mediator.h"

// One panel as its opener meets it: what it was handed, the record it keeps as its own and as
// the framework's data, and the mediator it made.
struct OpenedPanel {
  engine::Ref<engine::UIPanel> panel;
  std::shared_ptr<engine::PanelData> given;
  std::shared_ptr<engine::PanelData> own;
  std::shared_ptr<engine::PanelData> viaData;
  std::shared_ptr<HxFramework::MVC::Mediator> mediator;
  // Whether `given` is of the panel's own record kind, which it then keeps as it is.
  bool givenIsOwn = false;
};

struct PanelProtocolCase {
  std::string panel;
  // Empty for a panel without a mediator.
  std::string mediator;
  std::function<OpenedPanel()> open;
};

inline void PrintTo(const PanelProtocolCase& c, std::ostream* os) { *os << c.panel; }

// Opens P in `layer` with `given`, as the routes and the other panels open it.
template <class P>
OpenedPanel OpenForProtocol(int layer, std::shared_ptr<engine::PanelData> given) {
  const engine::Ref<P> panel = engine::PanelManager::Open<P>(layer, given);
  OpenedPanel opened;
  opened.given = given;
  opened.givenIsOwn =
      std::dynamic_pointer_cast<typename decltype(P::mPrivateData)::element_type>(given) != nullptr;
  if (!panel) return opened;
  opened.panel = panel;
  opened.own = panel->mPrivateData;
  opened.viaData = panel->Data();
  if constexpr (requires { panel->mediator; }) opened.mediator = panel->mediator;
  // The lottery names its mediator field after itself.
  else if constexpr (requires { panel->lotteryPanelMediator; })
    opened.mediator = panel->lotteryPanelMediator;
  return opened;
}

using GivenData = std::function<std::shared_ptr<engine::PanelData>()>;

// A row for P opened in `layer` with what `given` makes, or with no open data.
template <class P>
PanelProtocolCase ProtocolCase(std::string mediator, int layer, GivenData given) {
  return {std::string(P::Name), std::move(mediator),
          [layer, given] { return OpenForProtocol<P>(layer, given ? given() : nullptr); }};
}

// A row for P opened in `layer` with a fresh record of its own kind, as a record-passing opener
// hands it in.
template <class P>
PanelProtocolCase OwnRecordCase(std::string mediator, int layer) {
  using Own = typename decltype(P::mPrivateData)::element_type;
  return ProtocolCase<P>(std::move(mediator), layer, [] { return std::make_shared<Own>(); });
}

// A table's suite over its fixture; each case is named after its panel.
template <class Fixture>
class PanelProtocolSuite : public Fixture,
                           public ::testing::WithParamInterface<PanelProtocolCase> {};

inline std::string ProtocolCaseName(const ::testing::TestParamInfo<PanelProtocolCase>& info) {
  return info.param.panel;
}

// Every case: the panel keeps one record of its own, which is also the framework's data and
// what Data gives, and is the opener's data exactly when that is of the panel's own kind; its
// mediator answers by name with the panel as its view, until the panel closes; it takes no
// framework messages.
inline void CheckPanelProtocol(const PanelProtocolCase& c) {
  const OpenedPanel opened = c.open();
  ASSERT_TRUE(opened.panel) << c.panel << " did not open";
  engine::Runtime::Run(2);
  ASSERT_TRUE(opened.panel) << c.panel << " closed itself";
  ASSERT_TRUE(opened.own);
  EXPECT_EQ(opened.viaData, opened.own);
  EXPECT_EQ(opened.panel->data(), opened.own);
  if (opened.givenIsOwn) {
    EXPECT_EQ(opened.own, opened.given);
  } else {
    EXPECT_NE(opened.own, opened.given);
  }

  const auto app = HxFramework::MVC::HxApplicationBasse::Instance();
  ASSERT_TRUE(app);
  const std::string ownName = c.panel + "Mediator";
  if (c.mediator.empty()) {
    EXPECT_FALSE(opened.mediator);
    EXPECT_FALSE(app->HasMediator(ownName));
  } else {
    EXPECT_EQ(c.mediator, ownName);
    const auto named = app->RetrieveMediator(c.mediator);
    ASSERT_TRUE(named) << "no mediator named " << c.mediator;
    EXPECT_EQ(named, opened.mediator);
    EXPECT_EQ(named->MediatorName(), c.mediator);
    EXPECT_EQ(named->ViewComponent().get(), opened.panel.get());
  }

  EXPECT_THROW(opened.panel->ProcessMsg(0, engine::Payload(1)), engine::EngineError);

  opened.panel->Close();
  engine::Runtime::Run(1);
  if (!c.mediator.empty()) {
    EXPECT_FALSE(app->HasMediator(c.mediator));
  }
}
