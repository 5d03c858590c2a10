#pragma once
// An advert's status report from the host, and the kinds and statuses it uses.
#include <string>

namespace rs {

struct AdParams {
    std::string platform, adCode, adSource;
    int adType = 0;
    int adStatus = 0;
};

namespace AdType {
constexpr int Unspecified = 0, Splash = 1, Banner = 2, Interstitial = 3, Video = 4, BigNative = 5, FloatIcon = 6,
              NativeLucency = 7;
}

// There is no 503.
namespace AdStatus {
constexpr int Loaded = 501, LoadFailed = 502, Shown = 504, ShowFailed = 505, Clicked = 506, Closed = 507;
}

}  // namespace rs
