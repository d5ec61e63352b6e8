#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Transform.h"
#include "modes/AIPVPData.h"
#include "modes/PlayerPVPData.h"

namespace QM01 {

class PVPMatchPanel;

// One player card of the matchmaking screen: it waits in its "matching" look, then pops its
// head in and tells the screen it has been found.
class PVPInfoItem : public engine::Component {
 public:
  static constexpr int kNameLength = 10;

  static void Describe(engine::Fields&) {}

  bool IsPlayer = false;
  engine::Ref<PVPMatchPanel> panel;
  float matchingTime = 0.0f;

  bool LoadComplete() const { return mLoadComplete; }
  void SetLoadComplete(bool value);
  // The trophies the card shows.
  int Cups() const { return cups_; }

  // Fills the card with a generated player, or with the player when `isPlayer`.
  void InitOrReflashUI(PVPMatchPanel* owner, const AIPVPData* ai, const PlayerPVPData* player,
                       bool isPlayer);
  // Shows the card now (when `isComplete`, or always for the player's own) or after a wait drawn
  // between the bounds; `action` runs once the head has popped in.
  void LoadOption(bool isComplete, float lowerRandomTime, float upRandomTime,
                  std::function<void()> action);

  // At most ten UTF-16 units of a name, then "...".
  static std::string ShortName(const std::string& name);

 private:
  engine::Ref<engine::Transform> Part(std::string_view path) const;
  void Show(std::string_view path, bool shown) const;
  void PopIn();
  engine::Sequence WaitThenPopIn();
  engine::Sequence Matching();

  bool mLoadComplete = false;
  int cups_ = 0;
  std::function<void()> action_;
};

}  // namespace QM01
