#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "framework/Handler.h"
#include "framework/ui/PanelHideCallBack.h"
#include "framework/ui/ZRCommonUIData.h"

// Stands in for the continue pop-up the modes with a revive open when the player falls: it takes
// the offer the way it was told to and answers a frame after the offer opens, as a tap would.
class ReviveAnswer : public engine::Component {
 public:
  // The view interaction that opens the offer.
  static constexpr int kOpenResurrectionGamePanel = 11;
  // The offer's open data: no payload, and a callback told whether the player continues.
  using OfferData = ZRCommonUIData<engine::Payload, bool>;

  // Take continues once and refuses any later offer of the match, so every match still ends;
  // Refuse refuses every offer.
  enum class Choice { Take, Refuse };
  // "take" or "refuse"; empty for anything else.
  static std::optional<Choice> ParseChoice(std::string_view text);

  static void Describe(engine::Fields&) {}

  // Starts answering offers; call once.
  void Listen(Choice choice);
  int offers() const { return offers_; }
  int taken() const { return taken_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void OnOffer(const engine::Payload& payload);
  HxFramework::Handler Listener();

  Choice choice_ = Choice::Take;
  bool listening_ = false;
  int offers_ = 0;
  int taken_ = 0;
  PanelHideCallBack<bool> pending_;
};
