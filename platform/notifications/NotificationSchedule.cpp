#include "platform/notifications/NotificationSchedule.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// The cast cuts toward zero: a time 10.9 seconds after the epoch is stored as 10, so a reloaded
// fire time can differ from the one set by less than a second.
int64_t ToSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// The caller must keep seconds within what the clock's duration can hold, or the conversion
// overflows; FromJson checks against kLatestSeconds first.
std::chrono::system_clock::time_point FromSeconds(int64_t seconds) {
    return std::chrono::system_clock::time_point{std::chrono::seconds{seconds}};
}

// A whole number of field `name` within [low, high]; a stored value outside it is a damaged file.
int64_t Whole(const nlohmann::json& object, const char* name, int64_t low, int64_t high) {
    // A missing field throws nlohmann's own exception here. Fractions, strings and booleans get
    // past this line but fail the type tests below.
    const nlohmann::json& value = object.at(name);
    // nlohmann keeps non-negative whole numbers unsigned, so those are compared before any conversion.
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(high)
                                                 : value.is_number_integer() && value.get<int64_t>() <= high;
    // The signed read comes only after fits has held. A stored 9223372036854775808 is refused as
    // too large, where converting it first would have made it negative.
    if (!fits || value.get<int64_t>() < low) {
        throw std::invalid_argument(std::string{name} + " must be a whole number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not " + value.dump());
    }
    return value.get<int64_t>();
}

// Seconds since 1970 that the clock's time points can hold.
constexpr int64_t kLatestSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count();
// Ids stay below the largest int so the next id can always be formed.
constexpr int64_t kLargestId = std::numeric_limits<int>::max() - 1;

}  // namespace

NotificationSchedule::NotificationSchedule(Clock clock) : m_clock(std::move(clock)) {}

// An empty m_clock means the system clock.
std::chrono::system_clock::time_point NotificationSchedule::Now() const {
    return m_clock ? m_clock() : std::chrono::system_clock::now();
}

// A channel whose id is already known is overwritten in its place, so registering the same channel
// at every start does not lengthen the list.
void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    const auto found = std::find_if(m_channels.begin(), m_channels.end(),
                                    [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (found != m_channels.end()) {
        *found = channel;
    } else {
        m_channels.push_back(channel);
    }
}

int NotificationSchedule::Send(const Notification& notification, const std::string& channelId) {
    if (m_nextId > kLargestId) {
        // The ids have run up to the top (a schedule kept for ages, or a file that says so): the next one is the
        // lowest id no notification holds, so the id after it still fits and the file stays readable.
        m_nextId = 1;
        while (Status(m_nextId) != NotificationStatus::Unknown) {
            ++m_nextId;
        }
    }
    const int id = m_nextId++;
    m_notifications.push_back(ScheduledNotification{id, channelId, notification});
    return id;
}

NotificationStatus NotificationSchedule::Status(int id) const {
    const auto found = std::find_if(m_notifications.begin(), m_notifications.end(),
                                    [id](const ScheduledNotification& n) { return n.id == id; });
    if (found == m_notifications.end()) {
        return NotificationStatus::Unknown;
    }
    // A fire time equal to the present already counts as delivered.
    return found->notification.fireTime > Now() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

// The entry keeps its id and its place in the list. The fire time is replaced with the rest, so a
// delivered notification given a later time reads as Scheduled again.
bool NotificationSchedule::Update(int id, const Notification& notification, const std::string& channelId) {
    for (ScheduledNotification& entry : m_notifications) {
        if (entry.id == id) {
            entry.notification = notification;
            entry.channelId = channelId;
            return true;
        }
    }
    return false;
}

bool NotificationSchedule::Cancel(int id) {
    return std::erase_if(m_notifications, [id](const ScheduledNotification& n) { return n.id == id; }) > 0;
}

void NotificationSchedule::CancelAll() { m_notifications.clear(); }

// FromJson requires each key written here, so a key renamed or added on one side must be changed
// on the other. Files saved earlier lack a newly required key and would be refused as a whole.
nlohmann::json NotificationSchedule::ToJson() const {
    nlohmann::json channels = nlohmann::json::array();
    for (const NotificationChannel& c : m_channels) {
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"importance", static_cast<int>(c.importance)},
                            {"description", c.description},
                            {"group", c.group},
                            {"canBypassDnd", c.canBypassDnd},
                            {"canShowBadge", c.canShowBadge},
                            {"enableLights", c.enableLights},
                            {"enableVibration", c.enableVibration}});
    }
    nlohmann::json notifications = nlohmann::json::array();
    for (const ScheduledNotification& n : m_notifications) {
        const Notification& body = n.notification;
        notifications.push_back({{"id", n.id},
                                 {"channel", n.channelId},
                                 {"fireTime", ToSeconds(body.fireTime)},
                                 {"title", body.title},
                                 {"text", body.text},
                                 {"smallIcon", body.smallIcon},
                                 {"largeIcon", body.largeIcon},
                                 {"showTimestamp", body.showTimestamp}});
    }
    return {{"nextId", m_nextId}, {"channels", channels}, {"notifications", notifications}};
}

// Reads everything into locals and assigns the members at the end, so a throw halfway leaves the
// former state untouched.
void NotificationSchedule::FromJson(const nlohmann::json& document) {
    std::vector<NotificationChannel> channels;
    for (const auto& c : document.at("channels")) {
        // Importance is treated more gently than the other numbers: a whole number outside the
        // enum is clamped, so 9 becomes High and -5 becomes None. Only a value that is not whole
        // or does not fit 32 bits is an error.
        channels.push_back(NotificationChannel{
            c.at("id").get<std::string>(), c.at("name").get<std::string>(),
            static_cast<Importance>(std::clamp<int64_t>(Whole(c, "importance", INT32_MIN, INT32_MAX), 0, 3)),
            c.at("description").get<std::string>(), c.at("group").get<std::string>(), c.at("canBypassDnd").get<bool>(),
            c.at("canShowBadge").get<bool>(), c.at("enableLights").get<bool>(), c.at("enableVibration").get<bool>()});
    }
    std::vector<ScheduledNotification> notifications;
    // The counter may stand one above the largest allowed id, hence the + 1.
    int nextId = static_cast<int>(Whole(document, "nextId", 1, kLargestId + 1));
    for (const auto& n : document.at("notifications")) {
        Notification body{
            n.at("title").get<std::string>(),     n.at("text").get<std::string>(),
            n.at("smallIcon").get<std::string>(), n.at("largeIcon").get<std::string>(),
            n.at("showTimestamp").get<bool>(),    FromSeconds(Whole(n, "fireTime", -kLatestSeconds, kLatestSeconds))};
        const int id = static_cast<int>(Whole(n, "id", 1, kLargestId));
        // Lifts a stored counter that lags behind the entries: nextId 3 with an entry of id 7
        // gives 8. The limit on id keeps id + 1 within int.
        nextId = std::max(nextId, id + 1);
        notifications.push_back(ScheduledNotification{id, n.at("channel").get<std::string>(), std::move(body)});
    }
    if (nextId < 1) {
        throw std::invalid_argument("nextId must be positive");
    }
    m_channels = std::move(channels);
    m_notifications = std::move(notifications);
    m_nextId = nextId;
}
