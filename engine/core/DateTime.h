#pragma once
// A local wall-clock date and time to the second, with a text form that reads back, and a settable "now" for tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    DateTime() = default;
    // Out-of-range parts carry over (month 13 is January of the next year), as calendar arithmetic does.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The device's local time, or what the test source says.
    static DateTime Now();
    // Replaces the source of Now (null restores the system clock).
    static void SetNowSource(std::function<DateTime()> source);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    DateTime AddSeconds(int64_t seconds) const { return DateTime(m_seconds + seconds); }
    DateTime AddMinutes(int64_t minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }

    // Seconds from `from` to this (negative when this is earlier).
    int64_t SecondsSince(const DateTime& from) const { return m_seconds - from.m_seconds; }
    // Whole minutes from `from` to this, truncated toward zero.
    int64_t WholeMinutesSince(const DateTime& from) const { return SecondsSince(from) / 60; }

    // "yyyy-MM-dd HH:mm:ss", the same on every device and locale.
    std::string ToString() const;
    // Reads ToString's form; nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t seconds) : m_seconds(seconds) {}
    struct Parts {
        int year, month, day, hour, minute, second;
    };
    Parts Split() const;

    int64_t m_seconds = 0;  // local civil time, counted as if it were UTC from 1970-01-01 00:00:00
};
