/*
 * Declares an ad whose identity and response are fixed at construction, leaving two flags that go
 * from false to true and stay there, and a replaceable set of handlers. Users of the ad call the
 * overridden methods and the network calls the Raise methods; m_onShow carries a show request from
 * one side to the other.
 */
#pragma once
// One loaded full-screen ad of a stand-in network; the network decides how a show goes.

#include "platform/ads/IAdNetwork.h"

#include <atomic>
#include <mutex>

class FullScreenAd : public IFullScreenAd, public std::enable_shared_from_this<FullScreenAd> {
public:
    using ShowHandler =
        std::function<void(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> onUserEarnedReward)>;

    FullScreenAd(AdFormat format, std::string adUnitId, std::optional<ResponseInfo> response, ShowHandler onShow);

    AdFormat format() const override { return m_format; }
    const std::string& adUnitId() const override { return m_adUnitId; }
    bool CanShowAd() const override;
    void Show(std::function<void()> onUserEarnedReward = {}) override;
    void Destroy() override;
    // Needs no lock because m_response is const, and still answers after Destroy.
    std::optional<ResponseInfo> GetResponseInfo() const override { return m_response; }
    void SetEvents(AdEvents events) override;

    // Raised by the network, on its thread; nothing is raised after Destroy.
    void RaisePaid(const AdValue& value) const;
    void RaiseImpression() const;
    void RaiseClicked() const;
    void RaiseOpened() const;
    void RaiseClosed() const;
    void RaiseFailed(const AdError& error) const;

    bool wasDestroyed() const { return m_destroyed.load(); }

private:
    AdEvents Events() const;

    const AdFormat m_format;
    const std::string m_adUnitId;
    const std::optional<ResponseInfo> m_response;
    const ShowHandler m_onShow;
    // Guards m_events; mutable so that the const Events can lock it.
    mutable std::mutex m_mutex;
    AdEvents m_events;
    std::atomic<bool> m_shown{false};
    std::atomic<bool> m_destroyed{false};
};
