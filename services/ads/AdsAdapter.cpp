#include "services/ads/AdsAdapter.h"

void AdsAdapter::Awake() { Instance = this; }

void AdsAdapter::ShowMrec() {}

void AdsAdapter::HideMrec(bool /*showBanner*/) {}

void AdsAdapter::HideBanner() {}
