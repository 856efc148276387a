#pragma once
// A banner or medium-rectangle view of a stand-in network: loads through the network, shown as a
// placeholder panel at its position while visible.

#include "platform/ads/IAdNetwork.h"

#include <atomic>
#include <mutex>

class BannerView : public IBannerView, public std::enable_shared_from_this<BannerView> {
public:
    using LoadHandler = std::function<void(const std::shared_ptr<BannerView>& view)>;
    // Main thread: the view was shown, hidden or destroyed.
    using ChangeHandler = std::function<void(const BannerView& view)>;

    BannerView(int id, std::string adUnitId, BannerSize size, BannerPosition position, LoadHandler onLoad,
               ChangeHandler onChange);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool isVisible() const override { return m_visible.load() && !m_destroyed.load(); }
    bool isLoaded() const override { return m_loaded.load(); }
    BannerSize size() const override { return m_size; }
    BannerPosition position() const override { return m_position; }
    // Banner or MediumRectangle, after the view's size.
    AdFormat format() const;
    std::optional<ResponseInfo> GetResponseInfo() const override;
    void SetEvents(AdEvents events) override;

    // The network's answer to a load, on its thread.
    void CompleteLoad(const ResponseInfo& response, const std::optional<AdValue>& paid);
    void FailLoad(const AdError& error);
    // A click, as phone banners report it: clicked, then the landing page's full-screen content
    // opened and, once the player is back, closed.
    void RaiseClickThrough() const;

    int id() const { return m_id; }
    const std::string& adUnitId() const { return m_adUnitId; }
    bool wasDestroyed() const { return m_destroyed.load(); }

private:
    AdEvents Events() const;

    const int m_id;
    const std::string m_adUnitId;
    const BannerSize m_size;
    const BannerPosition m_position;
    const LoadHandler m_onLoad;
    const ChangeHandler m_onChange;
    mutable std::mutex m_mutex;
    AdEvents m_events;
    std::optional<ResponseInfo> m_response;
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_visible{true};
    std::atomic<bool> m_destroyed{false};
};
