#pragma once

// The free-for-all result margin that the match controller tunes the bots by at game over.
class IDifferentialRatio {
 public:
  virtual ~IDifferentialRatio() = default;
  virtual float GetDifferentialRatio() const = 0;
};
