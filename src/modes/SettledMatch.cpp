/*
 * Holds a single entry shared by the whole program, the match settled last. Remember replaces it
 * and Find hands it back only for the same live record.
 */
#include "modes/SettledMatch.h"

#include <utility>

#include "engine/core/StaticState.h"

namespace QM01 {

namespace {

std::shared_ptr<SettledMatch>& Last() {
  static std::shared_ptr<SettledMatch> last;
  static const bool registered = [] {
    // Registered once, on first use; the hook drops the entry when static state is reset.
    engine::StaticState::Register([] { last = nullptr; });
    return true;
  }();
  (void)registered;
  return last;
}

}  // namespace

std::shared_ptr<SettledMatch> SettledMatch::Find(const std::shared_ptr<const void>& record) {
  const std::shared_ptr<SettledMatch>& last = Last();
  // An expired record never matches, even when a new one lives at its old address.
  if (!record || !last || last->record.lock() != record) return nullptr;
  return last;
}

std::shared_ptr<SettledMatch> SettledMatch::Remember(const std::shared_ptr<const void>& record,
                                                     Page page) {
  auto entry = std::make_shared<SettledMatch>();
  // Held weakly, so the entry does not keep the record alive.
  entry->record = record;
  entry->page = std::move(page);
  Last() = entry;
  return entry;
}

}  // namespace QM01
