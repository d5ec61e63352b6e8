/*
 * Names the easing curves a tween can pick and pairs them with text. The enumerators hold no
 * maths: Easing::Evaluate switches over them and computes the value. In curves put their special
 * shape at the start, Out curves at the end, InOut curves at both. A new curve needs an
 * enumerator, a name pair and a case in Evaluate, which otherwise returns t unchanged, as Linear
 * does.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// Shapes of a tween's progress over its duration.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Holds one pair per enumerator, spelled exactly like it; keep the two lists in step.
ENGINE_ENUM_NAMES(Ease, {{Ease::Linear, "Linear"},          {Ease::InSine, "InSine"},
                         {Ease::OutSine, "OutSine"},        {Ease::InOutSine, "InOutSine"},
                         {Ease::InQuad, "InQuad"},          {Ease::OutQuad, "OutQuad"},
                         {Ease::InOutQuad, "InOutQuad"},    {Ease::InCubic, "InCubic"},
                         {Ease::OutCubic, "OutCubic"},      {Ease::InOutCubic, "InOutCubic"},
                         {Ease::InQuart, "InQuart"},        {Ease::OutQuart, "OutQuart"},
                         {Ease::InOutQuart, "InOutQuart"},  {Ease::InExpo, "InExpo"},
                         {Ease::OutExpo, "OutExpo"},        {Ease::InOutExpo, "InOutExpo"},
                         {Ease::InBack, "InBack"},          {Ease::OutBack, "OutBack"},
                         {Ease::InOutBack, "InOutBack"},    {Ease::InElastic, "InElastic"},
                         {Ease::OutElastic, "OutElastic"},  {Ease::InOutElastic, "InOutElastic"},
                         {Ease::InBounce, "InBounce"},      {Ease::OutBounce, "OutBounce"},
                         {Ease::InOutBounce, "InOutBounce"}})

}  // namespace engine
