/*
 * Passes the match clock's formatting on to DateTimeUtil: 125 seconds gives "02:05".
 */
#include "data/Tools.h"

#include "data/DateTimeUtil.h"

std::string Tools::NumToTime(int second) { return DateTimeUtil::FormatSecondMMSS(second); }
