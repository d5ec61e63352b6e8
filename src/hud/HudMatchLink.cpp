/*
 * Routes the HUD's match requests through one process-wide pointer, which starts at a link that
 * does nothing and moves to whichever link Install was last given.
 */
#include "hud/HudMatchLink.h"

namespace QM05 {
namespace {

class NoMatch : public HudMatchLink {
 public:
  bool PlayerZoomed() const override { return false; }
  void SetAimingFov(float) override {}
  void PlayerBrollyHop() override {}
  std::optional<LootBox> BoxContents(const engine::Payload&) const override { return {}; }
  // True reports the box as empty, so a caller has nothing left to take.
  bool TakeFromBox(const engine::Payload&, const std::string&) override { return true; }
};

HudMatchLink*& Installed() {
  static NoMatch none;
  static HudMatchLink* current = &none;
  return current;
}

}  // namespace

HudMatchLink& HudMatchLink::Current() { return *Installed(); }

void HudMatchLink::Install(HudMatchLink& link) { Installed() = &link; }

}  // namespace QM05
