// runestorm_campaign: the bot's way through the levels, buying upgrades with
// what the runs pay; prints the difficulty curve. See app/campaign.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/campaign.h"
#include "core/runestorm_hooks.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return runestorm::campaignMain(args, rs::runestormHooks(), std::cout, std::cerr);
}
