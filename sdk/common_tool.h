#pragma once
// Small answers shared by the facade and the channels.
namespace rs {

class OrvaneSdk;

class CommonTool {
public:
    // Overseas build: the Pell and light Android channels only for the
    // overseas sub-channel 1182; Google, iOS overseas and their kin always.
    static bool IsSeaApp(OrvaneSdk& sdk);
};

}  // namespace rs
