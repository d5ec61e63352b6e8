/*
 * Runs one matchmaking card from its waiting look to its revealed one. InitOrReflashUI must come
 * first: it fills the texts and images, hides them and shrinks the head to nothing. LoadOption
 * then goes to PopIn at once or after a wait, during which Matching animates the loading part.
 * When the head has grown, the card marks itself complete, which ends Matching and raises the
 * panel's count, and then runs the caller's action.
 */
#include "modes/PVPInfoItem.h"

#include <utility>

#include "data/ResourceConstPath.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitSeconds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Tweens.h"
#include "modes/PVPMatchPanel.h"
#include "profile/PlayerModelProxy.h"

ENGINE_COMPONENT(QM01::PVPInfoItem)

namespace QM01 {

// Walks the name one UTF-8 sequence at a time, so a cut never splits a character. A four-byte
// sequence counts as two units, the others as one. Eleven letters become the first ten plus "...",
// ten stay whole, and nine letters followed by an emoji are cut after the ninth, since 9 + 2
// exceeds 10.
std::string PVPInfoItem::ShortName(const std::string& name) {
  std::size_t at = 0;
  int units = 0;
  while (at < name.size()) {
    const unsigned char lead = static_cast<unsigned char>(name[at]);
    const std::size_t bytes = lead < 0x80    ? 1
                              : lead >= 0xF0 ? 4
                              : lead >= 0xE0 ? 3
                              : lead >= 0xC0 ? 2
                                             : 1;
    const int width = bytes == 4 ? 2 : 1;
    if (units + width > kNameLength) return name.substr(0, at) + "...";
    units += width;
    at += bytes;
  }
  return name;
}

engine::Ref<engine::Transform> PVPInfoItem::Part(std::string_view path) const {
  return transform().Find(path);
}

void PVPInfoItem::Show(std::string_view path, bool shown) const {
  if (const auto part = Part(path)) part->gameObject().SetActive(shown);
}

void PVPInfoItem::InitOrReflashUI(PVPMatchPanel* owner, const AIPVPData* ai,
                                  const PlayerPVPData* player, bool isPlayer) {
  panel = owner ? engine::Ref<PVPMatchPanel>(*owner) : engine::Ref<PVPMatchPanel>();
  IsPlayer = isPlayer;
  // Written directly and not through SetLoadComplete; Matching loops for as long as this is false.
  mLoadComplete = false;
  Show("LoadingShow", true);
  Show("PVPRoot", false);
  Show("FlowLightEffect", false);
  const auto head = Part("PVPRoot/ImgPlayerHead");
  // PopIn scales the head up to 1, so it has to start from zero.
  if (head) head->SetLocalScale(engine::Vector3::zero());

  int headId = 0;
  std::string flag;
  std::string name;
  if (isPlayer && player) {
    headId = player->HeadId;
    flag = player->FlagPath;
    name = player->Name;
    // The player's cups come from the profile, not from the PlayerPVPData passed in.
    cups_ = PlayerModelProxy::Instance().PlayerModel().CurCup();
  } else if (ai) {
    headId = ai->HeadId;
    flag = ai->FlagLocalPath;
    name = ai->Name;
    cups_ = ai->CupNum;
  } else {
    // With neither source the card is still drawn, with head 0, an empty name and 0 cups.
    cups_ = 0;
  }
  if (head) {
    if (const auto image = head->gameObject().GetComponent<engine::Image>())
      image->SetSprite(ResourceConstPath::GetPlayerHeadImgPath(headId));
  }
  if (const auto image = Part("PVPRoot/FlagImg")) {
    if (const auto flagImage = image->gameObject().GetComponent<engine::Image>())
      flagImage->SetSprite("Flag/" + flag);
  }
  if (const auto label = Part("PVPRoot/NameBgImg/PlayerNameText")) {
    if (const auto text = label->gameObject().GetComponent<engine::Text>()) {
      text->text = ShortName(name);
      text->color = isPlayer ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
    }
  }
  if (const auto label = Part("PVPRoot/TxtLostCup")) {
    if (const auto text = label->gameObject().GetComponent<engine::Text>())
      text->text = std::to_string(cups_);
  }
  Show("ImgPlayer", isPlayer);
}

void PVPInfoItem::LoadOption(bool isComplete, float lowerRandomTime, float upRandomTime,
                             std::function<void()> action) {
  // Stored before either branch, because PopIn calls it straight away when the card has no head
  // node.
  action_ = std::move(action);
  if (isComplete || IsPlayer) {
    Show("PVPRoot", true);
    PopIn();
    return;
  }
  Show("FlowLightEffect", true);
  Show("PVPRoot", true);
  // Has to be set before WaitThenPopIn starts, which takes its delay from this field. Equal bounds
  // give an exact wait.
  matchingTime = engine::Random::Range(lowerRandomTime, upRandomTime);
  StartSequence("PVPInfoItem", WaitThenPopIn());
  StartSequence("PVPInfoItemMatching", Matching());
}

// While the card waits its ring turns once a second and its text counts dots.
engine::Sequence PVPInfoItem::Matching() {
  const auto ring = Part("LoadingShow/LoadingImg");
  const auto label = Part("LoadingShow/MatchingText");
  const engine::Ref<engine::Text> text =
      label ? label->gameObject().GetComponent<engine::Text>() : engine::Ref<engine::Text>();
  float elapsed = 0.0f;
  while (!mLoadComplete) {
    // One more dot each quarter second, from none to three: at 0.6 s the quotient is 2, giving two
    // dots, and at 1.0 s it is 4, which wraps to none.
    if (text)
      text->text =
          std::string("matching") + std::string(static_cast<std::size_t>(elapsed / 0.25f) % 4, '.');
    if (ring) ring->SetLocalEulerAngles({0.0f, 0.0f, -360.0f * elapsed});
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

engine::Sequence PVPInfoItem::WaitThenPopIn() {
  co_await engine::WaitSeconds(matchingTime);
  PopIn();
}

void PVPInfoItem::PopIn() {
  Show("FlowLightEffect", false);
  const auto head = Part("PVPRoot/ImgPlayerHead");
  // The tween may finish after the card is gone, so the callback holds a Ref and tests it.
  const engine::Ref<PVPInfoItem> self(*this);
  const auto arrived = [self] {
    if (!self) return;
    self->Show("LoadingShow", false);
    // The panel counts this card before action_ runs, so for the last card the closing is set up
    // before its cups are added.
    self->SetLoadComplete(true);
    if (self->action_) self->action_();
  };
  if (!head) {
    arrived();
    return;
  }
  engine::Tweens::Scale(*head, 1.0f, 0.3f)->SetId("PVPInfoItem").OnComplete(arrived);
}

void PVPInfoItem::SetLoadComplete(bool value) {
  mLoadComplete = value;
  // Each call with true adds one to the panel's count, so a reveal must make it exactly once;
  // false leaves the count alone.
  if (value && panel) panel->SetLoadCompleteNum(panel->LoadCompleteNum() + 1);
}

}  // namespace QM01
