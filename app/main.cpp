// Runestorm: with no arguments, opens the window and plays. See AUTOMATION.md.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "app/demo/demo_game.h"
#include "core/runestorm_hooks.h"
#include "stageworld/stage_hooks.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool demo = std::find(args.begin(), args.end(), "--demo") != args.end();
    // A bad command line is reported by runMain whichever hooks it gets.
    runestorm::OptionsResult options = runestorm::parseAppOptions(args);
    bool stage = options.ok() && options.options.world == "stage";
    return runestorm::runMain(args,
                              demo    ? runestorm::demoHooks()
                              : stage ? sw::stageWorldHooks()
                                      : rs::runestormHooks(),
                              std::cout, std::cerr);
}
