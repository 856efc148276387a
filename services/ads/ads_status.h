#pragma once
// The state of one full-screen ad format as the ad layer tracks it.

enum class ads_status { loading, loaded, load_failed, showing, hide, show_fail };
