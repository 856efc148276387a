#pragma once
// The state of one full-screen ad format as the ad layer tracks it.

enum class ads_status { loading, loaded, load_failed, showing, show_fail, hide, not_ready };

namespace ZEOMediation {
using ::ads_status;
}  // namespace ZEOMediation
