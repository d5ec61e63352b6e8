#pragma once
#include <string>

// Small helpers of the match interface.
class Tools {
 public:
  // The match clock's text: total minutes and seconds, "MM:SS".
  static std::string NumToTime(int second);
};
