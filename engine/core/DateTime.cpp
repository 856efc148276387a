/*
 * Holds a date and time as one count of seconds and converts it to and from calendar parts.
 * FromParts and Split are inverses for valid parts, counting days from 1970-01-01 without time
 * zones or leap seconds. FromParts lets parts outside their range carry over, and Parse relies on
 * that to detect them. Now asks the replaceable source when one is set, else the local wall clock.
 */
#include "engine/core/DateTime.h"

#include "engine/core/ProcessStatics.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>

namespace {
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> source;
    return source;
}
const bool kNowSourceReset = ProcessStatics::Register([] { NowSource() = nullptr; });

// Rounds down where C++ division truncates toward zero: -1 by 86400 gives -1, not 0, so the second
// before the epoch falls on the day before.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)) ? 1 : 0);
}

bool ReadNumber(std::string_view text, size_t at, size_t length, int& out) {
    if (at + length > text.size()) {
        return false;
    }
    const char* first = text.data() + at;
    const char* last = first + length;
    const auto [end, error] = std::from_chars(first, last, out);
    // from_chars stops at the first character that is no digit but accepts a minus sign, so the
    // end test turns down "1x" and the sign test "-5".
    return error == std::errc() && end == last && *first != '-' && *first != '+';
}
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Counting in months carries an overflow into the year: month 14 of 2024 is index 24301, which
    // splits into year 2025 and month 2.
    const int64_t monthIndex = static_cast<int64_t>(year) * 12 + (month - 1);
    const int64_t wholeYears = FloorDiv(monthIndex, 12);
    const auto monthOfYear = static_cast<unsigned>(monthIndex - wholeYears * 12 + 1);
    const year_month_day firstOfMonth{std::chrono::year(static_cast<int>(wholeYears)), std::chrono::month(monthOfYear),
                                      std::chrono::day(1)};
    // The day is added as an offset, so it may leave the month: 2024-02-30 is February 1 plus 29
    // days, March 1, and day 0 is the last day of the month before.
    const int64_t days = sys_days(firstOfMonth).time_since_epoch().count() + (day - 1);
    return DateTime(days * 86400 + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second);
}

DateTime DateTime::Now() {
    if (NowSource()) {
        return NowSource()();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void DateTime::SetNowSource(std::function<DateTime()> source) { NowSource() = std::move(source); }

DateTime::Parts DateTime::Split() const {
    using namespace std::chrono;
    // Flooring keeps inDay within 0..86399 before the epoch too: -1 second is day -1 with 86399
    // left, 23:59:59.
    const int64_t days = FloorDiv(m_seconds, 86400);
    const int64_t inDay = m_seconds - days * 86400;
    const year_month_day date{sys_days(std::chrono::days(days))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(inDay / 3600),
            static_cast<int>(inDay / 60 % 60),
            static_cast<int>(inDay % 60)};
}

int DateTime::year() const { return Split().year; }
int DateTime::month() const { return Split().month; }
int DateTime::day() const { return Split().day; }
int DateTime::hour() const { return Split().hour; }
int DateTime::minute() const { return Split().minute; }
int DateTime::second() const { return Split().second; }

std::string DateTime::ToString() const {
    const Parts p = Split();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The size test comes first, so the indexed reads stay inside the text.
    const bool separators =
        text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' && text[16] == ':';
    if (!separators) {
        return std::nullopt;
    }
    Parts p{};
    if (!ReadNumber(text, 0, 4, p.year) || !ReadNumber(text, 5, 2, p.month) || !ReadNumber(text, 8, 2, p.day) ||
        !ReadNumber(text, 11, 2, p.hour) || !ReadNumber(text, 14, 2, p.minute) || !ReadNumber(text, 17, 2, p.second)) {
        return std::nullopt;
    }
    const DateTime parsed = FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second);
    // Reject what only carries over into a valid date (2024-02-30, 25:00:00).
    if (parsed.ToString() != text) {
        return std::nullopt;
    }
    return parsed;
}
