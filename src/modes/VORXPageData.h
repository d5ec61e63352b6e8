#pragma once

namespace QM01 {

// What the map carousel shows of the profile.
struct VORXPageData {
  int CurCoin = 0;
  int CurPVPMapId = 1;
};

}  // namespace QM01
