#pragma once
// Driving frames while real transfers run: each frame is followed by a short
// wait on the client's sockets, so the loop does not spin while the server
// works. The cap only keeps a broken build from hanging the test.
#include <chrono>

#include "engine/testing/test_world.h"
#include "sdk/net/x_http_client.h"

namespace rs {

template <class Pred>
bool pumpUntil(eng::testing::TestWorld& tw, XHttpClient& client, Pred done, int maxFrames = 100000) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < maxFrames && !done(); ++i) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        tw.frame();
        if (!done()) client.waitForActivity(5);
    }
    return done();
}

}  // namespace rs
