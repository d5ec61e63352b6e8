#pragma once
#include <functional>

// What a panel calls back when it hides: PanelHideCallBack<> without a result,
// PanelHideCallBack<W> with the panel's result.
template <class... W>
using PanelHideCallBack = std::function<void(W...)>;
