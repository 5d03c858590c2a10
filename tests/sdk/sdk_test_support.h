#pragma once
// Shared set-up for the SDK layer's tests: a TestWorld whose build
// configuration names a channel, a folder of the test's own, and fakes for
// the network seams.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_db.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "sdk/app_config.h"
#include "sdk/net/http_client.h"
#include "sdk/orvane_sdk.h"
#include "sdk/sdk_asset_types.h"
#include "sdk/sdk_log.h"
#include "tests/test_dir.h"

namespace rs::testing {

// A folder of the test's own.
using TestFolder = TestDir;

// Answers GETs and POSTs from a list of canned replies, recording the URLs.
struct FakeHttp : HttpClient {
    struct Reply {
        bool ok = true;
        std::string body;
        HttpHeaders headers;
        int64_t status = 200;
        std::string error;
        static Reply answer(std::string body) { return Reply{true, std::move(body), {}, 200, ""}; }
        static Reply failure(std::string error) { return Reply{false, "", {}, 0, std::move(error)}; }
    };
    std::vector<std::string> urls;
    std::vector<int> timeOuts;
    std::vector<Reply> replies;  // consumed in order; the last repeats

    Reply next() {
        if (replies.empty()) return Reply::failure("no reply scripted");
        Reply r = replies.front();
        if (replies.size() > 1) replies.erase(replies.begin());
        return r;
    }
    void Get(const std::string& url, Callback<const HttpGetSuccessResult&> success, Callback<const std::string&> fail,
             const HttpHeaders&, int timeOut) override {
        urls.push_back(url);
        timeOuts.push_back(timeOut);
        Reply r = next();
        if (r.ok) invokeIf(success, HttpGetSuccessResult{r.body, r.headers, r.status});
        else invokeIf(fail, r.error);
    }
    void Post(const std::string& url, const std::string&, Callback<const HttpPostSuccessResult&> success,
              Callback<const std::string&> fail, const HttpHeaders&, int timeOut) override {
        urls.push_back(url);
        timeOuts.push_back(timeOut);
        Reply r = next();
        if (r.ok) invokeIf(success, HttpPostSuccessResult{r.body, r.headers, r.status});
        else invokeIf(fail, r.error);
    }
};

inline eng::Json channelConfig(const eng::Json& channel) { return eng::Json{{"CHANNEL", channel}}; }

// A TestWorld with the SDK's asset types and a build configuration.
struct SdkWorld {
    eng::testing::TestWorld tw;
    FakeHttp* http = nullptr;  // the last client the factory made

    explicit SdkWorld(const eng::Json& config = channelConfig("Test")) {
        registerSdkAssetTypes(tw.assets());
        tw.assets().create<AppConfigAsset>(AppConfigAsset::kAssetName, "AppConfigAsset", config);
        tw.assets().finishLoading(&tw.prefs(), &tw.clock());
    }
    ~SdkWorld() {
        OrvaneSdk::httpClientFactory = nullptr;
        OrvaneSdk::cloudArchiveFactory = nullptr;
        SdkLog::setEnabled(false);
    }
    // HTTP clients made from now on are FakeHttps answering `replies`.
    void fakeHttp(std::vector<FakeHttp::Reply> replies) {
        OrvaneSdk::httpClientFactory = [this, replies](eng::World&) {
            auto c = std::make_unique<FakeHttp>();
            c->replies = replies;
            http = c.get();
            return std::unique_ptr<HttpClient>(std::move(c));
        };
    }
    OrvaneSdk& sdk(const SdkPlatform& platform = {}) { return OrvaneSdk::Instance(tw.world(), platform); }
    eng::World& world() { return tw.world(); }
};

inline std::vector<std::string> linesWith(const eng::LogCapture& log, const std::string& fragment) {
    std::vector<std::string> out;
    for (const eng::LogLine& l : log.lines())
        if (l.text.find(fragment) != std::string::npos) out.push_back(l.text);
    return out;
}

}  // namespace rs::testing
