/*
 * Empties the ad hub in one call. The events are static and outlive the objects that subscribe to
 * them, so listeners stay until removed; an event added to the class needs its own line here as
 * well.
 */
#include "services/ads/EventAds.h"

void EventAds::Clear() {
    OnShowSuccessAppopen.RemoveAllListeners();
    OnShowSuccessMrec.RemoveAllListeners();
    OnShowFailMrec.RemoveAllListeners();
    OnHideMrec.RemoveAllListeners();
    OnResetTimeInter.RemoveAllListeners();
    OnLoadFailInter.RemoveAllListeners();
    OnLoadSuccessInter.RemoveAllListeners();
    OnShowFailInter.RemoveAllListeners();
    OnShowSuccessInter.RemoveAllListeners();
    OnClickInter.RemoveAllListeners();
    OnLoadFailReward.RemoveAllListeners();
    OnLoadSuccessReward.RemoveAllListeners();
    OnNotiFailReward.RemoveAllListeners();
    OnShowFailReward.RemoveAllListeners();
    OnShowSuccessReward.RemoveAllListeners();
    OnClickReward.RemoveAllListeners();
    OnCompleteReward.RemoveAllListeners();
}
