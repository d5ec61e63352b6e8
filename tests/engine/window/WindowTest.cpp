/*
 * Pushes hand-made SDL events at a real window and checks what the engine makes of them.
 * PumpEvents takes the events off SDL's queue, and typing reaches the active input field at that
 * point. Touches need two more steps, FeedInput and then a frame, before Input reports them.
 */
#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/InputField.h"

namespace {

class WindowTest : public WindowFixture {
 protected:
  // Void, because a fatal gtest assertion returns from the function it stands in; SDL_PushEvent
  // gives 1 only when the event was queued.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
};

TEST_F(WindowTest, ScreenTakesTheDrawableSize) {
  EXPECT_EQ(engine::Screen::width(), kWidth);
  EXPECT_EQ(engine::Screen::height(), kHeight);
}

TEST_F(WindowTest, QueuedEventsBecomeTheNextFramesTouches) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 20;
  Push(down);
  ASSERT_TRUE(window->PumpEvents());
  window->FeedInput();
  Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  // SDL counts y down from the top and Input counts it up from the bottom, so 20 becomes 720 - 20
  // = 700.
  EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(100, kHeight - 20));
}

TEST_F(WindowTest, TypedTextAndBackspaceReachTheFieldBeingEdited) {
  auto object = engine::SceneObject::Create("Name");
  object->AddComponent<engine::RectTransform>();
  engine::InputField& field = *object->AddComponent<engine::InputField>();
  field.ActivateInputField();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text ends in one two-byte UTF-8 character, so a single backspace must take off both bytes
  // to leave ab.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ab\xC3\xA9");
  Push(text);
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_BACKSPACE;
  Push(back);
  window->PumpEvents();
  EXPECT_EQ(field.text(), "ab");
}

TEST_F(WindowTest, KeysTypedIntoAFieldDoNotMoveTheStick) {
  auto object = engine::SceneObject::Create("Name");
  object->AddComponent<engine::RectTransform>();
  engine::InputField& field = *object->AddComponent<engine::InputField>();
  SDL_Event w{};
  w.type = SDL_KEYDOWN;
  w.key.keysym.sym = SDLK_w;
  SDL_Event up = w;
  up.type = SDL_KEYUP;
  // The shared window may hold fingers from earlier tests; count those on top.
  int before = 0;
  const auto touchesAfter = [&](SDL_Event event) {
    Push(event);
    window->PumpEvents();
    window->FeedInput();
    Step();
    return engine::Input::touchCount() - before;
  };
  before = touchesAfter(up);
  field.ActivateInputField();
  EXPECT_EQ(touchesAfter(w), 0);
  EXPECT_EQ(touchesAfter(up), 0);
  field.DeactivateInputField();
  EXPECT_EQ(touchesAfter(w), 1) << "without a field the key is a move again";
  field.ActivateInputField();
  // The key went down before the field took over, so its release must still get through; the count
  // is read a frame later, after a second key-up.
  touchesAfter(up);
  EXPECT_EQ(touchesAfter(up), 0) << "letting go while typing still releases the stick";
}

TEST_F(WindowTest, ReturnEndsTheEdit) {
  auto object = engine::SceneObject::Create("Name");
  object->AddComponent<engine::RectTransform>();
  engine::InputField& field = *object->AddComponent<engine::InputField>();
  // The dash tells a listener that never ran apart from one called with empty text.
  std::string ended = "-";
  field.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  field.ActivateInputField();
  field.AppendInput("Bo");
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.keysym.sym = SDLK_RETURN;
  Push(enter);
  window->PumpEvents();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, "Bo");
}

}  // namespace
