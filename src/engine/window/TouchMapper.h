#pragma once
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/InputFrame.h"
#include "engine/window/TouchLayout.h"

namespace engine {

// Turns the window's SDL events into the touches the game expects: real fingers keep ids of
// their own, the mouse is finger 0 while its left button is held, WASD hold a finger on the
// move stick and the right button drags a finger on the look area. Events arrive one at a time;
// TakeFrame gives the frame they add up to. A finger that goes down and up between two frames
// still shows Began in one frame and Ended in the next.
class TouchMapper {
 public:
  static constexpr int kMouseFinger = 0;

  TouchMapper(int screenWidth, int screenHeight, TouchLayout layout = {});

  void SetScreenSize(int width, int height);
  void Handle(const SDL_Event& event);
  InputFrame TakeFrame();
  // Every finger down ends as Canceled in the next frame (the window lost focus); held keys
  // and buttons are let go.
  void CancelAll();

 private:
  enum class Source { Mouse, Finger, MoveKeys, Look };
  struct Finger {
    int id = 0;
    Source source = Source::Mouse;
    std::int64_t sdlId = 0;
    Vector2 start;     // where it went down: its Began position
    Vector2 position;  // where it is now
    Vector2 reported;  // where the latest frame showed it
    bool began = false;
    bool released = false;
    bool canceled = false;
  };

  Finger* Find(Source source, std::int64_t sdlId = 0);
  Finger& Press(Source source, Vector2 position, std::int64_t sdlId = 0);
  void Release(Source source, std::int64_t sdlId = 0);
  int FreeId() const;
  Vector2 FromWindow(float x, float y) const;
  Vector2 ScreenPoint(Vector2 fraction) const;
  void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down);
  void HandleMouseMotion(const SDL_MouseMotionEvent& e);
  void HandleFinger(const SDL_TouchFingerEvent& e);
  void HandleKey(const SDL_KeyboardEvent& e, bool down);
  void UpdateMoveStick();
  static Touch Report(Finger& finger);

  int width_;
  int height_;
  TouchLayout layout_;
  std::vector<Finger> fingers_;
  Vector3 mousePosition_;
  Vector2 mouseDelta_;
  std::set<int> mouseButtons_;
  std::set<std::string, std::less<>> keys_;
};

}  // namespace engine
