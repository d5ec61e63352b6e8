/*
 * Holds the edited text, the focus and the caret's clock. A click gives focus, AppendInput edits a
 * copy and hands it to SetText, which applies the limit, updates the shown text and tells the
 * listeners. A touch outside or disabling the field goes through DeactivateInputField, which
 * reports the final text.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(InputField)

namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Limit(std::string s, int limit) {
  if (limit <= 0) return s;
  std::size_t points = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 &&
        ++points > static_cast<std::size_t>(limit)) {
      // Cuts where the first surplus code point begins, never inside a character.
      s.resize(i);
      break;
    }
  }
  return s;
}

void DropLast(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

}  // namespace

void InputField::SetText(std::string value) {
  value = Limit(std::move(value), characterLimit);
  // Compared after limiting, so text typed past a full limit raises no event.
  if (value == text_) return;
  text_ = std::move(value);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  caretStart_ = Time::unscaledTime();
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  // A rate of zero or less means a steady caret, and keeps the division below valid.
  if (caretBlinkRate <= 0.0f) return true;
  const float period = 1.0f / caretBlinkRate;
  return std::fmod(Time::unscaledTime() - caretStart_, period) < period / 2.0f;
}

InputField* InputField::Focused() {
  for (Selectable* selectable : AllSelectables()) {
    auto* field = dynamic_cast<InputField*>(selectable);
    if (field && field->focused_) return field;
  }
  return nullptr;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again does not cause a
  // second report.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::AppendInput(const std::string& typed) {
  if (!focused_) return;
  caretStart_ = Time::unscaledTime();
  // All of `typed` is applied to a copy, so one call raises at most one change event.
  std::string next = text_;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == '\b') {
      DropLast(next);
    } else if (characterLimit <= 0 || CodePoints(next) < static_cast<std::size_t>(characterLimit) ||
               (static_cast<unsigned char>(typed[i]) & 0xC0) == 0x80) {
      next += typed[i];
    }
  }
  SetText(std::move(next));
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!focused_) return;
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began && !rectTransform().ContainsScreenPoint(touch.position)) {
      DeactivateInputField();
      return;
    }
  }
}

void InputField::Show() {
  if (textComponent) textComponent->text = text_;
}

}  // namespace engine
