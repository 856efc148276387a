#pragma once
// The phone and outside services the game talks to, as replaceable stand-ins: the app installs
// the desktop ones, tests the scripted ones.

#include "platform/ads/DesktopAdSettings.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/ads/PlatformAds.h"
#include "platform/analytics/PlatformAnalytics.h"
#include "platform/attribution/PlatformAttribution.h"
#include "platform/consent/PlatformConsent.h"
#include "platform/device/PlatformNetwork.h"
#include "platform/device/PlatformSystem.h"
#include "platform/device/PlatformVibrator.h"
#include "platform/dialogs/IDialogPresenter.h"
#include "platform/notifications/PlatformNotifications.h"
#include "platform/remoteconfig/PlatformRemoteConfig.h"
#include "platform/review/PlatformReview.h"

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

// Installs the services as a set. Each service's getter and setter is declared in its own header
// (platform/ads/PlatformAds.h, platform/device/PlatformVibrator.h, ...), all included here.
namespace Platform {
// The desktop stand-ins, keeping their files in the data folder.
void InstallDesktop(const DesktopPlatformOptions& options);
ScriptedPlatform InstallScripted();
// Drops every service; those with threads join them. Before nothing is installed, and after
// this, the getters hand out scripted stand-ins.
void Shutdown();
}  // namespace Platform
