#pragma once
// The review flow on the desktop: a request answers after a latency (failing offline), and the
// launch shows a review card the player answers; the stored choice is not reported, as on phones.
// The card also offers the store page, opened through the system opener.

#include "platform/device/ISystemOpener.h"
#include "platform/dialogs/IDialogPresenter.h"
#include "platform/review/IReview.h"

#include <memory>

struct DesktopReviewSettings {
    std::string productName;
    // The store listing; empty: the card offers no store page.
    std::string storePageUrl;
    double latencySeconds = 0.3;
};

class DesktopReview : public IReview, public std::enable_shared_from_this<DesktopReview> {
public:
    static constexpr const char* kSubmitButton = "Submit 5 stars";
    static constexpr const char* kStorePageButton = "Review in the store";
    static constexpr const char* kNotNowButton = "Not now";

    DesktopReview(std::shared_ptr<IDialogPresenter> presenter, std::function<bool()> isOnline,
                  DesktopReviewSettings settings, std::shared_ptr<ISystemOpener> opener = {});

    // The store listing of an app: "https://play.google.com/store/apps/details?id=" and its id.
    static std::string StorePageUrl(const std::string& applicationId);

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode error)> onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode error)> onDone) override;

private:
    DialogRequest Card() const;
    void Answered(const std::string& button) const;

    const std::shared_ptr<IDialogPresenter> m_presenter;
    const std::function<bool()> m_isOnline;
    const DesktopReviewSettings m_settings;
    const std::shared_ptr<ISystemOpener> m_opener;
    int m_nextId = 1;
};
