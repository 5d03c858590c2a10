#pragma once
// How the desktop Pell host behaves, scripted for tests and QA with
// `--sdk-host FILE` (format in app/AUTOMATION.md): which advert kinds load
// and after how long, each request's answer and delay in order (the last one
// repeats), the sub-channel and switches the queries answer, and raw
// messages (malformed or out of order) to send at given times.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

struct PellHostScript {
    struct Advert {
        bool ready = true;       // loads at all
        float loadDelay = 1.0f;  // real seconds until loaded, and again after each show
    };
    enum class LoginAnswer { Success, Fail, None };
    struct Login {
        LoginAnswer answer = LoginAnswer::Success;
        float delay = 0.3f;
        std::string userId;  // empty: the host's stable id
    };
    // watch: watched to the end; close: closed early after closeAfter;
    // user: the player closes it; showFail: it cannot show; closeWithoutReward:
    // it closes after the countdown but no reward answer is sent.
    enum class VideoAnswer { Watch, Close, User, ShowFail, CloseWithoutReward };
    struct Video {
        VideoAnswer answer = VideoAnswer::Watch;
        float delay = 0.1f;       // until it shows
        float seconds = 5.0f;     // the countdown to the reward
        float closeAfter = 1.0f;  // for close
    };
    enum class IntersAnswer { Close, User, ShowFail };
    struct Inters {
        IntersAnswer answer = IntersAnswer::Close;
        float delay = 0.1f;
        float seconds = 2.0f;  // shown this long before it closes
    };
    struct Gift {
        int propNumber = 0;
        std::string propType;
    };
    struct RawMessage {
        float at = 0;  // unscaled seconds since launch
        std::string text;
    };

    Advert video, interstitial, banner, bigNative{false, 1.0f}, floatIcon{false, 1.0f};
    bool initSucceeds = true;
    float initDelay = 0.1f;
    std::vector<Login> login{Login{}};
    std::vector<Video> rewardedVideo{Video{}};
    std::vector<Inters> interstitialAnswers{Inters{}};
    int channelValue = 0;
    bool supportExit = false, singleGame = true, customSwitch = false;
    std::map<std::string, Gift> gifts;
    std::vector<std::string> blockedWords;
    std::vector<RawMessage> send;

    // The defaults for a window: the player closes adverts; headless they
    // close by themselves.
    static PellHostScript defaults(bool headless);
};

// Refuses anything that does not fit: unknown keys, wrong types, negative
// times, unknown answers. `error` names the field and what was expected.
std::optional<PellHostScript> parsePellHostScript(std::string_view text, bool headless, std::string* error);
std::optional<PellHostScript> loadPellHostScript(const std::string& path, bool headless, std::string* error);

}  // namespace rs
