#pragma once
// Whether the device can reach the internet. Any thread.

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual NetworkReachability internetReachability() const = 0;
    bool IsReachable() const { return internetReachability() != NetworkReachability::NotReachable; }
};
