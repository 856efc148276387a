/*
 * Takes a fetched set of remote values and writes them into the preference keys, driven by one
 * table that ties a remote key to a typed target and, for whole numbers, a permitted range. Apply
 * looks for the gate key first, then walks the table in order and hands the text of a present key
 * to CopyRow, which parses it by the target's type and either stores it or returns a reason. A
 * refused value leaves its preference as it was and does not stop the rows after it, so a copy may
 * be partial.
 */
#include "services/remoteconfig/RemoteConfigCopy.h"

#include "platform/remoteconfig/IRemoteConfig.h"
#include "utilities/Data/PrefData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <variant>

namespace {

using Target = std::variant<const PrefData::Bool*, const PrefData::Int*, const PrefData::Text*>;

// The type held in target picks the parser in CopyRow, so a row must point at a preference of the
// kind the remote key carries. lowest and highest are read for whole-number targets alone.
struct Row {
    const char* remoteKey;
    Target target;
    // Whole numbers only: the values the key can take. Durations run from 0 to a week in their unit, which keeps
    // every later conversion (minutes to seconds, milliseconds to seconds) inside the int range.
    int32_t lowest = INT32_MIN;
    int32_t highest = INT32_MAX;
};

constexpr int32_t kWeekSeconds = 7 * 24 * 3600;
constexpr int32_t kWeekMinutes = kWeekSeconds / 60;
// 604,800,000, which fits an int32_t (at most 2,147,483,647); four weeks in milliseconds would
// not.
constexpr int32_t kWeekMilliseconds = kWeekSeconds * 1000;

// The store key equals the remote key except for the two whose store keys end in a blank.
const std::array<Row, 30>& Rows() {
    // The row count is part of the type, so adding a key means raising 30 here and in the return
    // type. With fewer rows than the count, the remaining ones would be filled with a null
    // remoteKey.
    static const std::array<Row, 30> rows{{
        {"on_off_ads", &PrefData::on_off_ads},
        {"open_ad_on_off", &PrefData::open_ad_on_off},
        {"show_open_ads_first_open", &PrefData::show_open_ads_first_open},
        {"resume_ads", &PrefData::resume_ads},
        {"show_open_ads_resume", &PrefData::show_open_ads_resume},
        {"open_ads_capping_time", &PrefData::open_ads_capping_time, 0, kWeekSeconds},
        {"banner_ad_on_off", &PrefData::banner_ad_on_off},
        {"banner_size_option", &PrefData::banner_size_option},
        {"inter_ad_on_off", &PrefData::inter_ad_on_off},
        {"no_inter_duration_1st_open", &PrefData::no_inter_duration_1st_open, 0, kWeekSeconds},
        {"no_inter_duration_2nd_open", &PrefData::no_inter_duration_2nd_open, 0, kWeekSeconds},
        {"inter_capping_time", &PrefData::inter_capping_time, 0, kWeekSeconds},
        {"mrec_ad_on_off", &PrefData::mrec_ad_on_off},
        {"on_off_ads_break", &PrefData::on_off_ads_break},
        {"ads_break_time", &PrefData::ads_break_time, 0, kWeekSeconds},
        {"on_off_no_internet", &PrefData::on_off_no_internet},
        {"app_update_on_off", &PrefData::app_update_on_off},
        {"app_update_min_version", &PrefData::app_update_min_version},
        {"user_highly_engagement_on_off", &PrefData::user_highly_engagement_on_off},
        {"user_highly_engagement_time", &PrefData::user_highly_engagement_time, 0, kWeekMinutes},
        {"user_highly_engagement_inter_adbreak_capping", &PrefData::user_highly_engagement_inter_adbreak_capping, 0,
         kWeekSeconds},
        {"delay_call", &PrefData::delay_call, 0, kWeekMilliseconds},
        {"open_ad_id", &PrefData::open_ad_id},
        {"banner_ad_id", &PrefData::banner_ad_id},
        {"mrec_ad_id", &PrefData::mrec_ad_id},
        {"inter_ad_id", &PrefData::inter_ad_id},
        {"reward_ad_id", &PrefData::reward_ad_id},
        {"on_off_bonus_inter", &PrefData::on_off_bonus_inter},
        {"on_off_banner_in_loading", &PrefData::on_off_banner_in_loading},
        {"on_off_rate", &PrefData::on_off_rate},
    }};
    return rows;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here; otherwise first would be npos and substr would throw.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Lower(std::string text) {
    // The parameter is unsigned because tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Writes the row's value when it fits; otherwise says why not.
std::optional<std::string> CopyRow(const Row& row, const std::string& text) {
    if (const auto* truth = std::get_if<const PrefData::Bool*>(&row.target)) {
        const std::optional<bool> value = RemoteConfigCopy::ReadTruth(text);
        if (!value) {
            return "not a truth value";
        }
        (*truth)->Set(*value);
    } else if (const auto* whole = std::get_if<const PrefData::Int*>(&row.target)) {
        const std::optional<int32_t> value = RemoteConfigCopy::ReadWhole(text);
        if (!value) {
            return "not a whole number of at most 64 bits";
        }
        // The range is tested after narrowing, and the message reports that narrowed number. For a
        // duration limited to 0 to 604800, the text 3000000000 arrives here as -1294967296 and is
        // refused.
        if (*value < row.lowest || *value > row.highest) {
            return "stored as " + std::to_string(*value) + ", outside " + std::to_string(row.lowest) + " to " +
                   std::to_string(row.highest);
        }
        (*whole)->Set(*value);
    } else {
        // The length is in bytes and exactly 256 still passes. Text is stored as received, with no
        // trimming, and an empty one is accepted.
        if (text.size() > RemoteConfigCopy::kMaximumTextLength) {
            return "longer than " + std::to_string(RemoteConfigCopy::kMaximumTextLength) + " characters";
        }
        std::get<const PrefData::Text*>(row.target)->Set(text);
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> RemoteConfigCopy::RemoteKeys() {
    std::vector<std::string> keys;
    for (const Row& row : Rows()) {
        keys.emplace_back(row.remoteKey);
    }
    return keys;
}

// Trims and lowers the text, then wants an exact match: " Yes" is true and "OFF" is false, while
// "2" or an empty text is in neither list and gives no value.
std::optional<bool> RemoteConfigCopy::ReadTruth(const std::string& text) {
    static constexpr std::array<const char*, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<const char*, 6> kFalse{"0", "false", "f", "no", "n", "off"};
    const std::string word = Lower(Trimmed(text));
    const auto is = [&word](const char* candidate) { return word == candidate; };
    if (std::any_of(kTrue.begin(), kTrue.end(), is)) {
        return true;
    }
    if (std::any_of(kFalse.begin(), kFalse.end(), is)) {
        return false;
    }
    return std::nullopt;
}

// Parses as a 64-bit integer, falls back to a real number, then keeps the low 32 bits: 4294967301
// comes back as 5 rather than being refused. Callers that need a range must test the result.
std::optional<int32_t> RemoteConfigCopy::ReadWhole(const std::string& text) {
    const std::string digits = Trimmed(text);
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    int64_t value = 0;
    // Comparing stop with end catches leftovers: "12abc" parses as 12 but stops at the "a".
    if (auto [stop, error] = std::from_chars(begin, end, value); error != std::errc{} || stop != end) {
        // A whole number written with a fraction part of zero ("30.0", "3e1") still counts.
        double real = 0.0;
        const auto [realStop, realError] = std::from_chars(begin, end, real);
        // 9.2e18 lies just under the int64_t limit of about 9.223e18, so the cast below cannot
        // overflow. "2.5" fails the trunc test and "inf" the finite one.
        if (digits.empty() || realError != std::errc{} || realStop != end || !std::isfinite(real) ||
            real != std::trunc(real) || std::fabs(real) >= 9.2e18) {
            return std::nullopt;
        }
        value = static_cast<int64_t>(real);
    }
    // The low 32 bits, as the store has always kept these values.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

RemoteConfigCopy::Result RemoteConfigCopy::Apply(const IRemoteConfig& config) {
    Result result;
    // Without the gate key the result keeps its defaults, with no rate and nothing listed as
    // skipped.
    if (!config.Contains(kGateKey)) {
        return result;
    }
    result.copied = true;
    for (const Row& row : Rows()) {
        if (!config.Contains(row.remoteKey)) {
            result.skipped.push_back(std::string(row.remoteKey) + ": missing");
            continue;
        }
        const std::string text = config.GetValue(row.remoteKey).StringValue();
        // A reason means the row was refused, so the rate branch runs only after a successful
        // store. Comparing the variants compares both type and address, which singles out one row.
        // When that switch is missing or refused, rate stays empty, and the caller can tell this
        // from a fetched false.
        if (const std::optional<std::string> reason = CopyRow(row, text)) {
            result.skipped.push_back(std::string(row.remoteKey) + ": " + *reason);
        } else if (row.target == Target(&PrefData::on_off_rate)) {
            result.rate = PrefData::on_off_rate.Get();
        }
    }
    return result;
}
