#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "menu/SoundKit.h"

namespace QM01 {

// The interface's sounds and music: every button click and every music change of the menu, the
// HUD and the mode screens goes through here, so menu and matches share one music source.
class AudioControl : public engine::Component {
 public:
  bool IsInit = false;

  static void Describe(engine::Fields&) {}

  // Made on first access when none exists.
  static engine::Ref<AudioControl> Instance();

  static void PlayRSSound(const std::string& soundName);
  static void PlayRSVoice(const std::string& voiceName);
  static void PlayRSMusic(const std::string& musicName);
  static void StopRSMucic();

  void Init();
  // The settings panel calls it after each change of the music or sound volume.
  void UpdateAudioSetting();

  void Start() override;

 private:
  // Sounds and voices play through the kit beside this component.
  SoundKit& Kit();
};

}  // namespace QM01
