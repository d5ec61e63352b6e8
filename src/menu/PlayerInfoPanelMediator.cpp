/*
 * Loads the saved name, head and flag into page data that the panel then edits, and decides which
 * typed names may go there. A reload writes into the same object instead of making a new one, so
 * whoever shares the pointer sees the new values. Name checks work on views of the typed text, and
 * only an accepted name is copied.
 */
#include "menu/PlayerInfoPanelMediator.h"

#include <algorithm>

#include "menu/PlayerInfoPanel.h"
#include "profile/GameDataConst.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The first `limit` code points of UTF-8 text.
std::string_view FirstCodePoints(std::string_view text, int limit) {
  std::size_t end = 0;
  for (int count = 0; end < text.size() && count < limit; ++count) {
    // Takes a lead byte and then its continuation bytes, so no character is split: with limit 2,
    // "aéb" ends at byte 3, after the two-byte é.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

bool IsOpponentName(std::string_view name) {
  for (const PVPContryModel& country : PVPCountryProxy::Instance().CourtryList)
    if (std::find(country.Name.begin(), country.Name.end(), name) != country.Name.end())
      return true;
  return false;
}

}  // namespace

PlayerInfoPanelMediator::PlayerInfoPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {
  InitPageData();
}

engine::Ref<PlayerInfoPanel> PlayerInfoPanelMediator::PlayerInfoPanel() const {
  return engine::RefCast<QM01::PlayerInfoPanel>(m_viewComponent);
}

void PlayerInfoPanelMediator::InitPageData() {
  ReflashPageData();
  // The counts are set apart from the reload because the lists read them just once, when they
  // build their items.
  PageData->HeadTotalCnt = GameDataConst::HeadImgCnt;
  PageData->FlagTotalCnt = PVPCountryProxy::Instance().GetCountryCount();
}

void PlayerInfoPanelMediator::ReflashPageData() {
  const PlayerModel& model = PlayerModelProxy::Instance().PlayerModel();
  PageData->PlayerName = model.CurName();
  PageData->HeadId = model.CurHeadId();
  PageData->FlagId = model.CurCountryId();
}

std::string PlayerInfoPanelMediator::GetFlagNameByFlagId(int flagId) const {
  const PVPCountryProxy& countries = PVPCountryProxy::Instance();
  if (flagId < 0 || flagId >= countries.GetCountryCount()) return {};
  return countries.GetFlagByCountryId(flagId);
}

std::optional<std::string> PlayerInfoPanelMediator::AcceptableName(std::string_view typed) {
  // The cut can end on a space, hence the second trim: fifteen letters, a space and more text, cut
  // to 16, leave the fifteen letters.
  const std::string_view name = Trimmed(FirstCodePoints(Trimmed(typed), kMaxNameLength));
  if (name.empty() || IsOpponentName(name)) return std::nullopt;
  return std::string(name);
}

}  // namespace QM01
