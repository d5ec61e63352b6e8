#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/EngineError.h"
#include "engine/core/Payload.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"

namespace HxFramework {

// What every panel holds alike: its own open-data record D, which is also the framework's data
// of the panel, and the framework's message hook, which no panel takes. Base is the panel kind
// it builds on, for panels that share their behaviour with others of a different record.
template <class D, class Base = engine::UIPanel>
class DataPanel : public Base {
 public:
  std::shared_ptr<D> mPrivateData;

  std::shared_ptr<D> Data() { return mData(); }
  // The record; an empty one is made and kept when there is none.
  std::shared_ptr<D> mData() {
    if (!mPrivateData) mPrivateData = std::make_shared<D>();
    return mPrivateData;
  }
  void SetmData(std::shared_ptr<D> value) {
    this->SetData(value);
    mPrivateData = std::move(value);
  }

  void ProcessMsg(int, const engine::Payload&) override {
    throw engine::EngineError(this->panelName() + " takes no messages");
  }

 protected:
  // The first step of every OnInit: the open data when it is a D, else a new empty record.
  void TakeOwnData(const std::shared_ptr<engine::PanelData>& uiData) {
    std::shared_ptr<D> own = std::dynamic_pointer_cast<D>(uiData);
    SetmData(own ? std::move(own) : std::make_shared<D>());
  }
};

}  // namespace HxFramework
