#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/ui/PanelData.h"

namespace engine {

class PanelManager;

// Base of every screen and dialog. A panel class names its template with a constant
//   static constexpr std::string_view Name = "HomePanel";   // content/Resources/UI/HomePanel.json
// and is opened, hidden and closed through PanelManager, which runs its hooks:
//   first open: OnInit(data), then on every open OnOpen(data), the object is activated, OnShow();
//   hide: OnHide(), then the object is deactivated; close: OnHide(), OnClose(), and at the end of
//   the frame the object is destroyed (ClearUIComponents runs then).
class UIPanel : public Component {
 public:
  // The data the framework keeps for the panel.
  const std::shared_ptr<PanelData>& data() const { return data_; }
  void SetData(std::shared_ptr<PanelData> value) { data_ = std::move(value); }
  const std::string& panelName() const { return name_; }
  int layer() const { return layer_; }
  bool isShown() const { return shown_; }
  bool isClosing() const { return closing_; }

  // The panel's own hide and close, as PanelManager's.
  void Hide();
  void Close();

  virtual void OnInit(const std::shared_ptr<PanelData>&) {}
  virtual void OnOpen(const std::shared_ptr<PanelData>&) {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}
  virtual void ClearUIComponents() { data_.reset(); }
  // The framework's message hook.
  virtual void ProcessMsg(int, const Payload&) {}

  // The method a layout's `click=` or `change=` names, bound when the panel is made; empty
  // when the panel has none of that name. A change passes the widget's new value. The names
  // are declared beside the class with PanelMethodNames, so layouts are checked when read.
  using Method = std::function<void(const Payload&)>;
  virtual Method ListenerMethod(std::string_view) { return {}; }

  // A component on the child at `path` ("Bg/BtnClose"); empty when either is missing.
  template <class T>
  Ref<T> FindWidget(std::string_view path) const {
    const Ref<Transform> child = transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : Ref<T>();
  }

 protected:
  void OnDestroy() override { ClearUIComponents(); }

 private:
  friend class PanelManager;

  std::shared_ptr<PanelData> data_;
  std::string name_;
  int layer_ = 0;
  bool shown_ = false;
  bool closing_ = false;
};

}  // namespace engine
