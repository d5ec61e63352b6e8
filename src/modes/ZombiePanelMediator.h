#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/ZombiePageData.h"

namespace QM01 {

class ZombiePanel;

// Keeps the zombie-map page's record in step with the current map and the maps' unlocks.
class ZombiePanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "ZombiePanelMediator";

  ZombiePageData PageData;

  explicit ZombiePanelMediator(engine::Ref<engine::Component> panel);

  void OnRegister() override;
  void InitPageData();
  // The scene to start. A saved map that is not in the table counts as the first; "Random"
  // draws any other map, locked or not, on every call. None when "Random" has nothing to draw.
  static std::optional<std::string> GetCurMapName();

 private:
  ::QM01::ZombiePanel* ZombiePanel() const;

  void OnSwitchMap(const engine::Payload& p);
  void OnUnLockMap(const engine::Payload& p);
};

}  // namespace QM01
