#pragma once

// The two camp scores and the winning score of a camp mode, which the match controller reads at a
// clock-out and at game over.
class ICampScore {
 public:
  virtual ~ICampScore() = default;
  virtual int RedScore() const = 0;
  virtual int BlueScore() const = 0;
  virtual int WinScore() const = 0;
};
