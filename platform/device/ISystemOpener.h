#pragma once
// Opens what the phone's system opens for the app: a web address (https only) and the Wi-Fi
// settings screen. Main thread.

#include <string>

class ISystemOpener {
public:
    virtual ~ISystemOpener() = default;
    // False when the address is refused (not https:) or cannot be opened.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void OpenWifiSettings() = 0;
};

// Whether an address may be handed to the system: "https://" (any letter case) and a host, with
// no blanks or control characters.
bool IsOpenableWebAddress(const std::string& url);
