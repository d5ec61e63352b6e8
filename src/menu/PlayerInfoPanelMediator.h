#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "profile/PlayerInfoPageData.h"

namespace QM01 {

class PlayerInfoPanel;

// Holds the profile pop-up's choices until the player confirms them.
class PlayerInfoPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "PlayerInfoPanelMediator";
  // Kill records name the player by this, so it stays short enough for the feed.
  static constexpr int kMaxNameLength = 16;

  explicit PlayerInfoPanelMediator(engine::Ref<engine::Component> panel);

  std::shared_ptr<PlayerInfoPageData> PageData = std::make_shared<PlayerInfoPageData>();

  engine::Ref<QM01::PlayerInfoPanel> PlayerInfoPanel() const;

  void InitPageData();
  // Name, head and flag back to the saved profile.
  void ReflashPageData();
  std::string GetFlagNameByFlagId(int flagId) const;

  // The typed name as the profile may take it: trimmed and cut to the longest name, or nothing
  // when it is empty or a name the opponents go by (kill records could not tell the two apart).
  static std::optional<std::string> AcceptableName(std::string_view typed);
};

}  // namespace QM01
