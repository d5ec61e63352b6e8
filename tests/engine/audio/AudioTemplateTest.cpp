/*
 * Builds an object from a JSON template and checks that its audio components arrive configured,
 * with the clip resolved by name. Settings are read back from the start recorded by a silent
 * backend, so the test covers the path from template field to voice.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "ContentDir.h"

namespace {

class AudioTemplate : public EngineTest {};

TEST_F(AudioTemplate, ATemplatedSourceWithPlayOnAwakeStartsItsClipWhenCreated) {
  std::ofstream(tempDir() / "Blast.json") << R"({"name": "Blast", "components": [
      {"type": "AudioListener"},
      {"type": "AudioSource", "clip": "Test/Beep", "volume": 0.8, "pitch": 1.5, "loop": true,
       "spatialBlend": 1, "minDistance": 3, "maxDistance": 500},
      {"type": "AudioSource", "clip": "Test/Beep", "playOnAwake": false}]})";
  auto backend = std::make_shared<engine::SilentAudioBackend>();
  // Installed before the object is created, because playOnAwake starts the clip during
  // Instantiate.
  engine::AudioBackend::Install(backend);
  std::filesystem::create_directories(tempDir() / "Test");
  // The resource root is about to move to the temp directory, so the clip must be there too for
  // "Test/Beep" to resolve.
  std::filesystem::copy_file(FPS_CONTENT_DIR "/Resources/Test/Beep.wav",
                             tempDir() / "Test" / "Beep.wav");
  engine::ResourceFolder::SetRoot(tempDir());

  auto blast = engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("Blast"));
  const auto sources = blast->GetComponents<engine::AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0]->clip->name(), "Beep");
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_FALSE(sources[1]->isPlaying());
  // Only the first source starts; the second has the same clip but turns playOnAwake off.
  ASSERT_EQ(backend->plays().size(), 1u);
  const engine::VoiceSettings& played = backend->plays()[0].settings;
  EXPECT_FLOAT_EQ(played.volume, 0.8f);
  EXPECT_FLOAT_EQ(played.pitch, 1.5f);
  EXPECT_TRUE(played.loop);
  EXPECT_FLOAT_EQ(played.spatialBlend, 1);
  EXPECT_FLOAT_EQ(played.minDistance, 3);
  EXPECT_TRUE(blast->GetComponent<engine::AudioListener>());
}

}  // namespace
