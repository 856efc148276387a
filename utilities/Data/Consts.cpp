/*
 * Hands the failed-ad message to the toast manager current at the call.
 */
#include "utilities/Data/Consts.h"

#include "utilities/UI/UINotify.h"

void Consts::NotiAdsFail() {
    if (UINotify* notify = UINotify::Instance.get()) {
        notify->Notify(reward_ads_failed);
    }
}
