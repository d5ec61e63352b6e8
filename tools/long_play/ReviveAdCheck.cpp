#include "ReviveAdCheck.h"

#include <utility>

#include "LongPlayAds.h"
#include "engine/ui/PanelManager.h"
#include "menu/ContinueGameByWatchAdPanel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

int Coins() { return QM01::PlayerModelProxy::Instance().PlayerModel().CurCoin(); }

engine::Ref<QM01::ContinueGameByWatchAdPanel> Offer() {
  return engine::PanelManager::Get<QM01::ContinueGameByWatchAdPanel>();
}

// Keeps the count's new value and tells whether it moved since the last frame.
bool Moved(int& kept, int now) { return std::exchange(kept, now) != now; }

}  // namespace

ReviveAdCheck::ReviveAdCheck(const LongPlayAds& ads)
    : ads_(ads), asked_(ads.asked()), failed_(ads.failed()), coins_(Coins()) {}

void ReviveAdCheck::Step() {
  const bool asked = Moved(asked_, ads_.asked());
  const bool failed = Moved(failed_, ads_.failed());
  const int coinsBefore = std::exchange(coins_, Coins());
  const engine::Ref<QM01::ContinueGameByWatchAdPanel> offer = Offer();
  // The offer's ad is pressed while it shows; it may start closing in the same frame.
  const bool offerAd = std::exchange(offerShown_, offer && offer->isShown()) && asked;
  if (!offerAd) return;
  if (!failed) {
    ++paidAds_;
    return;
  }
  ++failedAds_;
  if (!offer || !offer->isShown() || offer->isContinueGame)
    faults_.push_back("a revive offer's failed ad revived the player");
  if (coins_ != coinsBefore) faults_.push_back("a revive offer's failed ad paid coins");
}

void ReviveAdCheck::Finish(int taken) {
  if (taken != paidAds_)
    faults_.push_back(std::to_string(taken) + " revive offers taken for " +
                      std::to_string(paidAds_) + " of their ads that paid");
}
