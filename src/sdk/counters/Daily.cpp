/*
 * Tracks how long the player has been on this device and counts days and 24-hour windows. Init
 * loads the two saved date-times into members, and the setters keep member and store in step. The
 * counters live in the store, and asking for one may also advance it.
 */
#include "sdk/counters/Daily.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "profile/Saturating.h"
#include "sdk/counters/DateTimeText.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::Current(); }

}  // namespace

void Daily::SetStartDateTime(const DateTime& value) {
  startDateTime_ = value;
  SaveDateTimeInPlayerPrefs("StartDateTime", value);
}

void Daily::SetWithin24HoursDateTime(const DateTime& value) {
  within24HoursDateTime_ = value;
  SaveDateTimeInPlayerPrefs("Within24HoursDateTime", value);
}

void Daily::Init() {
  // Reading and then setting looks redundant, but an absent key reads as now without being saved;
  // the setter writes it, so later runs find the same first start.
  SetStartDateTime(GetDateTimeInPlayerPrefs("StartDateTime"));
  SetWithin24HoursDateTime(GetDateTimeInPlayerPrefs("Within24HoursDateTime"));
}

void Daily::SaveDateTimeInPlayerPrefs(std::string_view key, const DateTime& dateTime) {
  store().SetString(key, DateTimeText::Format(dateTime));
}

DateTime Daily::GetDateTimeInPlayerPrefs(std::string_view key) {
  if (!store().HasKey(key)) return DateTime::Now();
  const std::string saved = store().GetString(key);
  if (const std::optional<DateTime> parsed = DateTimeText::Parse(saved)) return *parsed;
  engine::Log::Warning("Daily: " + std::string(key) + " \"" + saved +
                       "\" is not a date-time; it starts again now");
  const DateTime now = DateTime::Now();
  SaveDateTimeInPlayerPrefs(key, now);
  return now;
}

int Daily::EveryDayEvent() {
  const DateTime today = DateTime::Now();
  const std::string dayKey = std::to_string(today.Year()) + "_" + std::to_string(today.Month()) +
                             "_" + std::to_string(today.Day()) + "_" + "EveryDayEvent";
  // The key built from today's date marks the day as counted. Its presence is what matters, so
  // further calls on that day return the total unchanged.
  if (!store().HasKey(dayKey)) {
    store().SetInt("EveryDayEvent", QM01::SaturatingAdd(store().GetInt("EveryDayEvent", 0), 1));
    store().SetString(dayKey, "");
  }
  return store().GetInt("EveryDayEvent", 0);
}

int Daily::Within24HoursEvent() {
  const DateTime now = DateTime::Now();
  // A long gap counts as one step: after 72 hours away the number goes from 1 to 2, and the next
  // window starts now.
  if (HoursBetween(within24HoursDateTime_, now) >= 24.0) {
    store().SetInt("Within24HoursEvent",
                   QM01::SaturatingAdd(store().GetInt("Within24HoursEvent", 1), 1));
    SetWithin24HoursDateTime(now);
  }
  return store().GetInt("Within24HoursEvent", 1);
}

bool Daily::NewPlayerSameDayEvent() {
  const DateTime now = DateTime::Now();
  // Compares calendar dates, not elapsed time: a start at 23:50 is no longer the same day at
  // 00:10.
  const bool sameDay = startDateTime_.Date() == now.Date();
  if (sameDay) {
    if (!store().HasKey("NewPlayerSameDayEvent")) store().SetInt("NewPlayerSameDayEvent", 0);
    store().SetInt("NewPlayerSameDayEvent",
                   QM01::SaturatingAdd(store().GetInt("NewPlayerSameDayEvent", 0), 1));
  }
  return sameDay;
}

// Exactly 24.0 hours belongs here; the next range starts just above it, so the three ranges do not
// overlap.
bool Daily::NewPlayer24HoursEvent() const { return HoursSinceStart() <= 24.0; }

bool Daily::NewPlayer48HoursEvent() const {
  const double hours = HoursSinceStart();
  return hours > 24.0 && hours <= 48.0;
}

bool Daily::NewPlayer72HoursEvent() const {
  const double hours = HoursSinceStart();
  return hours > 48.0 && hours <= 72.0;
}

double Daily::HoursBetween(const DateTime& from, const DateTime& to) {
  // 3600000 is the milliseconds in an hour: 5400000 ms gives 1.5.
  return static_cast<double>(to.MillisecondsSince(from)) / 3600000.0;
}

double Daily::HoursSinceStart() const { return HoursBetween(startDateTime_, DateTime::Now()); }
