#pragma once
// The store's in-app review flow: request a flow (review information or an error), then launch
// it. Results arrive on the main thread.

#include <functional>
#include <optional>
#include <string>

enum class ReviewErrorCode { NoError, PlayStoreNotFound, NetworkError, InvalidRequest, ErrorValueNotSet };

struct ReviewInfo {
    int id = 0;
};

class IReview {
public:
    virtual ~IReview() = default;
    virtual void
    RequestReviewFlow(std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode error)> onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode error)> onDone) = 0;
};
