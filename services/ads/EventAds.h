#pragma once
// The hub through which the ad-network wrapper reports to the ad layer; raised on the main thread.

#include "engine/core/Event.h"
#include "platform/ads/AdTypes.h"
#include "services/ads/AdPlacement.h"

#include <functional>

class EventAds {
public:
    using Action = std::function<void()>;

    static inline Event<> OnShowSuccessAppopen;
    static inline Event<> OnShowSuccessMrec;
    static inline Event<> OnShowFailMrec;
    static inline Event<> OnHideMrec;
    static inline Event<> OnResetTimeInter;
    static inline Event<const AdError&> OnLoadFailInter;
    static inline Event<> OnLoadSuccessInter;
    static inline Event<AdPlacement, const Action&> OnShowFailInter;
    static inline Event<AdPlacement, const Action&, bool> OnShowSuccessInter;
    static inline Event<> OnClickInter;
    static inline Event<> OnLoadFailReward;
    static inline Event<> OnLoadSuccessReward;
    static inline Event<const Action&> OnNotiFailReward;
    static inline Event<AdPlacement> OnShowFailReward;
    static inline Event<AdPlacement> OnShowSuccessReward;
    static inline Event<> OnClickReward;
    static inline Event<AdPlacement, const Action&> OnCompleteReward;

    // Drops every listener (a run's end).
    static void Clear();
};
