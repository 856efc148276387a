/*
 * Keeps the records shared by the ad networks under one mutex and routes callbacks through
 * Deliver, which the derived class defines. Banner views and full-screen ads call back into the
 * network through weak pointers, so the network must be owned by a shared_ptr for their loads and
 * shows to arrive. Listeners and clicked views are copied out under the lock and called later
 * without it, which lets a callback use the network again.
 */
#include "platform/ads/AdNetworkBase.h"

#include <algorithm>

void AdNetworkBase::SetPartnerPrivacy(const PrivacySetting& setting) {
    const std::lock_guard lock{m_mutex};
    // Settings are appended in call order; a repeated one is kept as a further entry.
    m_privacy.push_back(setting);
}

std::vector<PrivacySetting> AdNetworkBase::partnerPrivacy() const {
    const std::lock_guard lock{m_mutex};
    return m_privacy;
}

ListenerToken AdNetworkBase::AddAppStateListener(std::function<void(AppState)> listener) {
    const std::lock_guard lock{m_mutex};
    // The token is raised before use, so the first one is 1, and tokens of removed listeners are
    // not given out again.
    m_appStateListeners.emplace_back(++m_lastToken, std::move(listener));
    return m_lastToken;
}

void AdNetworkBase::RemoveAppStateListener(ListenerToken token) {
    const std::lock_guard lock{m_mutex};
    std::erase_if(m_appStateListeners, [token](const auto& entry) { return entry.first == token; });
}

void AdNetworkBase::RaiseAppState(AppState state) {
    // The list is fixed at this moment: a listener removed before the delivery runs still hears
    // this state, and one added meanwhile does not.
    std::vector<std::function<void(AppState)>> listeners;
    {
        const std::lock_guard lock{m_mutex};
        for (const auto& entry : m_appStateListeners) {
            listeners.push_back(entry.second);
        }
    }
    Deliver(
        [listeners = std::move(listeners), state] {
            for (const auto& listener : listeners) {
                listener(state);
            }
        },
        0.0);
}

std::shared_ptr<IBannerView> AdNetworkBase::CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                             BannerPosition position) {
    // The network keeps each view in m_banners and the view keeps these handlers, so a strong
    // pointer here would form a cycle that never frees either.
    const std::weak_ptr<AdNetworkBase> weak = weak_from_this();
    const int id = m_nextBannerId++;
    auto view = std::make_shared<BannerView>(
        id, adUnitId, size, position,
        [weak](const std::shared_ptr<BannerView>& loading) {
            if (const auto self = weak.lock()) {
                self->LoadBanner(loading);
            }
        },
        [weak](const BannerView& changed) {
            if (const auto self = weak.lock()) {
                self->OnBannerChanged(changed);
            }
        });
    const std::lock_guard lock{m_mutex};
    // Nothing takes a view out of this list again, so bannerViews() also returns destroyed views.
    m_banners.push_back(view);
    return view;
}

std::vector<std::shared_ptr<BannerView>> AdNetworkBase::bannerViews() const {
    const std::lock_guard lock{m_mutex};
    return m_banners;
}

bool AdNetworkBase::ClickBanner(int id) {
    std::shared_ptr<BannerView> clicked;
    {
        const std::lock_guard lock{m_mutex};
        const auto found = std::find_if(m_banners.begin(), m_banners.end(),
                                        [id](const std::shared_ptr<BannerView>& view) { return view->id() == id; });
        if (found == m_banners.end() || (*found)->wasDestroyed() || !(*found)->isLoaded()) {
            return false;
        }
        clicked = *found;
    }
    // The lambda keeps the view alive until delivery. If the view is destroyed in between, its
    // Events() come back empty and the click raises nothing, although true was returned.
    Deliver([clicked] { clicked->RaiseClickThrough(); }, 0.0);
    return true;
}

// Does nothing by default, so a network without interest in banner changes need not override it.
void AdNetworkBase::OnBannerChanged(const BannerView&) {}

std::shared_ptr<FullScreenAd> AdNetworkBase::MakeFullScreenAd(AdFormat format, const std::string& adUnitId,
                                                              std::optional<ResponseInfo> response) {
    // Weak, so an ad the game still holds does not keep the network alive; showing it after the
    // network has gone does not reach ShowFullScreen.
    const std::weak_ptr<AdNetworkBase> weak = weak_from_this();
    return std::make_shared<FullScreenAd>(
        format, adUnitId, std::move(response),
        [weak](const std::shared_ptr<FullScreenAd>& shown, std::function<void()> onUserEarnedReward) {
            if (const auto self = weak.lock()) {
                self->ShowFullScreen(shown, std::move(onUserEarnedReward));
            }
        });
}

void AdNetworkBase::CompleteInitialization(std::function<void()> onComplete, double delaySeconds) {
    Deliver(
        [initialized = m_initialized, onComplete = std::move(onComplete)] {
            // Set before the callback, so that code run by onComplete already sees isInitialized()
            // as true.
            initialized->store(true);
            if (onComplete) {
                onComplete();
            }
        },
        delaySeconds);
}
