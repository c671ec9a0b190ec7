/*
 * Turns the bidding settings from JSON into typed figures. Each figure is read on its own, so one
 * that is absent or of the wrong type is left empty without affecting the others.
 */
#include "engine/sdk/MediationManager.h"

#include "engine/core/Settings.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

// Accepts a number where a text is expected, so 120 and "120" both read as the text 120. Any other
// type gives an empty text.
std::string text(const Json& j, const char* key) {
  Json v = j[key];
  if (v.isString())
    return v.asString();
  return v.isNumber() ? v.dump() : std::string();
}

// The figures come from settings a person may change: a number an int cannot
// hold reads as 0, like a missing one.
int number(const Json& j, const char* key) {
  Json v = j[key];
  if (!v.isNumber())
    return 0;
  try {
    return v.asInt();
  } catch (const JsonError&) {
    return 0;
  }
}

MediationManager::Ecpm ecpmOf(const Json& j) {
  MediationManager::Ecpm e;
  e.sdkName = text(j, "sdkName");
  e.customSdkName = text(j, "customSdkName");
  e.ecpm = text(j, "ecpm");
  e.reqBiddingType = number(j, "reqBiddingType");
  e.errorMsg = text(j, "errorMsg");
  e.requestId = text(j, "requestId");
  return e;
}

MediationManager::AdLoadInfo loadInfoOf(const Json& j) {
  MediationManager::AdLoadInfo info;
  info.adnName = text(j, "adnName");
  info.adType = text(j, "adType");
  info.errCode = number(j, "errCode");
  info.errMsg = text(j, "errMsg");
  return info;
}

// An empty object still gives a value, with empty texts and zeros; only something that is not an
// object gives none.
std::optional<MediationManager::Ecpm> optionalEcpm(const Json& j) {
  if (!j.isObject())
    return std::nullopt;
  return ecpmOf(j);
}

// Keeps an empty list apart from a missing one: [] gives a list without entries, a value that is
// not an array gives none. The reader turns each element into a T, in the array's order.
template <class T, class Read>
std::optional<std::vector<T>> optionalList(const Json& j, Read read) {
  if (!j.isArray())
    return std::nullopt;
  std::vector<T> out;
  for (std::size_t i = 0; i < j.size(); ++i)
    out.push_back(read(j.at(i)));
  return out;
}

}  // namespace

MediationManager MediationManager::fromSettings() {
  return fromJson(Settings::getJson("ads.bidding"));
}

MediationManager MediationManager::fromJson(const Json& bidding) {
  MediationManager m;
  m.showEcpm_ = optionalEcpm(bidding["showEcpm"]);
  m.bestEcpm_ = optionalEcpm(bidding["bestEcpm"]);
  m.multiBidding_ = optionalList<Ecpm>(bidding["multiBidding"], ecpmOf);
  m.cacheList_ = optionalList<Ecpm>(bidding["cacheList"], ecpmOf);
  m.adLoadInfo_ = optionalList<AdLoadInfo>(bidding["adLoadInfo"], loadInfoOf);
  return m;
}

}  // namespace engine
