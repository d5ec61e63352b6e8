// What the HUD learns of the match when the match library loads: the player's aim, the
// battle-royale jump and the loot boxes it lists and takes from.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "hud/HudMatchLink.h"
#include "match/BattleRoyaleNpcManager.h"
#include "match/GameManager.h"
#include "match/Prop.h"
#include "match/PropType.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/Ironsights.h"

namespace {

// The pointer form of any_cast gives null instead of throwing when the payload holds another type,
// so a wrong payload is treated like a missing box.
engine::Ref<Prop> BoxOf(const engine::Payload& prop) {
  const auto* box = std::any_cast<engine::Ref<Prop>>(&prop);
  return box ? *box : engine::Ref<Prop>();
}

class MatchHudLink : public QM05::HudMatchLink {
 public:
  bool PlayerZoomed() const override { return FPSPlayer::Instance && FPSPlayer::Instance->zoomed; }
  void SetAimingFov(float fov) override { Ironsights::CameraFov = fov; }
  void PlayerBrollyHop() override {
    // In any other mode, or with no manager, the cast yields null and the jump is ignored.
    if (const auto royale =
            std::dynamic_pointer_cast<BattleRoyaleNpcManager>(GameManager::Instance().NpcManager()))
      royale->PlayerBrollyHop();
  }

  std::optional<LootBox> BoxContents(const engine::Payload& prop) const override {
    const engine::Ref<Prop> box = BoxOf(prop);
    if (!box) return std::nullopt;
    LootBox contents;
    contents.position = box->transform().position();
    contents.weaponId = box->WeaponId;
    // Kinds are handed over as names, which TakeFromBox parses back into the enum. The result is a
    // copy and does not follow later changes to the box.
    for (PropType kind : box->BoxPropList)
      contents.contents.emplace_back(engine::EnumNames<PropType>::Name(kind));
    return contents;
  }

  bool TakeFromBox(const engine::Payload& prop, const std::string& kind) override {
    const engine::Ref<Prop> box = BoxOf(prop);
    // True means the box has nothing left to offer, which includes a box that no longer exists.
    if (!box) return true;
    const auto type = engine::EnumNames<PropType>::Parse(kind);
    // An unknown name takes nothing and only reports whether the box is already empty.
    if (!type) return box->BoxPropList.empty();
    if (FPSPlayer::Instance) FPSPlayer::Instance->TakeLoot(*type);
    const auto taken = std::find(box->BoxPropList.begin(), box->BoxPropList.end(), *type);
    // One entry goes per call: of two equal items the second stays, and the call returns false.
    if (taken != box->BoxPropList.end()) box->BoxPropList.erase(taken);
    if (!box->BoxPropList.empty()) return false;
    engine::Destroy(engine::Ref<engine::SceneObject>(box->gameObject()));
    return true;
  }
};

// Defined before kInstalled because statics in one source file are initialised in order, so the
// object exists when it is installed.
MatchHudLink link;

const bool kInstalled = [] {
  QM05::HudMatchLink::Install(link);
  return true;
}();

}  // namespace
