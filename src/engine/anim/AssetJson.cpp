/*
 * Checked access to parsed JSON for asset readers: a getter returns a value of the type asked for
 * or throws through Fail, with the file and the place in the message. A missing member is an error
 * for String, while Number and Bool return the caller's fallback and Array an empty list. A member
 * that is present with the wrong type fails in all of them. Curve and its helpers are built on
 * these getters.
 */
#include "engine/anim/AssetJson.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"

namespace engine {

namespace {

// Static, so that Array can return a reference that stays valid after the call.
const nlohmann::json& EmptyArray() {
  static const nlohmann::json empty = nlohmann::json::array();
  return empty;
}

// Takes a key as a list, [time, value] or [time, value, inTangent, outTangent], or as an object
// with those names. [0.5, 2] gives time 0.5, value 2 and both tangents 0.
Keyframe ReadKey(const AssetJson& json, const nlohmann::json& key, std::string_view where) {
  if (key.is_array()) {
    if ((key.size() != 2 && key.size() != 4) ||
        !std::all_of(key.begin(), key.end(), [](const auto& n) { return JsonFile::Float(n); })) {
      json.Fail(where, "a key list must hold 2 or 4 numbers within float's range");
    }
    // Every element converted in the check above, so the dereference finds a number; positions
    // past a two-number list read as 0.
    const auto at = [&](std::size_t i) { return i < key.size() ? *JsonFile::Float(key[i]) : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
  }
  json.ExpectObject(key, where);
  const float time = json.Number(key, "time", 0.0f, where);
  const float value = json.Number(key, "value", 0.0f, where);
  return {time, value, json.Number(key, "inTangent", 0.0f, where),
          json.Number(key, "outTangent", 0.0f, where)};
}

// A missing mode means Clamp, but a misspelt one fails instead of falling back to it.
CurveWrap ReadWrap(const AssetJson& json, const nlohmann::json& file, const char* name,
                   std::string_view where) {
  if (!file.contains(name)) return CurveWrap::Clamp;
  const auto wrap = EnumNames<CurveWrap>::Parse(json.String(file, name, where));
  if (!wrap) json.Fail(where, std::string("\"") + name + "\" must be Clamp, Loop or PingPong");
  return *wrap;
}

}  // namespace

nlohmann::json AssetJson::Read(const std::filesystem::path& file) { return JsonFile::Read(file); }

// Always throws, so callers go on to use the checked value without a branch. The message reads
// like: a.controller.json: parameter "Speed": declared twice. An empty `where` drops the middle
// part.
void AssetJson::Fail(std::string_view where, std::string_view problem) const {
  std::string message = file_ + ": ";
  if (!where.empty()) message.append(where).append(": ");
  message.append(problem);
  throw ContentError(message);
}

// Belongs before the getters with fallbacks: find on a value that is no object returns end(), so a
// list in its place would pass as an object with everything missing.
void AssetJson::ExpectObject(const nlohmann::json& value, std::string_view where) const {
  if (!value.is_object()) Fail(where, "expected an object");
}

// The reference points into `object` and is valid only while that lives unchanged.
const nlohmann::json& AssetJson::Member(const nlohmann::json& object, const char* key,
                                        std::string_view where) const {
  const auto found = object.find(key);
  if (found == object.end()) Fail(where, std::string("\"") + key + "\" is missing");
  return *found;
}

std::string AssetJson::String(const nlohmann::json& object, const char* key,
                              std::string_view where) const {
  const nlohmann::json& value = Member(object, key, where);
  if (!value.is_string()) Fail(where, std::string("\"") + key + "\" must be a text");
  return value.get<std::string>();
}

float AssetJson::Number(const nlohmann::json& object, const char* key, float fallback,
                        std::string_view where) const {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  const auto number = JsonFile::Float(*found);
  if (!number) Fail(where, std::string("\"") + key + "\" must be a number within float's range");
  return *number;
}

// An explicit null counts as present and fails; only leaving the member out gives the fallback.
bool AssetJson::Bool(const nlohmann::json& object, const char* key, bool fallback,
                     std::string_view where) const {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_boolean()) Fail(where, std::string("\"") + key + "\" must be true or false");
  return found->get<bool>();
}

const nlohmann::json& AssetJson::Array(const nlohmann::json& object, const char* key,
                                       std::string_view where) const {
  const auto found = object.find(key);
  if (found == object.end()) return EmptyArray();
  if (!found->is_array()) Fail(where, std::string("\"") + key + "\" must be a list");
  return *found;
}

// Without "keys" the curve is built from no keys. Errors in a key name its position, "key 0" alone
// or after `where` and a comma.
AnimationCurve AssetJson::Curve(const nlohmann::json& object, std::string_view where) const {
  ExpectObject(object, where);
  std::vector<Keyframe> keys;
  const nlohmann::json& list = Array(object, "keys", where);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at(where);
    at.append(at.empty() ? "" : ", ").append("key ").append(std::to_string(i));
    keys.push_back(ReadKey(*this, list[i], at));
  }
  AnimationCurve curve(std::move(keys));
  curve.preWrapMode = ReadWrap(*this, object, "preWrapMode", where);
  curve.postWrapMode = ReadWrap(*this, object, "postWrapMode", where);
  return curve;
}

}  // namespace engine
