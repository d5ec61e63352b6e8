/*
 * Names the tests a transition condition can make and gives each the text that stands for it in
 * controller files.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// If/IfNot test bools and triggers; Greater/Less floats and ints; Equals/NotEqual ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// The controller reader parses "mode" by these texts, so files using a text that is changed here
// no longer load.
ENGINE_ENUM_NAMES(AnimatorConditionMode, {{AnimatorConditionMode::If, "If"},
                                          {AnimatorConditionMode::IfNot, "IfNot"},
                                          {AnimatorConditionMode::Greater, "Greater"},
                                          {AnimatorConditionMode::Less, "Less"},
                                          {AnimatorConditionMode::Equals, "Equals"},
                                          {AnimatorConditionMode::NotEqual, "NotEqual"}})

}  // namespace engine
