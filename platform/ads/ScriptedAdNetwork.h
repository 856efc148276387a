#pragma once
// The ad network for tests: every load answer, show outcome, click, pay, delay and callback
// thread is chosen by the test; every call is recorded.

#include "platform/ads/AdNetworkBase.h"
#include "platform/common/ScriptedCallbacks.h"

#include <deque>
#include <map>

struct ScriptedAdLoad {
    std::optional<AdError> error;  // set: the load fails with it
    std::optional<ResponseInfo> response = ResponseInfo{AdapterResponseInfo{"Scripted network", "scripted-1"}};
};

struct ScriptedAdShow {
    std::optional<AdError> failure;  // set: the full-screen content fails instead of opening
    bool click = false;
    bool earnReward = true;  // rewarded ads: watched to the end
    std::optional<AdValue> paid = AdValue{1500000, "USD"};
};

class ScriptedAdNetwork : public AdNetworkBase {
public:
    ScriptedAdNetwork();

    ScriptedCallbacks& callbacks() { return m_callbacks; }

    void Initialize(std::function<void()> onInitializationComplete) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, AdLoadCallback onLoaded) override;

    // Answers of the next loads of a format, in order; with none queued a load fills.
    void QueueLoad(AdFormat format, ScriptedAdLoad load);
    // How every later show of a format goes (banner views use it for their pay).
    void SetShow(AdFormat format, ScriptedAdShow show);

    // "load interstitial unit-1", "show rewarded unit-2", "banner 1 load", ...
    std::vector<std::string> calls() const;
    int initializeCount() const { return m_initializeCount.load(); }

protected:
    void Deliver(std::function<void()> work, double delaySeconds) override;
    void LoadBanner(const std::shared_ptr<BannerView>& view) override;
    void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> onUserEarnedReward) override;

private:
    void Record(std::string call);
    ScriptedAdLoad NextLoad(AdFormat format);
    ScriptedAdShow ShowOf(AdFormat format) const;

    mutable std::mutex m_mutex;
    std::map<AdFormat, std::deque<ScriptedAdLoad>> m_loads;
    std::map<AdFormat, ScriptedAdShow> m_shows;
    std::vector<std::string> m_calls;
    std::atomic<int> m_initializeCount{0};
    ScriptedCallbacks m_callbacks{"scripted-ads"};
};
