/*
 * Keeps a chosen index in step with its caption, and builds the open list from scene objects each
 * time it is shown. Show makes a blocker under the outermost canvas and a scrolling list under the
 * widget, then adds a row for each option. A tap on a row goes through Choose, which closes the
 * list and sets the value; a tap on the blocker only closes it. The list_ reference doubles as the
 * open state, so Hide must clear it before Show can build another.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include <array>

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ENGINE_COMPONENT(Dropdown)

namespace {

// Open lists draw above every panel, and their blocker just below them.
constexpr int kListSortingOrder = 30000;

}  // namespace

// With no options the index is 0, which is not a valid position, so callers must check for an
// empty list before indexing.
int Dropdown::Clamp(int v) const {
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int v) {
  const int clamped = Clamp(v);
  if (clamped == value_) {
    // The caption is refreshed even when the index holds, since the option at that index may have
    // been edited.
    RefreshShownValue();
    return;
  }
  SetValueWithoutNotify(clamped);
  // The value and caption are already updated here, so listeners that read them see the new
  // choice.
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = Clamp(v);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // The index returns to 0 without onValueChanged being invoked.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The index is clamped again because options is public and may have shrunk since value_ was set.
  const DropdownOption* shown = options.empty() ? nullptr : &options[Clamp(value_)];
  if (captionText) captionText->text = shown ? shown->text : std::string();
  if (captionImage) {
    captionImage->sprite = shown ? shown->image : nullptr;
    captionImage->SetEnabled(captionImage->sprite != nullptr);
  }
}

void Dropdown::Show() {
  if (list_ || !IsInteractable() || options.empty()) return;
  const Rect own = rectTransform().rect();
  const float row = itemHeight > 0.0f ? itemHeight : own.height;
  blocker_ = MakeOverlay("Blocker", kListSortingOrder - 1);
  // There is no blocker when no enabled canvas lies above the widget; the list still opens, but a
  // tap beside it has nothing to close it.
  if (blocker_) {
    // A clear sheet over the whole canvas: a tap beside the list closes it.
    RectTransform& rect = *blocker_->GetComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    blocker_->AddComponent<Image>()->color = Color::clear();
    blocker_->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
  }
  // The list opens below, or above when there is more room there, and scrolls when even that
  // is too little for every row.
  const std::array<Vector3, 4> corners = rectTransform().GetWorldCorners();
  // Converts screen pixels to the widget's units: a widget 40 units high drawn 80 pixels high
  // gives 0.5, so 300 pixels of room below count as 150 units.
  const float unitsPerPixel = own.height > 0.0f ? own.height / (corners[1].y - corners[0].y) : 1.0f;
  const float below = corners[0].y * unitsPerPixel;
  const float above = (static_cast<float>(Screen::height()) - corners[1].y) * unitsPerPixel;
  const float full = row * static_cast<float>(options.size());
  // Opens upward only if the rows don't fit below and there is more room above. With ten rows of
  // 40, 150 units below and 250 above, the list goes up and is min(400, 250) = 250 high; it is
  // never lower than one row.
  const bool up = full > below && above > below;
  const float height = std::max(row, std::min(full, up ? above : below));

  list_ = SceneObject::Create("Dropdown List");
  list_->transform().SetParent(Ref<Transform>(transform()), false);
  RectTransform& rect = *list_->AddComponent<RectTransform>();
  // The anchors stretch along the widget's bottom or top edge and the pivot sits on the list's
  // facing edge, so the list is as wide as the widget and grows away from it.
  rect.SetAnchors({0, up ? 1.0f : 0.0f}, {1, up ? 1.0f : 0.0f});
  rect.SetPivot({0.5f, up ? 0.0f : 1.0f});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, 0});
  Canvas& canvas = *list_->AddComponent<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = kListSortingOrder;
  list_->AddComponent<Image>()->color = listColor;
  list_->AddComponent<RectMask>();

  const Ref<SceneObject> content = SceneObject::Create("Content");
  content->transform().SetParent(Ref<Transform>(list_->transform()), false);
  RectTransform& contentRect = *content->AddComponent<RectTransform>();
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1.0f});
  // The content keeps the height of all rows even when the list is shorter; the difference is what
  // can be scrolled.
  contentRect.SetSizeDelta({0, full});
  contentRect.SetAnchoredPosition({0, 0});
  ScrollRect& scroll = *list_->AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = MovementType::Clamped;
  scroll.content = Ref<RectTransform>(contentRect);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) AddItem(content, i, row);
}

Ref<SceneObject> Dropdown::MakeOverlay(const std::string& name, int sortingOrder) {
  const Canvas* root = nullptr;
  // The loop runs to the top without stopping, so the last enabled canvas found, the outermost,
  // wins. The blocker then spans that whole canvas and not just a nested one.
  for (Transform* t = transform().parent().get(); t; t = t->parent().get()) {
    const RectTransform* rect = RectTransform::Find(*t);
    if (rect && rect->canvas() && rect->canvas()->enabled()) root = rect->canvas();
  }
  if (!root) return {};
  Ref<SceneObject> overlay = SceneObject::Create(name);
  overlay->transform().SetParent(Ref<Transform>(root->transform()), false);
  overlay->AddComponent<RectTransform>();
  Canvas& canvas = *overlay->AddComponent<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = sortingOrder;
  return overlay;
}

void Dropdown::AddItem(const Ref<SceneObject>& content, int index, float rowHeight) {
  const Ref<SceneObject> item = SceneObject::Create("Item " + std::to_string(index));
  item->transform().SetParent(Ref<Transform>(content->transform()), false);
  RectTransform& rect = *item->AddComponent<RectTransform>();
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({-4, rowHeight - 4});
  // Rows are placed down from the content's top with a margin of 2 on each side: at height 40, row
  // 2 starts at -82 and is 36 high, inside its slot from -80 to -120.
  rect.SetAnchoredPosition({0, -rowHeight * static_cast<float>(index) - 2});
  item->AddComponent<Image>()->color = index == value_ ? chosenItemColor : itemColor;
  item->AddComponent<Button>()->onClick.AddListener([this, index] { Choose(index); });

  // The option's image, a square as high as the row allows, then the label beside it.
  const DropdownOption& option = options[static_cast<std::size_t>(index)];
  float indent = 0.0f;
  if (option.image) {
    const float side = std::max(rowHeight - 12.0f, 1.0f);
    const Ref<SceneObject> picture = SceneObject::Create("Item Image");
    picture->transform().SetParent(Ref<Transform>(item->transform()), false);
    RectTransform& pictureRect = *picture->AddComponent<RectTransform>();
    pictureRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    pictureRect.SetPivot({0, 0.5f});
    pictureRect.SetSizeDelta({side, side});
    pictureRect.SetAnchoredPosition({8, 0});
    Image& image = *picture->AddComponent<Image>();
    image.sprite = option.image;
    image.preserveAspect = true;
    // The picture, like the label below, takes no raycasts, which leaves the row's own Image as
    // the target for taps.
    image.raycastTarget = false;
    indent = side + 8.0f;
  }
  const Ref<SceneObject> label = SceneObject::Create("Item Label");
  label->transform().SetParent(Ref<Transform>(item->transform()), false);
  RectTransform& labelRect = *label->AddComponent<RectTransform>();
  labelRect.SetAnchors({0, 0}, {1, 1});
  // Leaves 8 units free at each end plus the indent at the left. With a row of 40 the picture is
  // 28 wide and the indent 36: the width shrinks by 52 and the centre moves right by 18, so the
  // label starts at 44 and ends 8 before the right edge.
  labelRect.SetSizeDelta({-16 - indent, 0});
  labelRect.SetAnchoredPosition({indent / 2.0f, 0});
  Text& text = *label->AddComponent<Text>();
  text.text = option.text;
  text.color = itemTextColor;
  text.alignment = TextAnchor::MiddleLeft;
  text.raycastTarget = false;
  if (captionText) text.fontSize = captionText->fontSize;
}

void Dropdown::Choose(int index) {
  // Closing first means that listeners called by SetValue find the list closed and may open it
  // again.
  Hide();
  SetValue(index);
}

void Dropdown::Hide() {
  // Destroying waits for the frame's end; switched off, the list is neither drawn nor tapped in
  // the frame that closed it.
  for (const Ref<SceneObject>& overlay : {list_, blocker_}) {
    if (!overlay) continue;
    overlay->SetActive(false);
    Destroy(overlay);
  }
  // Cleared at once, without waiting for the destruction, so that isExpanded turns false and Show
  // works again in the same frame.
  list_ = {};
  blocker_ = {};
}

void Dropdown::OnDisable() {
  // The blocker hangs under the outermost canvas, not under this widget, so it would stay behind
  // and go on taking taps if it were not closed here.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (list_) {
    Hide();
  } else {
    Show();
  }
}

}  // namespace engine
