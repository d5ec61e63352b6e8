#pragma once
#include <memory>
#include <utility>

#include "engine/ui/PanelData.h"
#include "framework/ui/PanelHideCallBack.h"

// Open data of a panel: ZRCommonUIData<> (a hide callback only), ZRCommonUIData<T> (a payload
// and a hide callback) and ZRCommonUIData<T, HC> (a payload and a callback taking the panel's
// result). The opener makes one per opening; neither side changes it.
template <class... A>
class ZRCommonUIData;

template <>
class ZRCommonUIData<> : public engine::PanelData {
 public:
  ZRCommonUIData() = default;
  explicit ZRCommonUIData(PanelHideCallBack<> callback)
      : OnPanelHideCallBack(std::move(callback)) {}

  static std::shared_ptr<ZRCommonUIData> Create(PanelHideCallBack<> callback) {
    return std::make_shared<ZRCommonUIData>(std::move(callback));
  }

  PanelHideCallBack<> OnPanelHideCallBack;
};

template <class T>
class ZRCommonUIData<T> : public engine::PanelData {
 public:
  ZRCommonUIData() = default;
  explicit ZRCommonUIData(T data) : Data(std::move(data)) {}
  ZRCommonUIData(T data, PanelHideCallBack<> callback)
      : Data(std::move(data)), OnPanelHideCallBack(std::move(callback)) {}

  static std::shared_ptr<ZRCommonUIData> Create(T data) {
    return std::make_shared<ZRCommonUIData>(std::move(data));
  }
  static std::shared_ptr<ZRCommonUIData> Create(T data, PanelHideCallBack<> callback) {
    return std::make_shared<ZRCommonUIData>(std::move(data), std::move(callback));
  }

  T Data{};
  PanelHideCallBack<> OnPanelHideCallBack;
};

// Its own OnPanelHideCallBack hides the inherited one, which stays empty.
template <class T, class HC>
class ZRCommonUIData<T, HC> : public ZRCommonUIData<T> {
 public:
  ZRCommonUIData() = default;
  explicit ZRCommonUIData(T data) : ZRCommonUIData<T>(std::move(data)) {}
  ZRCommonUIData(T data, PanelHideCallBack<HC> callback)
      : ZRCommonUIData<T>(std::move(data)), OnPanelHideCallBack(std::move(callback)) {}

  static std::shared_ptr<ZRCommonUIData> Create(T data) {
    return std::make_shared<ZRCommonUIData>(std::move(data));
  }
  static std::shared_ptr<ZRCommonUIData> Create(T data, PanelHideCallBack<HC> callback) {
    return std::make_shared<ZRCommonUIData>(std::move(data), std::move(callback));
  }

  PanelHideCallBack<HC> OnPanelHideCallBack;
};
