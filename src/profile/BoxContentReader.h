#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "profile/GiftBoxRewardItemModel.h"

namespace QM01 {

// Reads box-content cells: entries "<prop>,<bottom>:<top>,<chance>,<quality>" separated by ";",
// white space anywhere in a field ignored. Reading stops at the first bad entry.
class BoxContentReader {
 public:
  enum class Stop { None, BadName, BadNumber };

  struct Result {
    std::vector<GiftBoxRewardItemModel> items;  // the entries before the stop
    Stop stop = Stop::None;
    std::string badEntry;
  };

  static Result Read(std::string_view cell);
};

}  // namespace QM01
