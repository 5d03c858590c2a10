// Runestorm: with no arguments, opens the window and plays. See AUTOMATION.md.
#include <iostream>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return runestorm::runMain(args, rs::runestormHooks(), std::cout, std::cerr);
}
