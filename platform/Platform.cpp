#include "platform/Platform.h"

#include "engine/core/Application.h"
#include "engine/core/ProcessStatics.h"
#include "engine/prefs/DataPaths.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/HeadlessAdPresenter.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/analytics/ScriptedAnalytics.h"
#include "platform/attribution/DesktopAttribution.h"
#include "platform/attribution/ScriptedAttribution.h"
#include "platform/consent/DesktopConsentService.h"
#include "platform/consent/ScriptedConsentService.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopSystemOpener.h"
#include "platform/device/PosixProcessLauncher.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/dialogs/HeadlessDialogPresenter.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "platform/remoteconfig/DesktopRemoteConfig.h"
#include "platform/remoteconfig/ScriptedRemoteConfig.h"
#include "platform/review/DesktopReview.h"
#include "platform/review/ScriptedReview.h"

#include <mutex>

namespace {

// One slot per interface. Slots may share an object: network and vibrator are one device in both
// installed sets, and in the scripted set that device is the system opener too.
struct Services {
    std::shared_ptr<IAdNetwork> ads;
    std::shared_ptr<IConsentService> consent;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<INotifications> notifications;
    std::shared_ptr<IReview> review;
    std::shared_ptr<INetworkReachability> network;
    std::shared_ptr<IVibrator> vibrator;
    std::shared_ptr<ISystemOpener> system;
};

// A function-local static is built on first use, so the lock is ready even when code in another
// file's static initialisers asks for a service.
std::mutex& Lock() {
    static std::mutex mutex;
    return mutex;
}

// The reference is only to be used while Lock() is held; Get, Set and Replace take the lock before
// they come here.
Services& Current() {
    static Services services;
    return services;
}

// The next run installs its own services (or gets the scripted stand-ins on first use).
const bool kServicesReset = ProcessStatics::Register(&Platform::Shutdown);

// Returns the concrete scripted types, so that InstallScripted can give its caller the full
// objects; ToServices narrows them to the interfaces.
ScriptedPlatform MakeScripted() {
    ScriptedPlatform scripted;
    scripted.ads = std::make_shared<ScriptedAdNetwork>();
    scripted.consent = std::make_shared<ScriptedConsentService>();
    scripted.analytics = std::make_shared<ScriptedAnalytics>();
    scripted.remoteConfig = std::make_shared<ScriptedRemoteConfig>();
    scripted.attribution = std::make_shared<ScriptedAttribution>();
    scripted.notifications = std::make_shared<ScriptedNotifications>();
    scripted.review = std::make_shared<ScriptedReview>();
    scripted.device = std::make_shared<ScriptedDevice>();
    return scripted;
}

Services ToServices(const ScriptedPlatform& scripted) {
    // The values are matched to the fields of Services by position, so a slot added or moved there
    // must be added or moved here. The device appears three times: as network, vibrator and
    // system.
    return Services{scripted.ads,         scripted.consent,       scripted.analytics, scripted.remoteConfig,
                    scripted.attribution, scripted.notifications, scripted.review,    scripted.device,
                    scripted.device,      scripted.device};
}

// Fills what nothing installed yet with scripted stand-ins. Called under the lock.
void EnsureInstalled() {
    Services& services = Current();
    // The ads slot is the test for the whole set: when it is null, all ten slots are written at
    // once.
    if (!services.ads) {
        services = ToServices(MakeScripted());
    }
}

// The member pointer chooses the slot, so one template serves all ten getters. The pointer is
// copied while the lock is held, and a swap on another thread can't end the service under the
// caller.
template <typename T>
std::shared_ptr<T> Get(std::shared_ptr<T> Services::*member) {
    const std::lock_guard lock{Lock()};
    EnsureInstalled();
    return Current().*member;
}

template <typename T>
void Set(std::shared_ptr<T> Services::*member, std::shared_ptr<T> service) {
    std::shared_ptr<T> previous;
    {
        const std::lock_guard lock{Lock()};
        // Must come before the exchange. If SetConsent were the first call and stored into an
        // empty set, ads would still be null and the next getter would overwrite the new consent
        // service with a scripted one.
        EnsureInstalled();
        previous = std::exchange(Current().*member, std::move(service));
    }
    // The old service (and any thread of its own) ends outside the lock.
}

void Replace(Services services) {
    // Declared outside the block so that the old set is released after the lock. A service that
    // joins its thread on destruction could otherwise wait for a thread that is itself waiting for
    // this mutex in a getter.
    Services previous;
    {
        const std::lock_guard lock{Lock()};
        previous = std::exchange(Current(), std::move(services));
    }
}

}  // namespace

std::shared_ptr<IAdNetwork> Platform::Ads() { return Get(&Services::ads); }
std::shared_ptr<IConsentService> Platform::Consent() { return Get(&Services::consent); }
std::shared_ptr<IAnalytics> Platform::Analytics() { return Get(&Services::analytics); }
std::shared_ptr<IRemoteConfig> Platform::RemoteConfig() { return Get(&Services::remoteConfig); }
std::shared_ptr<IAttribution> Platform::Attribution() { return Get(&Services::attribution); }
std::shared_ptr<INotifications> Platform::Notifications() { return Get(&Services::notifications); }
std::shared_ptr<IReview> Platform::Review() { return Get(&Services::review); }
std::shared_ptr<INetworkReachability> Platform::Network() { return Get(&Services::network); }
std::shared_ptr<IVibrator> Platform::Vibrator() { return Get(&Services::vibrator); }
std::shared_ptr<ISystemOpener> Platform::System() { return Get(&Services::system); }

void Platform::SetAds(std::shared_ptr<IAdNetwork> service) { Set(&Services::ads, std::move(service)); }
void Platform::SetConsent(std::shared_ptr<IConsentService> service) { Set(&Services::consent, std::move(service)); }
void Platform::SetAnalytics(std::shared_ptr<IAnalytics> service) { Set(&Services::analytics, std::move(service)); }
void Platform::SetRemoteConfig(std::shared_ptr<IRemoteConfig> service) {
    Set(&Services::remoteConfig, std::move(service));
}
void Platform::SetAttribution(std::shared_ptr<IAttribution> service) {
    Set(&Services::attribution, std::move(service));
}
void Platform::SetNotifications(std::shared_ptr<INotifications> service) {
    Set(&Services::notifications, std::move(service));
}
void Platform::SetReview(std::shared_ptr<IReview> service) { Set(&Services::review, std::move(service)); }
void Platform::SetNetwork(std::shared_ptr<INetworkReachability> service) {
    Set(&Services::network, std::move(service));
}
void Platform::SetVibrator(std::shared_ptr<IVibrator> service) { Set(&Services::vibrator, std::move(service)); }
void Platform::SetSystem(std::shared_ptr<ISystemOpener> service) { Set(&Services::system, std::move(service)); }

// Builds the complete set in a local and swaps it in as the last step, so other threads get
// services of the old set or the new one and never find a half-filled set. If a constructor
// throws, the old set stays in place.
void Platform::InstallDesktop(const DesktopPlatformOptions& options) {
    auto device = std::make_shared<DesktopDevice>(options.offline);
    // Holds the device weakly, so the services given this check don't keep it alive; once the
    // device is gone the answer is false, the same as being offline.
    const std::function<bool()> isOnline = [weak = std::weak_ptr<DesktopDevice>(device)] {
        const auto reachability = weak.lock();
        return reachability && reachability->IsReachable();
    };
    const auto adPresenter = options.adPresenter ? options.adPresenter : std::make_shared<HeadlessAdPresenter>();
    std::shared_ptr<IDialogPresenter> dialogs = options.dialogs;
    if (!dialogs) {
        auto headless = std::make_shared<HeadlessDialogPresenter>();
        // Set through the concrete type before the pointer is narrowed to IDialogPresenter, the
        // type that the services receive.
        headless->SetAutomaticAnswer(0);
        dialogs = headless;
    }
    Services services;
    services.ads = std::make_shared<DesktopAdNetwork>(options.ads, adPresenter, isOnline);
    // The consent and review services share one dialog presenter, so a presenter passed in the
    // options serves both.
    services.consent = std::make_shared<DesktopConsentService>(DataPaths::File("consent.json"), dialogs);
    services.analytics = std::make_shared<DesktopAnalytics>(DataPaths::File("analytics.jsonl"));
    services.remoteConfig = std::make_shared<DesktopRemoteConfig>(options.remoteConfigFile, isOnline);
    services.attribution = std::make_shared<DesktopAttribution>(DataPaths::File("attribution.jsonl"));
    services.notifications = std::make_shared<DesktopNotifications>(DataPaths::File("notifications.json"));
    // One opener serves both the review service and the system slot.
    const auto system = std::make_shared<DesktopSystemOpener>(std::make_shared<PosixProcessLauncher>());
    services.review = std::make_shared<DesktopReview>(
        dialogs, isOnline,
        DesktopReviewSettings{Application::productName(), DesktopReview::StorePageUrl(Application::identifier())},
        system);
    // The same device answers here and behind isOnline, so the offline option reaches ads, remote
    // config and review as well as direct network queries.
    services.network = device;
    services.vibrator = device;
    services.system = system;
    Replace(std::move(services));
}

// The returned struct shares its objects with the installed set, so a test that changes one of
// them changes what the getters hand out. A later setter replaces only the installed slot; the
// struct keeps the old object.
ScriptedPlatform Platform::InstallScripted() {
    ScriptedPlatform scripted = MakeScripted();
    Replace(ToServices(scripted));
    return scripted;
}

// Swaps in an empty set. The next getter or setter fills it through EnsureInstalled with new
// scripted objects, so nothing set on earlier ones carries over.
void Platform::Shutdown() { Replace(Services{}); }
