/*
 * Forks and execs a program, waits for it, and turns exit status, peak memory and wall time into a
 * ChildRun. The direct route does this in the calling process. The other starts this executable
 * again, lets that copy take the direct route, and parses the three numbers it prints into a pipe.
 */
#include "bench/game/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>

namespace rs::bench {
namespace {

// fork + exec with the child's stdout on `out` (stderr to /dev/null); -1 on failure.
pid_t spawn(const std::vector<std::string>& args, int out) {
    std::vector<std::string> owned = args;
    std::vector<char*> argv;
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        // The pipe end is close-on-exec, but the descriptor dup2 makes is not, so only stdout
        // survives into the new program.
        dup2(out >= 0 ? out : devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    if (devnull >= 0) close(devnull);
    return pid;
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv) {
    ChildRun r;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = spawn(argv, -1);
    if (pid < 0) {
        r.error = "fork failed";
        return r;
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) {
        r.error = "wait4 failed";
        return r;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.maxRssKiB = usage.ru_maxrss;  // KiB on Linux
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // This is the raw wait status: exit code 127 reads as 32512 (127 * 256).
    if (!r.ok) r.error = argv.front() + " exited with status " + std::to_string(status);
    return r;
}

int spawnerMain(const std::vector<std::string>& args) {
    if (args.empty()) return 1;
    const ChildRun r = runChild(args);
    // Zero memory with an error means fork or wait4 failed. A program that ran and failed is still
    // reported, with a last field of 1.
    if (r.maxRssKiB == 0 && !r.error.empty()) return 1;
    std::printf("%ld %.6f %d\n", r.maxRssKiB, r.seconds, r.ok ? 0 : 1);
    return 0;
}

ChildRun runChildThroughSpawner(const std::vector<std::string>& argv) {
    ChildRun r;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        r.error = "pipe failed";
        return r;
    }
    std::vector<std::string> spawner{"/proc/self/exe", kSpawnerFlag};
    spawner.insert(spawner.end(), argv.begin(), argv.end());
    const pid_t pid = spawn(spawner, pipeFds[1]);
    // While this process holds a write end, the read loop below would never see end of file.
    close(pipeFds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        r.error = "the spawner failed";
        return r;
    }
    std::istringstream in(text);
    int childStatus = 1;
    if (!(in >> r.maxRssKiB >> r.seconds >> childStatus)) {
        r.error = "the spawner's answer is unreadable: " + text;
        return r;
    }
    r.ok = childStatus == 0;
    if (!r.ok) r.error = argv.front() + " did not exit cleanly";
    return r;
}

}  // namespace rs::bench
