/*
 * Holds the joystick notifications shared by all sticks and calls their listeners in the order
 * they were added. The owner pointer serves as a key and is not dereferenced.
 */
#include "player/cmd/JoyStickBase.h"

#include <algorithm>

#include "engine/core/StaticState.h"

JoyStickBase::Notification JoyStickBase::OnBeginDragDel;
JoyStickBase::Notification JoyStickBase::OnDragDel;
JoyStickBase::Notification JoyStickBase::OnEndDragDel;

namespace {

const bool kNotificationsReset = (engine::StaticState::Register([] {
                                    JoyStickBase::OnBeginDragDel = {};
                                    JoyStickBase::OnDragDel = {};
                                    JoyStickBase::OnEndDragDel = {};
                                  }),
                                  true);

}  // namespace

void JoyStickBase::Notification::Add(const void* owner, Listener listener) {
  listeners_.push_back(Entry{owner, std::move(listener)});
}

void JoyStickBase::Notification::Remove(const void* owner) {
  // Removes all entries of that owner at once; an owner with none is no error.
  std::erase_if(listeners_, [owner](const Entry& e) { return e.owner == owner; });
}

void JoyStickBase::Notification::Raise(float horizontal, float verticle) const {
  // A copy, so a listener may take itself off while being called.
  const std::vector<Entry> listeners = listeners_;
  // Since the copy is walked, a listener removed during this round by an earlier one is still
  // called once more.
  for (const Entry& e : listeners) e.listener(horizontal, verticle);
}
