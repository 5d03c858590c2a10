#pragma once
// Every message that crossed the native protocol, both ways, in order: what
// the automation report lists under sdk.sent and sdk.received.
#include <string>
#include <vector>

namespace rs {

struct PellProtocolTrace {
    struct Sent {
        double t;
        int code;
        std::string payload;
    };
    struct Received {
        double t;
        std::string text;      // as it arrived (login texts are redacted)
        std::string handedTo;  // the slot it reached, or why it was dropped
    };
    std::vector<Sent> sent;
    std::vector<Received> received;
};

}  // namespace rs
