/*
 * Builds one flag per country id at Init and later switches them on in bursts, from a sequence the
 * panel can stop by its handle.
 */
#include "menu/PlayerInfoSVCountryFlag.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::PlayerInfoSVCountryFlag)

namespace QM01 {

namespace {

constexpr int kFlagsPerBurst = 10;
constexpr float kBurstPause = 0.1f;

}  // namespace

void PlayerInfoSVCountryFlag::Init(engine::Ref<PlayerInfoPanel> panel,
                                   std::shared_ptr<PlayerInfoPageData> pageData) {
  panel_ = std::move(panel);
  pageData_ = std::move(pageData);
  if (!FlagItem) return;
  FlagItem->gameObject().SetActive(false);
  // Ids run from 0, so an item's place in the list is its flag id; a second Init would append
  // another full set.
  for (int id = 0; id < pageData_->FlagTotalCnt; ++id) {
    engine::Ref<PlayerFlagItem> item =
        engine::Instantiate(FlagItem, FlagItem->transform().parent());
    item->Init(panel_, id, pageData_->FlagId);
    items_.push_back(item);
  }
}

void PlayerInfoSVCountryFlag::RefreshFrames() {
  for (const auto& item : items_)
    if (item) item->RefreshFrame(pageData_->FlagId);
}

engine::SequenceHandle PlayerInfoSVCountryFlag::StartReveal() { return StartSequence(Reveal()); }

engine::Sequence PlayerInfoSVCountryFlag::Reveal() {
  co_await engine::WaitSeconds(kBurstPause);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]) items_[i]->gameObject().SetActive(true);
    // With 25 flags the pauses fall after the 10th and the 20th, so the last five appear about 0.3
    // s after the start.
    if ((i + 1) % kFlagsPerBurst == 0) co_await engine::WaitSeconds(kBurstPause);
  }
}

}  // namespace QM01
