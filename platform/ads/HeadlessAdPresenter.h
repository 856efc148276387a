#pragma once
// Ad presenter without a screen: a full-screen ad stays "up" for its countdown of unscaled time
// and then closes by itself as watched (unless auto-close is off); tests press close and click.

#include "platform/ads/AdShowing.h"

#include <map>
#include <memory>
#include <optional>

class HeadlessAdPresenter : public IAdPresenter, public std::enable_shared_from_this<HeadlessAdPresenter> {
public:
    void SetAutoClose(bool autoClose) { m_autoClose = autoClose; }

    void PresentFullScreen(const FullScreenPresentation& presentation, std::function<void()> onClicked,
                           std::function<void(PresentationResult)> onClosed) override;
    void UpdatePanel(const AdPanel& panel) override;

    bool isPresenting() const { return m_current.has_value(); }
    std::optional<FullScreenPresentation> current() const;
    // Seconds of the countdown still to run; 0 when it ran out or nothing is up.
    double remainingSeconds() const;
    // The close button; closing before the countdown ran out is not a full watch.
    void Close();
    void Click();
    // Clicks the placeholder panel with this id; false when there is none.
    bool ClickPanel(int id);
    const std::map<int, AdPanel>& panels() const { return m_panels; }

private:
    void Finish(bool watchedToEnd);

    bool m_autoClose = true;
    std::optional<AdShowing> m_current;
    uint64_t m_serial = 0;
    std::map<int, AdPanel> m_panels;
};
