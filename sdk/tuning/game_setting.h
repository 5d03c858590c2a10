#pragma once
// Which platform flavour this build is and which analytics service it uses;
// the Pell channel picks its native interface from it. One per scene.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

enum class ChannelType : int { Android = 0, Ios = 1, WeiXin = 2, TiKTok = 3, NoAd = 4 };
enum class AnalyticsType : int { NoAnalytics = 0, GravityEngine = 1 };

class GameSetting : public eng::ComponentT<GameSetting> {
public:
    static inline eng::Ref<GameSetting> instance;

    ChannelType appChannelType = ChannelType::Android;
    AnalyticsType analyticsType = AnalyticsType::NoAnalytics;

    bool IsAndroid() const { return appChannelType == ChannelType::Android; }
    bool IsIos() const { return appChannelType == ChannelType::Ios; }
    bool IsWeiXin() const { return appChannelType == ChannelType::WeiXin; }
    bool IsTiKTok() const { return appChannelType == ChannelType::TiKTok; }
    bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
    bool isGravityEngine() const { return analyticsType == AnalyticsType::GravityEngine; }

    void onCreate() override;
};

}  // namespace rs
