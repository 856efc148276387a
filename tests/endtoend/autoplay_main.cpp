// skytruss-autoplay: the game, headless, playing on its own from a seed on the stepped clock, the way a
// player goes (AutoPlayer.h). With --report-stores it prints every change of the preferences store as it
// is written and once it is committed, and before each economy action the keys that action moves together
// (the durability test reads these); with --memory-every it prints the resident memory at intervals of
// game time and fails when it grows beyond --memory-bound-mb after --warm-up.

#include "tests/endtoend/AutoPlayer.h"
#include "tests/endtoend/StoreLog.h"
#include "tests/support/QuickAds.h"

#include "app/src/AppEnvironment.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferencesStore.h"
#include "platform/Platform.h"
#include "scenes/BuildList.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Game time advances in these fixed steps, however long a frame takes on the machine: 60 game
// seconds are 3600 frames.
constexpr double kFrameSeconds = 1.0 / 60.0;

// The resident set of this process in MiB, from /proc.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            // The line reads like "VmRSS:   51200 kB". Cutting off the six characters of the label
            // leaves a number that stod reads past the blanks and up to the unit; 51200 kB / 1024
            // gives 50 MiB.
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    // Zero stands for no reading. In main a zero baseline counts as not yet taken, so the growth
    // check stays off.
    return 0.0;
}

void Print(const std::string& line) {
    // Line by line and at once, so a kill loses at most the line being written.
    std::fputs((line + "\n").c_str(), stdout);
    // Standard output into a pipe is buffered in the process, and SIGKILL discards that buffer.
    // Without the flush, changes already committed would never reach the reader.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays skytruss headless on its own"};
    // The scripts pass their defaults first; a later flag of the caller wins.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    AppOptions options;
    options.headless = true;
    uint32_t seed = 1;
    double seconds = 60.0;
    bool reportStores = false;
    double memoryEvery = 0.0;
    double memoryBound = 64.0;
    double warmUp = 300.0;
    double secondsPerSwitch = 30.0;
    bool log = false;
    cli.add_option("--data-dir", options.dataDir, "Data folder (default: the game's own)");
    cli.add_option("--seed", seed, "Seed of the play and of the game's random source");
    cli.add_option("--seconds", seconds, "Game seconds to play")->check(CLI::Range(0.0, 1.0e7));
    cli.add_option("--switch-every", secondsPerSwitch, "Mean game seconds in a minigame before going home")
        ->check(CLI::Range(1.0, 1.0e6));
    cli.add_flag("--report-stores", reportStores, "Print each change of the preferences store");
    cli.add_option("--memory-every", memoryEvery, "Print the resident memory every this many game seconds");
    cli.add_option("--memory-bound-mb", memoryBound, "Allowed growth of the resident memory after the warm-up");
    cli.add_option("--warm-up", warmUp, "Game seconds before the memory baseline is taken");
    cli.add_flag("--log", log, "Echo the game's log to stderr");
    CLI11_PARSE(cli, argc, argv);

    Debug::SetEcho(log);
    options.seed = seed;
    const AppEnvironment environment = SetUpEnvironment(options);
    if (reportStores) {
        environment.preferences->SetWatcher([](const PreferencesChange& change) { Print(StoreLog::Line(change)); });
    }
    // Ads that answer at once: the driver watches many, and a run lives a few seconds of real time.
    DesktopPlatformOptions platform;
    platform.ads = QuickAds(seed);
    Platform::InstallDesktop(platform);
    int exitCode = 0;
    {
        Engine engine;
        BuildList::Install();
        SceneManager::LoadScene(0);
        // The action lines go with the store's changes, for the durability test.
        AutoPlayer player(seed, secondsPerSwitch,
                          reportStores ? AutoPlayer::Printer(Print) : AutoPlayer::Printer([](const std::string&) {}));
        const auto frames = static_cast<long long>(seconds / kFrameSeconds + 0.5);
        const auto memoryFrames = static_cast<long long>(memoryEvery / kFrameSeconds + 0.5);
        const auto warmUpFrames = static_cast<long long>(warmUp / kFrameSeconds + 0.5);
        double baseline = 0.0;
        double peak = 0.0;
        for (long long frame = 1; frame <= frames; ++frame) {
            player.Frame(kFrameSeconds);
            engine.Step(kFrameSeconds);
            if (memoryFrames > 0 && frame % memoryFrames == 0) {
                const double rss = ResidentMiB();
                if (frame >= warmUpFrames && baseline == 0.0) {
                    baseline = rss;
                }
                peak = std::max(peak, rss);
                Print(fmt::format("memory {:.0f} s: {:.1f} MiB resident, scene '{}', {} taps, {} switches",
                                  frame * kFrameSeconds, rss, SceneManager::GetActiveScene().name, player.taps(),
                                  player.switches()));
                if (baseline > 0.0 && rss - baseline > memoryBound) {
                    Print(fmt::format("memory grew {:.1f} MiB past the {:.1f} MiB after the warm-up (bound {:.1f})",
                                      rss - baseline, baseline, memoryBound));
                    exitCode = 1;
                    break;
                }
            }
        }
        Application::RaiseQuit();
        const auto errors = std::count_if(Debug::History().begin(), Debug::History().end(),
                                          [](const LogEntry& e) { return e.level == LogLevel::Error; });
        Print(fmt::format("autoplay: {:.0f} game s, scene '{}', {} taps, {} switches, {} errors logged", seconds,
                          SceneManager::GetActiveScene().name, player.taps(), player.switches(), errors));
        Print("autoplay: " + player.ActionSummary());
        if (memoryFrames > 0 && baseline > 0.0) {
            Print(fmt::format("memory after the warm-up: {:.1f} MiB, peak {:.1f} MiB", baseline, peak));
        }
    }
    Platform::Shutdown();
    return exitCode;
}
