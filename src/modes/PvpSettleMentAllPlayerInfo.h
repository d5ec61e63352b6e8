#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UIElement.h"
#include "framework/ui/WidgetIndex.h"
#include "modes/PVPSettleMentInfoItem.h"
#include "modes/PVPSettleMentPageData.h"

namespace QM01 {

class PVPSettleMentBoard;

// The team scoreboard: five lines a camp, the result banner, the camps' kill totals, the coins
// with the tripling ad, and the countdown button that hands the match over. Its widgets are
// found by name below it.
class PvpSettleMentAllPlayerInfo : public engine::UIElement {
 public:
  static constexpr int kCountdownSeconds = 5;

  static void Describe(engine::Fields&) {}
  std::string ComponentName() const override { return "PvpSettleMentAllPlayerInfo"; }
  void Clear() override;

  std::vector<engine::Ref<PVPSettleMentInfoItem>> BlueCampItemUIList;
  std::vector<engine::Ref<PVPSettleMentInfoItem>> RedCampItemUIList;
  engine::Ref<PVPSettleMentInfoItem> PlayerUIItem;
  engine::Ref<PVPSettleMentBoard> panel;
  PVPSettleMentPageData* pageData = nullptr;
  engine::Vector2 redCampRootInitPos;
  engine::Vector2 blueCampRootInitPos;
  engine::Vector3 resultImgBgInitPos;
  engine::Vector2 continueBtnInitPos;
  engine::Vector2 btnX2RewardInitPos;
  engine::SequenceHandle ieCointinue;

  void InitUI(PVPSettleMentBoard& owner, PVPSettleMentPageData& page);
  // The camps slide in, the banner drops, then the countdown and the likes start.
  std::shared_ptr<engine::TweenSequence> ShowAni(std::shared_ptr<engine::TweenSequence> sequence);
  std::shared_ptr<engine::TweenSequence> HideAni(std::shared_ptr<engine::TweenSequence> sequence);
  // The board shrinks away and the match is handed over; later calls do nothing.
  void OnContinueBtnClick();
  void GiveLikePlayerAni();
  void StopGiveLikePlayerAni();
  void GetCoinByAdCallBack();
  void Share();

  // How many team-mates like the player, drawn by the player's place: more for the best.
  virtual int LikeCount(int teamOrder) const;

  bool IsContinuing() const { return continuing_; }
  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

  // The row widgets' names end in their index: 0 to 4 red, 5 to 9 blue.
  virtual std::string RowName() const { return "PVPSettleMentInfoItem"; }
  // Before the rows are bound; the zombie board ranks them here.
  virtual void PrepareRows() {}
  // The coin texts, the credit and what else follows the rows.
  virtual void ShowCoins();
  std::string LikesTag() const { return ComponentName() + "GiveLikePlayerAni"; }

  WidgetIndex widgets_;

 private:
  void BindRows(const std::vector<engine::Ref<PVPSettleMentInfoItem>>& items,
                const QM05::SettlementTables::Rows& rows);
  void ShowResult();
  void MoveOffScreen();
  engine::Sequence IECointinue();

  bool continuing_ = false;
};

}  // namespace QM01
