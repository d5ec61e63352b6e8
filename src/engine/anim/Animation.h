#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

// Legacy clip player: named clips, one state per clip, advanced once a frame on scaled time
// while enabled and active, and sampled onto the object's transforms.
class Animation : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;                // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;  // named by their file names
  bool playAutomatically = true;                      // plays the default clip when enabled

  static void Describe(Fields& f);

  // Plays the default clip; false when there is none.
  bool Play();
  // Rewinds the named clip and plays it alone; false when no clip has that name.
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Writes the current time of every playing state onto the transforms now.
  void Sample();

  void AddClip(std::shared_ptr<AnimationClip> newClip, std::string name);
  int GetClipCount() const;
  // nullptr when no clip has that name; states live as long as the component.
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }
  std::deque<AnimationState>& states();

  // One step of `deltaTime` scaled seconds; called by the frame loop.
  void Advance(float deltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  AnimationState* Find(std::string_view name) const;
  // The states, with one added for every clip of the fields that has none yet.
  std::deque<AnimationState>& Built() const;

  mutable std::deque<AnimationState> states_;
};

}  // namespace engine
