#pragma once
// The gems-for-adverts offers: watching `watchCount` adverts of the offer
// grants `count` gems; the offer's `index` is its reward key.
#include <array>

namespace rs {

struct ShopGemData {
    int index = 0;
    int count = 0;
    int watchCount = 0;
};

inline constexpr std::array<ShopGemData, 6> kGemDatas{{
    {16, 5, 1},
    {17, 15, 2},
    {18, 30, 3},
    {19, 600, 7},
    {20, 1500, 9},
    {21, 3200, 12},
}};

}  // namespace rs
