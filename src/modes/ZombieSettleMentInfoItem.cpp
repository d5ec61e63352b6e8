/*
 * Extends the team scoreboard's line with score, gold and a rank image.
 */
#include "modes/ZombieSettleMentInfoItem.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::ZombieSettleMentInfoItem)

namespace QM01 {

void ZombieSettleMentInfoItem::OnCreate() {
  PVPSettleMentInfoItem::OnCreate();
  ImgRank = FindWidget<engine::Image>("ImgRank");
}

void ZombieSettleMentInfoItem::Clear() {
  PVPSettleMentInfoItem::Clear();
  ImgRank = {};
}

void ZombieSettleMentInfoItem::ShowColumns() {
  if (KillNumberText) KillNumberText->SetText(std::to_string(Score(data->KillNumber)));
  // A line without kills shows a score of 0 but 100 gold.
  if (KillHeadNumberText) KillHeadNumberText->SetText(std::to_string(Gold(data->KillNumber)));
  // TeamOrder has to be ranked by now: rank 3 loads "Settlement/3".
  SetImage(ImgRank, "Settlement/" + std::to_string(data->TeamOrder));
}

}  // namespace QM01
