#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The countries of generated opponents with their flags and names. Read from "PVPName.txt" when
// constructed.
class PVPNameData : public BaseData {
 public:
  PVPNameData();

  const std::string& GetCountryNameCN(std::string_view row) const;
  const std::string& GetCountryNameEN(std::string_view row) const;
  const std::string& GetFlags(std::string_view row) const;
  const std::string& GetName(std::string_view row) const;
};
