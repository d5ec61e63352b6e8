/*
 * Turns the games list document into SelfAd entries and decides whether a downloaded list is fit
 * to be cached. Parse and Version each load the text afresh and throw Error on the first fault,
 * while RemoteFault runs both, collects the games and turns an Error or a refused field into a
 * reason. The field checks apply in RemoteFault alone: Parse by itself accepts an entry with an
 * empty name or a negative weight.
 */
#include "ads/selfads/SelfAdsXml.h"

#include <cmath>
#include <pugixml.hpp>
#include <vector>

#include "engine/core/TextFormat.h"
#include "engine/platform/SecureAddress.h"
#include "sdk/tools/PackageId.h"

namespace HxSDK::SelfAds {
namespace {

// Must stay equal to SelfAdsMgr::kRemoteSelfAdsFile, or a picture could take the name of the
// cached list.
constexpr std::string_view kCacheFile = "RemoteSelfAdsXMLData";

// Comments and processing instructions are kept as nodes so that one among the games ends the
// parse instead of slipping through.
pugi::xml_document Load(std::string_view xmlData) {
  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer(
      xmlData.data(), xmlData.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi,
      pugi::encoding_utf8);
  if (!result) {
    throw SelfAdsXml::Error("XmlException", std::string(result.description()) + " at offset " +
                                                std::to_string(result.offset));
  }
  return doc;
}

// Joins text and CDATA at every depth in document order and skips comments: A<b>B</b>C inside a
// field reads as ABC.
void AppendText(const pugi::xml_node& node, std::string& out) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      out += child.value();
    } else if (child.type() == pugi::node_element) {
      AppendText(child, out);
    }
  }
}

std::string TextOf(const pugi::xml_node& node) {
  std::string text;
  AppendText(node, text);
  return text;
}

// Indentation between elements does not trip this check, because the default parse options of
// pugixml drop text nodes made of whitespace alone.
void RequireElement(const pugi::xml_node& node, std::string_view where) {
  if (node.type() != pugi::node_element) {
    throw SelfAdsXml::Error("InvalidCastException",
                            "a node that is not an element in " + std::string(where));
  }
}

// Names are matched exactly, case included. An unknown field is ignored, and a repeated one
// overwrites the earlier value.
void SetField(SelfAd& ad, std::string_view name, const pugi::xml_node& field) {
  if (name == "Name") {
    ad.Name = TextOf(field);
  } else if (name == "Pacakge") {
    ad.Pacakge = TextOf(field);
  } else if (name == "Icon") {
    ad.Icon = TextOf(field);
  } else if (name == "IconURL") {
    ad.IconURL = TextOf(field);
  } else if (name == "Image") {
    ad.Image = TextOf(field);
  } else if (name == "ImageURL") {
    ad.ImageURL = TextOf(field);
  } else if (name == "Weight") {
    const std::string text = TextOf(field);
    const std::optional<float> weight = SelfAdsXml::ParseWeight(text);
    if (!weight) throw SelfAdsXml::Error("FormatException", "Weight is not a number: " + text);
    ad.Weight = *weight;
  }
}

std::optional<std::string> GameFault(const SelfAd& ad) {
  const std::string who = "game \"" + ad.Name + "\": ";
  if (ad.Name.empty()) return "a game without a Name";
  if (!Tools::PackageId::IsValid(ad.Pacakge)) return who + "Pacakge is not a package id";
  // The finite test is needed beside the comparison: NaN < 0 is false, so NaN would pass the
  // second half alone.
  if (!std::isfinite(ad.Weight) || ad.Weight < 0.0f) return who + "Weight must be finite and >= 0";
  for (const auto& [name, url] : {std::pair{&ad.Icon, &ad.IconURL}, {&ad.Image, &ad.ImageURL}}) {
    // A game without this picture shows the default one; its address is then never fetched.
    if (name->empty()) continue;
    if (!SelfAdsXml::IsPictureName(*name)) return who + "picture name \"" + *name + "\" refused";
    // An empty address is accepted next to a valid picture name; one that is present must pass
    // IsPictureUrl.
    if (!url->empty() && !SelfAdsXml::IsPictureUrl(*url))
      return who + "picture address \"" + *url + "\" refused";
  }
  return std::nullopt;
}

}  // namespace

// Entries go out one by one while reading, so a caller that needs all or nothing must gather them
// first, as RemoteFault does. A Games element without children adds nothing and is no error.
void SelfAdsXml::Parse(std::string_view xmlData, const AddSelfAd& add) {
  const pugi::xml_document doc = Load(xmlData);
  const pugi::xml_node games = doc.child("GamesConfig").child("Games");
  if (!games) throw Error("NullReferenceException", "no GamesConfig/Games");
  for (const pugi::xml_node& game : games.children()) {
    RequireElement(game, "Games");
    auto ad = std::make_shared<SelfAd>();
    for (const pugi::xml_node& field : game.children()) {
      RequireElement(field, "a game");
      SetField(*ad, field.name(), field);
    }
    add(std::move(ad));
  }
}

// The whole document is loaded for this one number, so malformed XML after the Version element
// makes it throw as well.
int SelfAdsXml::Version(std::string_view xmlData) {
  const pugi::xml_document doc = Load(xmlData);
  const pugi::xml_node version = doc.child("GamesConfig").child("Version");
  if (!version) throw Error("NullReferenceException", "no GamesConfig/Version");
  const std::string text = TextOf(version);
  const std::optional<int> value = engine::TextFormat::ParseInt(text);
  if (!value) throw Error("FormatException", "Version is not an integer: " + text);
  return *value;
}

// The first fault found is returned, in the order version, document structure, then the games in
// document order. No game is checked until the whole list has parsed.
std::optional<std::string> SelfAdsXml::RemoteFault(std::string_view xmlData) {
  std::vector<SelfAdPtr> games;
  try {
    if (Version(xmlData) < 0) return "a negative Version";
    Parse(xmlData, [&](SelfAdPtr ad) { games.push_back(std::move(ad)); });
  } catch (const Error& e) {
    return std::string(e.what());
  }
  for (const SelfAdPtr& ad : games) {
    if (std::optional<std::string> fault = GameFault(*ad)) return fault;
  }
  return std::nullopt;
}

bool SelfAdsXml::IsPictureName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name == kCacheFile) return false;
  for (const char c : name) {
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be
    // negative there, fall below 0x20 and be refused.
    if (c == '/' || c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 0x20)
      return false;
  }
  // Two dots are refused anywhere in the name, so a..b.png fails although it has no folder part.
  return name.find("..") == std::string_view::npos;
}

bool SelfAdsXml::IsPictureUrl(std::string_view url) { return engine::SecureAddress::IsSecure(url); }

// Peels the text in a fixed order: outer spaces, parentheses, currency sign, trailing sign; what
// remains goes to ParseFloat. For example, (1.5) is stripped to 1.5, parsed and negated to -1.5.
std::optional<float> SelfAdsXml::ParseWeight(std::string_view text) {
  std::string_view body = engine::TextFormat::Trim(text);
  bool negative = false;
  // The size test keeps a lone parenthesis from being cut, and makes body.size() - 2 unable to
  // wrap below zero.
  if (body.size() >= 2 && body.front() == '(' && body.back() == ')') {
    negative = true;
    body = engine::TextFormat::Trim(body.substr(1, body.size() - 2));
  }
  constexpr std::string_view currency = "\u00a4";
  if (body.starts_with(currency)) body = engine::TextFormat::Trim(body.substr(currency.size()));
  if (body.ends_with(currency))
    body = engine::TextFormat::Trim(body.substr(0, body.size() - currency.size()));
  std::string number(body);
  // A trailing sign moves to the front, so 5- becomes -5. Text that already starts with a sign is
  // left as it is.
  if (!number.empty() && (number.back() == '-' || number.back() == '+') && number.front() != '-' &&
      number.front() != '+') {
    number.insert(number.begin(), number.back());
    number.pop_back();
  }
  std::optional<float> value = engine::TextFormat::ParseFloat(number);
  if (value && negative) {
    // Parentheses already mean negative, so a second sign is refused: (-5) and (5-) both give
    // nothing instead of a double negation. The trailing sign has moved to the front by now, so
    // testing the front covers both.
    if (number.front() == '-' || number.front() == '+') return std::nullopt;
    value = -*value;
  }
  return value;
}

}  // namespace HxSDK::SelfAds
