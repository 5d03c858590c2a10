// runestorm_soak: many headless levels in one process; see app/soak.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/soak.h"
#include "core/runestorm_hooks.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return runestorm::soakMain(args, rs::runestormHooks(), std::cout, std::cerr);
}
