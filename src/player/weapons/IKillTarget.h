#pragma once

// A mode manager whose level ends after a set number of kills; the weapon reads it to show the
// last needed kill as a close-up.
class IKillTarget {
 public:
  virtual ~IKillTarget() = default;
  virtual int NeedKillNum() const = 0;
  virtual int KillNum() const = 0;
};
