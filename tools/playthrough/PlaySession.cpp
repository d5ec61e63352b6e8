/*
 * Plays one script section against a running game: Run hands the steps in order to Do, which turns
 * them into touches, SDL events, waits and checks. Game time passes only through Frame, which also
 * watches the "never" targets and tells the match player when the menu scene comes up. Widgets are
 * found by name through Target and FindPath at the moment of use, since panels come and go between
 * frames. A step that cannot be done leaves through Fail, which throws and so ends the section.
 */
#include "PlaySession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include <SDL2/SDL_events.h>

#include "SavedKey.h"
#include "app/boot/GameBoot.h"
#include "engine/core/Clock.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayer.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WindowSettings.h"
#include "menu/MenuPanel.h"
#include "services/AdNetworkSettings.h"

namespace {

// Panels open within seconds; a match start waits for its matchmaking and its scene load.
constexpr int kDefaultWaitFrames = 1800;
constexpr int kMatchStartFrames = 3600;
constexpr int kMatchDrawEvery = 6;
// Together these give a pop-up up to 10 taps with up to 90 frames after each, so 900 frames of
// waiting besides the 20 that the touches take.
constexpr int kDismissTaps = 10;
constexpr int kDismissWaitFrames = 90;

// Every second pixel of every second row, averaged: a gallery picture at half size.
engine::Screenshot HalfSize(const engine::Screenshot& full) {
  // An odd last column or row is dropped: 5 by 4 pixels become 2 by 2. The halved sizes also keep
  // 2 * y + dy and 2 * x + dx inside the full picture.
  engine::Screenshot half;
  half.width = full.width / 2;
  half.height = full.height / 2;
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum +=
                full.rgba[(static_cast<std::size_t>(2 * y + dy) * full.width + 2 * x + dx) * 4 + c];
        // The sum is at most 4 * 255 = 1020, so the quotient fits a byte. It rounds down: 10, 11,
        // 11, 11 give 43 / 4 = 10.
        half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + c] =
            static_cast<std::uint8_t>(sum / 4);
      }
  return half;
}

// The widget at `path` below `root`. A segment names a child, a shown one before a hidden one;
// "Name[i]" is the i-th shown child of that name (from 0), for the copies a list makes of one
// item.
engine::Ref<engine::Transform> FindPath(engine::Transform& root, const std::string& path) {
  // Each round replaces `at` with a child, and a missing child makes it null, which ends the loop.
  // For "A/B" the segments start at 0 and 2; after the last one `begin` is past the size. An empty
  // path is still one segment, with an empty name.
  engine::Ref<engine::Transform> at(root);
  std::size_t begin = 0;
  while (at && begin <= path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    std::string name = path.substr(begin, end - begin);
    std::optional<int> index;
    // For "Item[2]" the bracket is at 4 and the size is 7, so substr(5, 1) reads "2" and the name
    // is cut to "Item". Text in the brackets that is no whole number finds nothing.
    if (const std::size_t open = name.find('['); open != std::string::npos && name.back() == ']') {
      index = engine::TextFormat::ParseWhole<int>(name.substr(open + 1, name.size() - open - 2));
      if (!index) return {};
      name.resize(open);
    }
    engine::Ref<engine::Transform> hidden;
    engine::Ref<engine::Transform> next;
    int shown = 0;
    for (int i = 0; i < at->childCount() && !next; ++i) {
      const engine::Ref<engine::Transform> child = at->GetChild(i);
      if (child->gameObject().name != name) continue;
      // Hidden children do not advance the count, so an index refers to what the player sees. The
      // first hidden match is only remembered, as a shown one may still follow.
      if (!child->gameObject().activeInHierarchy()) {
        if (!hidden) hidden = child;
      } else if (shown++ == index.value_or(0)) {
        next = child;
      }
    }
    // A name without an index may fall back to the hidden child, which lets Centre say "is hidden"
    // rather than "has no widget". With an index there is no fallback.
    at = next ? next : index ? engine::Ref<engine::Transform>() : hidden;
    begin = end + 1;
  }
  return at;
}

// A frame of one colour throughout is a screen that drew nothing.
bool OneColour(const engine::Screenshot& shot) {
  // Red, green and blue are compared with those of the first pixel; alpha is left out, so a
  // difference in alpha alone does not count as drawing.
  for (std::size_t i = 4; i + 3 < shot.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      if (shot.rgba[i + c] != shot.rgba[c]) return false;
  return true;
}

}  // namespace

// The clock starts ahead by the days of the earlier sections, because a new session has a new
// clock. `options` is moved from here, so the body reads options_.
PlaySession::PlaySession(const PlayScript& script, std::size_t section, SessionOptions options)
    : script_(script),
      section_(section),
      options_(std::move(options)),
      clock_(std::make_shared<ShiftedClock>(script.DaysBefore(section))) {
  // The clock and the store are installed before the first scene loads, so the game's start
  // already sees the shifted date and this save.
  engine::Clock::Install(clock_);
  GameBoot::InstallStore(options_.save);
  engine::WindowSettings settings;
  settings.hidden = true;
  window_ = std::make_unique<engine::GameWindow>(settings);
  GameBoot::LoadFirstScene(std::nullopt);
}

// The game's objects go while the window still exists; the window is closed after them.
PlaySession::~PlaySession() {
  GameBoot::DestroyAllObjects();
  window_.reset();
}

// at() throws std::out_of_range when the script has no such section.
void PlaySession::Run() {
  for (const PlayStep& step : script_.sections().at(section_)) Do(step);
}

// The order matters: window events are pumped before the game steps, so a step sees them, and the
// capture is taken between the step and Present. The result is false only when a shot was asked
// for and came out in one colour.
bool PlaySession::Frame(const std::optional<std::filesystem::path>& shot) {
  window_->window().PumpEvents();
  engine::Runtime::Step();
  bool drawn = true;
  if (shot) {
    const engine::Screenshot full =
        engine::Screenshot::Capture(window_->window().width(), window_->window().height());
    HalfSize(full).WritePng(*shot);
    drawn = !OneColour(full);
  }
  window_->window().Present();
  // Checked after each frame, so a forbidden target is caught in the middle of a wait too. The
  // message carries the line of the "never" step, not of the step being played.
  for (const auto& [name, step] : never_)
    if (Target(name)) Fail(*step, name + " opened");
  // Each return to the menu listens afresh for the next match.
  const std::string& scene = engine::SceneManager::GetActiveScene().name;
  // lastScene_ starts empty, so the first frame counts as a change and a start straight in the
  // menu listens as well.
  if (scene != lastScene_) {
    lastScene_ = scene;
    if (scene == "UIScene") match_.Listen();
  }
  return drawn;
}

// One finger, id 0, for one frame. A gesture is a row of these calls, so its length in frames is
// the number of calls.
void PlaySession::Touch(engine::TouchPhase phase, engine::Vector2 at, engine::Vector2 delta) {
  engine::Input::Feed({{engine::Touch{0, phase, at, delta}}, {}, {}, {}, {}});
  Frame();
}

void PlaySession::Fail(const PlayStep& step, const std::string& message) const {
  throw PlayError(script_.Where(step) + step.verb + ": " + message);
}

// A panel that exists but is not shown does not count by itself; the name is then looked up among
// the scene's objects. An empty reference means "not open" to the callers.
engine::Ref<engine::Transform> PlaySession::Target(const std::string& name) const {
  if (const auto panel = engine::PanelManager::Get(name); panel && panel->isShown())
    return engine::Ref<engine::Transform>(panel->transform());
  if (const auto object = engine::SceneObject::Find(name))
    return engine::Ref<engine::Transform>(object->transform());
  return {};
}

// The point to touch for a step whose first two words are a target and a path. The chain of checks
// gives each way of missing the widget its own message.
engine::Vector2 PlaySession::Centre(const PlayStep& step) const {
  const std::string& target = step.args.at(0);
  const std::string& path = step.args.at(1);
  const engine::Ref<engine::Transform> root = Target(target);
  if (!root) Fail(step, target + " is not open");
  const engine::Ref<engine::Transform> widget = FindPath(*root, path);
  if (!widget) Fail(step, target + " has no widget " + path);
  if (!widget->gameObject().activeInHierarchy()) Fail(step, target + "/" + path + " is hidden");
  const auto rect = widget->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) Fail(step, target + "/" + path + " is not a widget");
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260) give
  // (200, 230).
  return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

// `capArg` is the index of the optional word that holds the frame cap: with 1, the words "Shop 60"
// wait at most 60 frames.
void PlaySession::WaitUntil(const PlayStep& step, const std::function<bool()>& done,
                            const std::string& what, std::size_t capArg) {
  int cap = kDefaultWaitFrames;
  if (step.args.size() > capArg) {
    const auto frames = engine::TextFormat::ParseWhole<int>(step.args[capArg]);
    if (!frames || *frames < 1) Fail(step, "the frame cap must be a whole number above 0");
    cap = *frames;
  }
  // The condition is tested before each frame, so one that already holds costs no frame. The test
  // after the loop sees the result of the last frame.
  for (int frame = 0; frame < cap; ++frame) {
    if (done()) return;
    Frame();
  }
  if (!done()) Fail(step, what + " within " + std::to_string(cap) + " frames");
}

// A part of a frame is dropped when counting frames (2.5 gives 2) but rounded up for seconds, so
// the wait is not shorter than asked: 0.05 seconds at a frame time of 0.02 is 2.5, so 3 frames.
void PlaySession::Wait(const PlayStep& step) {
  const auto amount = engine::TextFormat::ParseWhole<float>(step.args[0]);
  const std::string& unit = step.args[1];
  if (!amount || *amount < 0.0f) Fail(step, "needs a number from 0 up, got " + step.args[0]);
  int frames = 0;
  if (unit == "frames") {
    frames = static_cast<int>(*amount);
  } else if (unit == "seconds") {
    frames = static_cast<int>(std::ceil(*amount / engine::Runtime::frameTime()));
  } else {
    Fail(step, "counts frames or seconds, not " + unit);
  }
  for (int i = 0; i < frames; ++i) Frame();
}

// Named after the save, so a value kept in one section can be checked in a later one played on the
// same save.
std::filesystem::path PlaySession::KeptFile() const { return options_.save.string() + ".kept"; }

// A malformed comparison fails the step at once instead of letting the wait run to its cap. Fail
// does not return, so no value is needed after the catch.
bool PlaySession::Holds(const PlayStep& step) const {
  try {
    const SavedKey key(step.args[0]);
    return key.Compare(step.args[1], step.args[2]);
  } catch (const std::invalid_argument& e) {
    Fail(step, e.what());
  }
}

void PlaySession::Check(const PlayStep& step) const {
  const SavedKey key(step.args[0]);
  const std::optional<std::string> value = key.Text();
  const std::string seen = value ? "\"" + *value + "\"" : "absent";
  // Two words ask only whether the key exists; three compare its value.
  if (step.args.size() == 2) {
    const std::string& state = step.args[1];
    if (state != "absent" && state != "present")
      Fail(step, "a key is absent or present, not " + state);
    if ((state == "present") != value.has_value())
      Fail(step, step.args[0] + " is " + (value ? "present" : "absent"));
    return;
  }
  const std::string& op = step.args[1];
  // The word "kept" stands for the value stored by an earlier "keep" step, so it cannot be
  // compared as plain text.
  std::string expected = step.args[2];
  if (expected == "kept") {
    // Two levels of optional: the outer one is empty when the key was not kept, the inner one when
    // it was kept while absent.
    const auto kept = key.Kept(KeptFile());
    if (!kept) Fail(step, "no value of " + step.args[0] + " was kept");
    if (!*kept) {
      // Kept while absent: the key is compared with its absence.
      if (op != "=" && op != "!=") Fail(step, step.args[0] + " was absent when it was kept");
      // "=" fails when the key now has a value, and "!=" fails when it still has none; both cases
      // make the two sides equal.
      if ((op == "=") == value.has_value())
        Fail(step, step.args[0] + " is " + seen + ", expected " + op + " absent, as kept");
      return;
    }
    expected = **kept;
  }
  try {
    if (!key.Compare(op, expected))
      Fail(step, step.args[0] + " is " + seen + ", expected " + op + " \"" + expected + "\"");
  } catch (const std::invalid_argument& e) {
    Fail(step, e.what());
  }
}

void PlaySession::Screenshot(const PlayStep& step) {
  // Without a folder for shots the step still runs one frame, so the script takes the same number
  // of frames either way.
  if (!options_.shots) {
    Frame();
    return;
  }
  std::filesystem::create_directories(*options_.shots);
  const std::filesystem::path file = *options_.shots / (step.args[0] + ".png");
  // Frame writes the picture before it judges it, so a failed shot can be looked at under the name
  // in the message.
  if (!Frame(file))
    Fail(step, "the frame is all one colour: nothing was drawn (" + file.string() + ")");
}

// "nofill" gives no ad at all, while "fail" fills the request but does not display the ad, so the
// two reach different paths in the game.
void PlaySession::Ads(const PlayStep& step) {
  const std::string& answer = step.args[0];
  services::AdUnitBehaviour behaviour;
  behaviour.latencySeconds = 0.5f;
  behaviour.showSeconds = 2.0f;
  if (answer == "fill") {
    behaviour.fillRate = 1.0f;
  } else if (answer == "nofill") {
    behaviour.fillRate = 0.0f;
    behaviour.failures = {"No Fill"};
  } else if (answer == "fail") {
    behaviour.fillRate = 1.0f;
    behaviour.displays = false;
  } else {
    Fail(step, "answers fill, nofill or fail, not " + answer);
  }
  // Changes are made on a copy and then installed. The fallback and the listed units get the same
  // behaviour, so the answer does not depend on which unit is asked for.
  services::AdNetworkSettings settings = services::AdNetworkSettings::Current();
  settings.fallback = behaviour;
  for (auto& [unit, unitBehaviour] : settings.units) unitBehaviour = behaviour;
  services::AdNetworkSettings::Install(std::move(settings));
}

void PlaySession::Dump(const PlayStep& step) const {
  const engine::Ref<engine::Transform> root = Target(step.args[0]);
  if (!root) Fail(step, step.args[0] + " is not open");
  std::printf("%s%s:\n", script_.Where(step).c_str(), step.args[0].c_str());
  // A std::function because the lambda calls itself, through the reference it captures. A hidden
  // child is skipped with all that is below it. The target's own name is left out, so the printed
  // paths can be used as a step's path; shown siblings of one name print alike, without an index.
  const std::function<void(const engine::Transform&, const std::string&)> list =
      [&](const engine::Transform& at, const std::string& path) {
        for (int i = 0; i < at.childCount(); ++i) {
          const engine::Ref<engine::Transform> child = at.GetChild(i);
          if (!child->gameObject().activeInHierarchy()) continue;
          const std::string below = path + (path.empty() ? "" : "/") + child->gameObject().name;
          std::printf("  %s\n", below.c_str());
          list(*child, below);
        }
      };
  list(*root, "");
}

void PlaySession::Type(const PlayStep& step) {
  // The window takes typed text as SDL's text events, a few bytes each, cut between characters.
  const std::string& text = step.args[0];
  std::size_t at = 0;
  while (at < text.size()) {
    // One byte of SDL's text array is left for the ending zero, which the zeroed event provides.
    // With the array's 32 bytes, 40 plain letters go as 31 and 9.
    std::size_t end = std::min(text.size(), at + sizeof(SDL_TextInputEvent::text) - 1);
    // UTF-8 bytes of the form 10xxxxxx continue a character, so the cut moves back to where that
    // character starts. A three-byte character starting at byte 30 would be split at 31; the cut
    // moves to 30 and the character goes whole into the next event.
    while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      --end;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    text.copy(event.text.text, end - at, at);
    if (SDL_PushEvent(&event) < 0) Fail(step, std::string("SDL took no event: ") + SDL_GetError());
    at = end;
  }
  // The events are queued first and taken together by this one frame.
  Frame();
}

void PlaySession::Key(const PlayStep& step) {
  const std::string& name = step.args[0];
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  if (name == "backspace") {
    event.key.keysym.sym = SDLK_BACKSPACE;
  } else if (name == "return") {
    event.key.keysym.sym = SDLK_RETURN;
  } else {
    Fail(step, "presses backspace or return, not " + name);
  }
  if (SDL_PushEvent(&event) < 0) Fail(step, std::string("SDL took no event: ") + SDL_GetError());
  // Press and release get a frame each, so the game sees the key down before it comes up.
  Frame();
  event.type = SDL_KEYUP;
  SDL_PushEvent(&event);
  Frame();
}

void PlaySession::Open(const PlayStep& step) {
  const std::string& name = step.args[0];
  int layer = engine::UILayer::Common;
  if (step.args.size() > 1) {
    if (step.args[1] == "popup") {
      layer = engine::UILayer::PopUp;
    } else if (step.args[1] != "common") {
      Fail(step, "opens on the common or the popup layer, not " + step.args[1]);
    }
  }
  if (!engine::PanelManager::HasTemplate(name)) Fail(step, "no panel is named " + name);
  // The menu shows one page under its bar: a full screen takes the place of the page shown, as
  // the bar's page openers do it; a pop-up opens over it, unless it makes itself the page, as the
  // mode tab host does.
  engine::Ref<engine::UIPanel>& page = QM01::MenuPanel::CurMenuUIPanel();
  const engine::Ref<engine::UIPanel> under = page && page->isShown() ? page : nullptr;
  if (under && layer == engine::UILayer::Common) engine::PanelManager::Hide(*under);
  const engine::Ref<engine::UIPanel> opened = engine::PanelManager::OpenPanel(name, layer);
  if (!opened) Fail(step, name + " did not open");
  if (layer == engine::UILayer::Common) {
    // A screen that is no page of the bar stands in the page's place, so the bar's tabs lead
    // back from it as from any page.
    if (under) page = opened;
  } else if (under && page == opened && under != opened) {
    engine::PanelManager::Hide(*under);
  }
  // Done after the page is settled, so the bar refreshes from the final state.
  if (const auto bar = engine::PanelManager::Get<QM01::MenuPanel>(); bar && bar->isShown())
    bar->RefreshPanel();
  Frame();
}

// Parse has checked the verb and the count of words, so the args can be indexed here; what the
// words mean is checked by the branches. "restart" does not arrive, as Parse uses it up.
void PlaySession::Do(const PlayStep& step) {
  const std::string& verb = step.verb;
  if (verb == "tap") {
    // The centre is taken once, so the finger comes up where it went down even if the widget moves
    // in between.
    const engine::Vector2 at = Centre(step);
    Touch(engine::TouchPhase::Began, at, {});
    Touch(engine::TouchPhase::Ended, at, {});
  } else if (verb == "dismiss") {
    // A pop-up that shows only on some runs, such as a prize of the draw's luck. A button that
    // does not take taps yet (its pop-up still opening) gets another, as a player would tap again.
    for (int tap = 0; tap < kDismissTaps && Target(step.args[0]); ++tap) {
      const engine::Vector2 at = Centre(step);
      Touch(engine::TouchPhase::Began, at, {});
      Touch(engine::TouchPhase::Ended, at, {});
      for (int frame = 0; frame < kDismissWaitFrames && Target(step.args[0]); ++frame) Frame();
    }
    if (Target(step.args[0])) Fail(step, step.args[0] + " did not close");
  } else if (verb == "hold") {
    const engine::Vector2 at = Centre(step);
    const auto seconds = engine::TextFormat::ParseWhole<float>(step.args[2]);
    if (!seconds || *seconds < 0.0f) Fail(step, "holds for a number of seconds from 0 up");
    const int frames = static_cast<int>(std::ceil(*seconds / engine::Runtime::frameTime()));
    Touch(engine::TouchPhase::Began, at, {});
    // Each touch runs one frame, so the finger rests for `frames` frames between the press and the
    // release.
    for (int i = 0; i < frames; ++i) Touch(engine::TouchPhase::Stationary, at, {});
    Touch(engine::TouchPhase::Ended, at, {});
  } else if (verb == "drag") {
    engine::Vector2 at = Centre(step);
    const auto dx = engine::TextFormat::ParseWhole<float>(step.args[2]);
    const auto dy = engine::TextFormat::ParseWhole<float>(step.args[3]);
    // Without a fifth word the way is split into 5 moves: 100 pixels across become 5 moves of 20.
    const auto steps = step.args.size() > 4 ? engine::TextFormat::ParseWhole<int>(step.args[4])
                                            : std::optional<int>(5);
    if (!dx || !dy) Fail(step, "drags by two numbers of pixels");
    if (!steps || *steps < 1) Fail(step, "drags in a whole number of steps above 0");
    const engine::Vector2 by{*dx / static_cast<float>(*steps), *dy / static_cast<float>(*steps)};
    Touch(engine::TouchPhase::Began, at, {});
    for (int i = 0; i < *steps; ++i) {
      at = at + by;
      Touch(engine::TouchPhase::Moved, at, by);
    }
    // The finger lifts at the last point reached, with no further movement.
    Touch(engine::TouchPhase::Ended, at, {});
  } else if (verb == "wait-open") {
    const std::string& name = step.args[0];
    WaitUntil(
        step, [&] { return static_cast<bool>(Target(name)); }, name + " did not open", 1);
  } else if (verb == "wait-closed") {
    const std::string& name = step.args[0];
    WaitUntil(
        step, [&] { return !Target(name); }, name + " did not close", 1);
  } else if (verb == "wait-shown") {
    const std::string& name = step.args[0];
    const std::string& path = step.args[1];
    WaitUntil(
        step,
        [&] {
          // The target is looked up again on each test, so the step may begin before the panel is
          // open; until then the answer is no.
          const engine::Ref<engine::Transform> root = Target(name);
          const engine::Ref<engine::Transform> widget = root ? FindPath(*root, path) : nullptr;
          return widget && widget->gameObject().activeInHierarchy();
        },
        name + "/" + path + " did not show", 2);
  } else if (verb == "wait-key") {
    WaitUntil(
        step, [&] { return Holds(step); },
        step.args[0] + " did not come to " + step.args[1] + " " + step.args[2], 3);
  } else if (verb == "wait-scene") {
    const std::string& name = step.args[0];
    WaitUntil(
        step, [&] { return engine::SceneManager::GetActiveScene().name == name; },
        "the scene " + name + " did not start", 1);
  } else if (verb == "wait") {
    Wait(step);
  } else if (verb == "play-match") {
    const auto revive = ReviveAnswer::ParseChoice(step.args.empty() ? "take" : step.args[0]);
    if (!revive) Fail(step, "answers the revive offer with take, retry or refuse");
    // The pilot's match is drawn one frame in a few: in the sanitizer build drawing is most of
    // a match's time, and no step looks at the screen until it ends.
    window_->DrawEvery(kMatchDrawEvery);
    try {
      // The match runs its frames through Frame, so the "never" targets are watched during play as
      // well.
      match_.Play([this] { Frame(); }, *revive, kMatchStartFrames);
    } catch (const MatchPlay::Failure& failure) {
      // The match does not know the script, so its failure gets the script's place here.
      Fail(step, failure.message);
    }
    window_->DrawEvery(1);
  } else if (verb == "check") {
    Check(step);
  } else if (verb == "keep") {
    SavedKey(step.args[0]).Keep(KeptFile());
  } else if (verb == "screenshot") {
    Screenshot(step);
  } else if (verb == "days") {
    // Moves the clock of the running game. Days from earlier sections are already in it from the
    // constructor.
    clock_->AddDays(std::stoi(step.args[0]));
  } else if (verb == "ads") {
    Ads(step);
  } else if (verb == "open") {
    Open(step);
  } else if (verb == "dump") {
    Dump(step);
  } else if (verb == "type") {
    Type(step);
  } else if (verb == "key") {
    Key(step);
  } else if (verb == "never") {
    if (Target(step.args[0])) Fail(step, step.args[0] + " is open");
    // The pointer leads into script_, which the session holds by reference, so the script must
    // outlive the session. The watch lasts until the session ends.
    never_.emplace_back(step.args[0], &step);
  }
}
