#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/Handler.h"

// What the match tells its HUD through view events, collected the way the HUD's mediator would
// receive it: the player, the radar's marks, health and supplies, scores, the kill feed and the
// end of the match.
class HudFeed {
 public:
  explicit HudFeed(std::string playerName);
  ~HudFeed();
  HudFeed(const HudFeed&) = delete;
  HudFeed& operator=(const HudFeed&) = delete;

  engine::Ref<engine::Transform> player;
  // The radar's marks as the match flagged them: enemies of the player's side, and the rest.
  std::vector<engine::Ref<engine::Transform>> enemies;
  std::vector<engine::Ref<engine::Transform>> friends;
  // The player turned zombie: the humans it was fighting beside are its prey now.
  bool infected = false;

  // Whom the player fights now.
  const std::vector<engine::Ref<engine::Transform>>& Targets() const {
    return infected ? friends : enemies;
  }
  float hp = 1.0f;
  int grenades = 0;
  int medkits = 0;
  int redScore = 0;
  int blueScore = 0;
  int playerKills = 0;
  int playerDeaths = 0;
  // The kill feed, "killer -> victim", in order, and every killer's count.
  std::vector<std::string> killFeed;
  std::map<std::string, int> killsBy;
  // The most kills of anyone but the player.
  int BestBotKills() const;
  // Raised when the weapon-switch window or a trial-weapon offer opens; the pilot closes it.
  bool switchWindowOpened = false;
  bool ammoOffered = false;
  // The weapon laid on the ground that the player stands on, if any.
  std::string weaponOffered;
  // Grenades gone from the display: thrown.
  int grenadesThrown = 0;
  std::optional<bool> isWin;
  bool settled = false;

 private:
  void Listen(int id, void (HudFeed::*handler)(const engine::Payload&));
  void OnAddNpc(const engine::Payload& p);
  void OnRemoveNpc(const engine::Payload& p);
  void OnSetPlayer(const engine::Payload& p);
  void OnHp(const engine::Payload& p);
  void OnRedScore(const engine::Payload& p);
  void OnBlueScore(const engine::Payload& p);
  void OnKillTip(const engine::Payload& p);
  void OnSwitchWindow(const engine::Payload& p);
  void OnTrialOffer(const engine::Payload& p);
  void OnGrenades(const engine::Payload& p);
  void OnMedkits(const engine::Payload& p);
  void OnAmmoOffer(const engine::Payload& p);
  void OnWeaponOffer(const engine::Payload& p);
  void OnWeaponLeft(const engine::Payload& p);
  void OnWinTip(const engine::Payload& p);
  void OnSettlement(const engine::Payload& p);
  void OnZombieUI(const engine::Payload& p);

  std::string playerName_;
  std::vector<std::pair<int, HxFramework::Handler>> handlers_;
};
