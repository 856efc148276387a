// skytruss-durability: runs the self-playing game on one data folder, kills it with SIGKILL at
// random moments, and after each kill reopens the folder's preferences store: it must open as it
// is (never set aside as corrupt), hold every change the game reported stored, keep the progress a
// player relies on consistent across keys, and hold each economy action the kill cut short either
// whole or not at all (ActionLog.h).

#include "tests/endtoend/ActionLog.h"
#include "tests/endtoend/StoreLog.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PreferencesStore.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The output is raw bytes and may end in the middle of a line. The status is the one waitpid fills
// in, to be read with the WIF macros and not as an exit code.
struct Run {
    std::string output;
    bool killed = false;  // ended by our SIGKILL, not on its own
    int status = 0;
};

// Starts the driver with its output on a pipe, reads until the deadline, then kills it and reads
// what it wrote before dying.
Run RunAndKill(const std::vector<std::string>& command, double seconds) {
    Run run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = ::fork();
    // The child makes the write end of the pipe its standard output and drops both original
    // descriptors. The parent closes its own write end as well: while it stayed open, reading
    // would never reach the end of the file.
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv;
        for (const std::string& part : command) {
            // The pointers borrow the strings of the command, which stay alive in the child's copy
            // of the memory until execv replaces it. The cast is needed because execv takes
            // pointers to non-const characters.
            argv.push_back(const_cast<char*>(part.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        // This is reached only when execv fails. Leaving through _exit keeps the child from
        // running the parent's exit handlers or flushing output buffers it inherited; the run then
        // counts as one that ended on its own.
        std::perror("execv");
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    char buffer[65536];
    bool open = true;
    // Each call takes at most one buffer of data. When the writer is gone, poll reports the
    // hang-up and read returns 0, which clears the open flag and ends the loops below. A timeout
    // of -1 waits without limit.
    const auto readSome = [&](int timeoutMs) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) > 0) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) {
                open = false;
            } else {
                run.output.append(buffer, static_cast<size_t>(n));
            }
        }
    };
    // Reading while the game runs also keeps the pipe from filling up; a full pipe would block the
    // game in its next print and stop the play.
    while (open && Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The deadline can pass between the loop's test and this second look at the clock. The
        // lower bound of 0 matters because poll takes a negative timeout as an endless wait.
        readSome(static_cast<int>(std::max<long long>(0, left)));
    }
    // Sending the signal succeeds even for a child that has already exited but has not been waited
    // for. That is why the result is combined below with the status, which tells what really ended
    // it.
    run.killed = ::kill(child, SIGKILL) == 0;
    while (::waitpid(child, &run.status, 0) < 0 && errno == EINTR) {
    }
    run.killed = run.killed && WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    // Bytes written before the kill stay in the pipe after the child's death, and the last reports
    // are among them. The wait without limit ends because no write end is left open.
    while (open) {
        readSome(-1);
    }
    ::close(pipeFds[0]);
    return run;
}

// The folder is not tidied between kills, so a file set aside once is found again by the check
// after every later kill.
std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

constexpr int kMinigames = 3;

struct Findings {
    std::vector<std::string> problems;  // the store itself: set aside, not writable, errors opening
    std::vector<std::string> lost;      // changes reported stored and not found
    std::vector<std::string> broken;    // invariants across keys, and actions cut halfway
    bool empty() const { return problems.empty() && lost.empty() && broken.empty(); }
};

// The reopened store must be the file itself, writable, with every reported change in it, its progress
// consistent, and the action the kill interrupted (if any) whole or not begun.
Findings CheckFolder(const fs::path& folder, StoreLog& log, const ActionTally& actions) {
    Findings findings;
    std::vector<std::string>& problems = findings.problems;
    Debug::ClearHistory();
    const auto store = PreferencesStore::Open(folder / "prefs.sqlite");
    for (const LogEntry& entry : Debug::History()) {
        if (entry.level == LogLevel::Error) {
            problems.push_back("opening logged: " + entry.message);
        }
    }
    if (store->IsInMemory() || store->IsReadOnly()) {
        problems.push_back("the store did not open as a writable file");
    }
    for (const fs::path& aside : SetAside(folder)) {
        problems.push_back("set aside as corrupt: " + aside.string());
    }
    findings.lost = log.Check(*store);
    findings.broken = Invariants::CheckStore(*store, kMinigames);
    if (actions.open()) {
        for (std::string& cut : Invariants::CheckOpen(*actions.open(), *store)) {
            findings.broken.push_back(std::move(cut));
        }
    }
    return findings;
}

void Print(const std::string& heading, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::printf("  %s%s\n", heading.c_str(), line.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kills the self-playing game at random moments and checks its store after each kill"};
    // The scripts pass their defaults first; a later flag of the caller wins.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string driver;
    std::string dataDir;
    int kills = 10;
    uint32_t seed = 1;
    double longest = 1.5;
    cli.add_option("--driver", driver, "The skytruss-autoplay executable")->required();
    cli.add_option("--data-dir", dataDir, "The data folder (default: a fresh one, removed when all is well)");
    cli.add_option("--kills", kills, "How many runs to kill")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", seed, "Seed of the kill moments and of each run's play");
    cli.add_option("--longest", longest, "Longest wall seconds a run lives before its kill")
        ->check(CLI::Range(0.01, 3600.0));
    CLI11_PARSE(cli, argc, argv);

    Debug::SetEcho(false);
    const bool ownFolder = dataDir.empty();
    const fs::path folder =
        ownFolder ? fs::temp_directory_path() / fmt::format("skytruss-durability-{}", ::getpid()) : fs::path{dataDir};
    if (ownFolder) {
        fs::remove_all(folder);
    }
    fs::create_directories(folder);
    std::mt19937 random(seed);
    StoreLog log;
    int failures = 0;
    size_t lostChanges = 0;
    size_t brokenInvariants = 0;
    int cutActions = 0;
    std::map<std::string, int> done;
    for (int kill = 1; kill <= kills; ++kill) {
        const double after = std::uniform_real_distribution<double>(0.0, longest)(random);
        const std::string runSeed = std::to_string(random());
        const Run run = RunAndKill({driver, "--data-dir", folder.string(), "--seed", runSeed, "--seconds", "1000000",
                                    "--switch-every", "120", "--report-stores"},
                                   after);
        size_t start = 0;
        size_t reported = 0;
        ActionTally actions;
        std::vector<std::string> seen;
        for (size_t end = run.output.find('\n'); end != std::string::npos; end = run.output.find('\n', start)) {
            const std::string_view line = std::string_view{run.output}.substr(start, end - start);
            if (const auto entry = StoreLog::Parse(line)) {
                log.Add(*entry);
                reported += entry->stored ? 1 : 0;
            } else if (const auto action = ActionLine::Parse(line)) {
                actions.Add(*action);
            } else if (line.starts_with("broken: ")) {
                // What the driver saw go wrong without any kill.
                seen.emplace_back(line.substr(8));
            }
            start = end + 1;
        }
        Findings findings = CheckFolder(folder, log, actions);
        findings.broken.insert(findings.broken.end(), seen.begin(), seen.end());
        if (!run.killed) {
            findings.problems.push_back(
                fmt::format("the game ended on its own before the kill (status {:#x})", run.status));
        }
        std::string economy;
        for (const auto& [kind, count] : actions.done()) {
            economy += fmt::format(" {} {}", count, kind);
            done[kind] += count;
        }
        if (actions.open()) {
            ++cutActions;
            economy += fmt::format(", cut in {}", actions.open()->kind);
        }
        std::printf("kill %d after %.2f s (seed %s): %zu changes reported stored, actions:%s; %s\n", kill, after,
                    runSeed.c_str(), reported, economy.empty() ? " none" : economy.c_str(),
                    findings.empty() ? "all there" : "PROBLEMS");
        Print("", findings.problems);
        Print("lost: ", findings.lost);
        Print("broken: ", findings.broken);
        std::fflush(stdout);
        lostChanges += findings.lost.size();
        brokenInvariants += findings.broken.size();
        failures += findings.empty() ? 0 : 1;
    }
    std::string economy;
    for (const auto& [kind, count] : done) {
        economy += fmt::format("{}{} {} ({:.1f} a run)", economy.empty() ? "" : ", ", count, kind,
                               static_cast<double>(count) / kills);
    }
    std::printf("economy actions done: %s; %d actions cut by the kill\n", economy.empty() ? "none" : economy.c_str(),
                cutActions);
    std::printf(
        "%d kills, %zu changes reported stored in all, %zu lost, %zu broken invariants, %d kills with problems\n",
        kills, log.storedCount(), lostChanges, brokenInvariants, failures);
    if (failures == 0 && ownFolder) {
        fs::remove_all(folder);
    } else if (failures != 0) {
        std::printf("the data folder is kept at %s\n", folder.string().c_str());
    }
    return failures == 0 ? 0 : 1;
}
