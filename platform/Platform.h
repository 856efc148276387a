#pragma once
// The phone and outside services the game talks to, as replaceable stand-ins: the app installs
// the desktop ones, tests the scripted ones. Getters may be called from any thread.

#include "platform/ads/DesktopAdSettings.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/attribution/IAttribution.h"
#include "platform/consent/IConsentService.h"
#include "platform/device/INetworkReachability.h"
#include "platform/device/ISystemOpener.h"
#include "platform/device/IVibrator.h"
#include "platform/dialogs/IDialogPresenter.h"
#include "platform/notifications/INotifications.h"
#include "platform/remoteconfig/IRemoteConfig.h"
#include "platform/review/IReview.h"

#include <filesystem>
#include <memory>
#include <optional>

class ScriptedAdNetwork;
class ScriptedAnalytics;
class ScriptedAttribution;
class ScriptedConsentService;
class ScriptedDevice;
class ScriptedNotifications;
class ScriptedRemoteConfig;
class ScriptedReview;
class DesktopDevice;

struct DesktopPlatformOptions {
    std::optional<std::filesystem::path> remoteConfigFile;  // --remote-config; none: fetches fail
    bool offline = false;                                   // --offline
    DesktopAdSettings ads;
    // Default: the headless presenters (ads close as watched, dialogs take their first button);
    // a windowed run passes UiAdPresenter and UiDialogPresenter, which wait for the player.
    std::shared_ptr<IAdPresenter> adPresenter;
    std::shared_ptr<IDialogPresenter> dialogs;
};

struct ScriptedPlatform {
    std::shared_ptr<ScriptedAdNetwork> ads;
    std::shared_ptr<ScriptedConsentService> consent;
    std::shared_ptr<ScriptedAnalytics> analytics;
    std::shared_ptr<ScriptedRemoteConfig> remoteConfig;
    std::shared_ptr<ScriptedAttribution> attribution;
    std::shared_ptr<ScriptedNotifications> notifications;
    std::shared_ptr<ScriptedReview> review;
    std::shared_ptr<ScriptedDevice> device;
};

class Platform {
public:
    static std::shared_ptr<IAdNetwork> Ads();
    static std::shared_ptr<IConsentService> Consent();
    static std::shared_ptr<IAnalytics> Analytics();
    static std::shared_ptr<IRemoteConfig> RemoteConfig();
    static std::shared_ptr<IAttribution> Attribution();
    static std::shared_ptr<INotifications> Notifications();
    static std::shared_ptr<IReview> Review();
    static std::shared_ptr<INetworkReachability> Network();
    static std::shared_ptr<IVibrator> Vibrator();
    static std::shared_ptr<ISystemOpener> System();

    static void SetAds(std::shared_ptr<IAdNetwork> service);
    static void SetConsent(std::shared_ptr<IConsentService> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);
    static void SetRemoteConfig(std::shared_ptr<IRemoteConfig> service);
    static void SetAttribution(std::shared_ptr<IAttribution> service);
    static void SetNotifications(std::shared_ptr<INotifications> service);
    static void SetReview(std::shared_ptr<IReview> service);
    static void SetNetwork(std::shared_ptr<INetworkReachability> service);
    static void SetVibrator(std::shared_ptr<IVibrator> service);
    static void SetSystem(std::shared_ptr<ISystemOpener> service);

    // The desktop stand-ins, keeping their files in the data folder.
    static void InstallDesktop(const DesktopPlatformOptions& options);
    static ScriptedPlatform InstallScripted();
    // Drops every service; those with threads join them. Before nothing is installed, and after
    // this, the getters hand out scripted stand-ins.
    static void Shutdown();
};
