#pragma once
#include <optional>
#include <string_view>

#include "RunnerRewardAds.h"
#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "framework/Handler.h"
#include "menu/ContinueGameByWatchAdPanel.h"

// The player's answer to the revive offer of the modes that make one: once the offer's pop-up
// has grown in, it presses the pop-up's watch-ad or close button as a tap does, and the pop-up
// tells the mode. Until the menu's routes reach the runner, it also opens the pop-up for the
// offer's request.
class ReviveAnswer : public engine::Component {
 public:
  // The view interaction that opens the offer.
  static constexpr int kOpenResurrectionGamePanel = 11;
  // The offer's open data: no payload, and a callback told whether the player continues.
  using OfferData = QM01::ContinueGameByWatchAdPanel::OpenData;
  // The pop-up's entrance, after which the player taps.
  static constexpr float kReadSeconds = 0.5f;

  // Take watches the ad once and refuses any later offer of the match, so every match still
  // ends; Retry does the same after a first ad that fails; Refuse refuses every offer.
  enum class Choice { Take, Retry, Refuse };
  // "take", "retry" or "refuse"; empty for anything else.
  static std::optional<Choice> ParseChoice(std::string_view text);

  static void Describe(engine::Fields&) {}

  // Starts answering offers; call once.
  void Listen(Choice choice);
  int offers() const { return offers_; }
  int taken() const { return taken_; }
  // Rewarded ads asked for, paid or not.
  int adsAsked() const { return ads_ ? ads_->asked() : 0; }

  ~ReviveAnswer() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnOffer(const engine::Payload& payload);
  HxFramework::Handler Listener();
  bool WaitingForTheAdFailedTip();
  void Press(std::string_view button);

  // The answer whose ads the facade reaches; none once it is gone, whether or not its object
  // was destroyed through the scene.
  static ReviveAnswer*& live();
  static HxSDK::IAdLayer* LiveAds();

  Choice choice_ = Choice::Take;
  bool listening_ = false;
  int offers_ = 0;
  int taken_ = 0;
  std::optional<RunnerRewardAds> ads_;
  engine::Ref<QM01::ContinueGameByWatchAdPanel> offer_;
  float tapAt_ = 0.0f;
  // A button was pressed that ends the offer; counted when the pop-up has hidden.
  bool answered_ = false;
};
