/*
 * Turns a date text into seconds or calendar fields. parse picks a form by looking for an offset
 * or GMT and yields fields with or without a zone; localNaive turns them into the device's
 * wall-clock time, counted in seconds as if that clock had no zone. ToServerSeconds then subtracts
 * eight hours, while ToLocal splits the seconds into a date again. A text that fits no form, or
 * names an impossible date, comes out as an empty optional.
 */
#include "game/online/ServerDate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kEightHours = 8 * 3600;
const std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A parsed instant: either UTC (with a zone) or a naive local wall-clock time.
struct Parsed {
  std::tm fields{};
  bool hasZone = false;
  int offsetSeconds = 0;  // east of UTC
};

// Days from 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
  // Years are counted from March, so that the leap day falls at the end and January and February
  // belong to the year before. 1970-01-01 becomes year 1969 with era 4, doy 306 and doe 135080: 4
  // * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t naiveSeconds(const std::tm& t) {
  return daysFromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) * 86400 + t.tm_hour * 3600 +
         t.tm_min * 60 + t.tm_sec;
}

// The month is tested first because it indexes kLength below. Second 60 passes, as a leap second,
// and naiveSeconds carries it into the next minute.
bool validFields(const std::tm& t) {
  int month = t.tm_mon + 1;
  if (month < 1 || month > 12 || t.tm_mday < 1 || t.tm_hour > 23 || t.tm_min > 59 ||
      t.tm_sec > 60) {
    return false;
  }
  int year = t.tm_year + 1900;
  static const int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int length = kLength[month - 1] + (month == 2 && leap ? 1 : 0);
  return t.tm_mday <= length;
}

int indexOf(const auto& names, const std::string& word) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (word == names[i])
      return static_cast<int>(i);
  }
  return -1;
}

int weekday(const std::tm& t) {
  std::int64_t days = daysFromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  // The 11 is 4 + 7: the 4 puts day 0 on Thursday, the 7 keeps the sum positive before 1970, where
  // % gives a negative remainder. Day -1 gives (-1 + 11) % 7 = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

// Takes "+08", "+0800" and "+08:00", with hours up to 14. "-0330" gives -(3 * 3600 + 30 * 60) =
// -12600. On failure `seconds` keeps its value.
bool parseOffset(const std::string& zone, int& seconds) {
  if (zone.size() < 3 || (zone[0] != '+' && zone[0] != '-'))
    return false;
  std::string digits;
  for (std::size_t i = 1; i < zone.size(); ++i) {
    if (zone[i] == ':' && i == 3)
      continue;
    if (!std::isdigit(static_cast<unsigned char>(zone[i])))
      return false;
    digits += zone[i];
  }
  if (digits.size() != 2 && digits.size() != 4)
    return false;
  int hours = std::stoi(digits.substr(0, 2));
  int minutes = digits.size() == 4 ? std::stoi(digits.substr(2, 2)) : 0;
  if (hours > 14 || minutes > 59)
    return false;
  seconds = (hours * 3600 + minutes * 60) * (zone[0] == '-' ? -1 : 1);
  return true;
}

// "ddd, dd MMM yyyy HH:mm:ss ZONE" exactly, the day name agreeing with the date.
std::optional<Parsed> parseRfcForm(const std::string& text, bool gmtZone) {
  char day[4] = {}, month[4] = {}, zone[16] = {};
  int dd = 0, yyyy = 0, hh = 0, mi = 0, ss = 0, used = 0;
  // %n does not count in the result, so a full match returns 8. Comparing `used` with the length
  // then rejects any text after the zone.
  if (std::sscanf(text.c_str(), "%3[A-Za-z], %2d %3[A-Za-z] %4d %2d:%2d:%2d %15s%n", day, &dd,
                  month, &yyyy, &hh, &mi, &ss, zone, &used) != 8 ||
      static_cast<std::size_t>(used) != text.size()) {
    return std::nullopt;
  }
  // Two-digit day and four-digit year, as the form demands.
  if (text.size() < 17 || !std::isdigit(static_cast<unsigned char>(text[5])) ||
      !std::isdigit(static_cast<unsigned char>(text[6]))) {
    return std::nullopt;
  }
  Parsed p;
  p.fields.tm_year = yyyy - 1900;
  p.fields.tm_mon = indexOf(kMonths, month);
  p.fields.tm_mday = dd;
  p.fields.tm_hour = hh;
  p.fields.tm_min = mi;
  p.fields.tm_sec = ss;
  if (p.fields.tm_mon < 0 || !validFields(p.fields))
    return std::nullopt;
  if (indexOf(kDays, day) != weekday(p.fields))
    return std::nullopt;
  p.hasZone = true;
  if (gmtZone) {
    if (std::string(zone) != "GMT")
      return std::nullopt;
  } else if (!parseOffset(zone, p.offsetSeconds)) {
    return std::nullopt;
  }
  return p;
}

// ISO-like free forms: "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss",
// "yyyy-MM-ddTHH:mm:ss[Z|+hh:mm]".
std::optional<Parsed> parseFreeForm(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.pop_back();
  // An offset without "+0" in it, such as -0500, is not noticed by parse and arrives here, so the
  // RFC form is tried first.
  if (auto rfc = parseRfcForm(text, false))
    return rfc;
  int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0, used = 0;
  char sep1 = 0, sep2 = 0, mid = 0;
  if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%c%2d:%2d:%2d%n", &y, &sep1, &m, &sep2, &d, &mid, &hh,
                  &mi, &ss, &used) != 9) {
    // The failed scan may have filled some of the time fields, so they are cleared before the
    // date-only try. "2026-12-18" then means midnight, and `mid` is set to a space to pass the
    // separator test.
    hh = mi = ss = 0;
    if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%n", &y, &sep1, &m, &sep2, &d, &used) != 5) {
      return std::nullopt;
    }
    mid = ' ';
  }
  if (sep1 != sep2 || (sep1 != '-' && sep1 != '/') || (mid != ' ' && mid != 'T'))
    return std::nullopt;
  Parsed p;
  p.fields.tm_year = y - 1900;
  p.fields.tm_mon = m - 1;
  p.fields.tm_mday = d;
  p.fields.tm_hour = hh;
  p.fields.tm_min = mi;
  p.fields.tm_sec = ss;
  if (!validFields(p.fields))
    return std::nullopt;
  std::string rest = text.substr(used);
  if (rest.empty())
    return p;
  if (rest == "Z" || rest == " GMT" || rest == " UTC") {
    p.hasZone = true;
    return p;
  }
  if (!rest.empty() && rest[0] == ' ')
    rest.erase(0, 1);
  if (!parseOffset(rest, p.offsetSeconds))
    return std::nullopt;
  p.hasZone = true;
  return p;
}

std::optional<Parsed> parse(std::string text) {
  bool hasOffset = text.find("+0") != std::string::npos;
  // Beside an offset the word GMT adds nothing and would not fit the form: "16:00:00 GMT+0800"
  // becomes "16:00:00 +0800", which parseRfcForm can read.
  if (hasOffset) {
    for (auto at = text.find("GMT"); at != std::string::npos; at = text.find("GMT"))
      text.erase(at, 3);
  }
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper.find("GMT") != std::string::npos)
    return parseRfcForm(text, true);
  if (hasOffset)
    return parseRfcForm(text, false);
  return parseFreeForm(text);
}

// The device's local wall-clock time of a UTC instant, as naive seconds.
std::int64_t localNaiveSeconds(std::int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return naiveSeconds(local);
}

std::optional<std::int64_t> localNaive(const std::string& text) {
  auto parsed = parse(text);
  if (!parsed)
    return std::nullopt;
  std::int64_t naive = naiveSeconds(parsed->fields);
  // A time without a zone is local already. Otherwise subtracting the offset gives UTC: 16:00 at
  // +0800 is 08:00 UTC, which a device in UTC+8 shows as 16:00 again.
  if (!parsed->hasZone)
    return naive;
  return localNaiveSeconds(naive - parsed->offsetSeconds);
}

}  // namespace

std::optional<std::int64_t> ServerDate::ToServerSeconds(const std::string& text) {
  auto naive = localNaive(text);
  if (!naive)
    return std::nullopt;
  return *naive - kEightHours;
}

std::optional<ServerDate::LocalDateTime> ServerDate::ToLocal(const std::string& text) {
  auto naive = localNaive(text);
  if (!naive)
    return std::nullopt;
  // Division rounds toward zero, so a negative value is shifted first to round down: -1 gives day
  // -1 and a rest of 86399, which is 23:59:59 on 1969-12-31.
  std::int64_t days = *naive >= 0 ? *naive / 86400 : (*naive - 86399) / 86400;
  std::int64_t rest = *naive - days * 86400;
  // Civil date from days (inverse of daysFromCivil).
  std::int64_t z = days + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int y = static_cast<int>(yoe) + static_cast<int>(era * 400);
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March here: 0 to 9 are March to December, 10 and 11 are January and
  // February, for which the year is raised by one below.
  unsigned mp = (5 * doy + 2) / 153;
  unsigned d = doy - (153 * mp + 2) / 5 + 1;
  unsigned m = mp < 10 ? mp + 3 : mp - 9;
  LocalDateTime out;
  out.year = y + (m <= 2);
  out.month = static_cast<int>(m);
  out.day = static_cast<int>(d);
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest / 60 % 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}
