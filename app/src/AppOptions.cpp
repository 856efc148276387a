#include "app/src/AppOptions.h"

#include "engine/core/Application.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace {
void Describe(CLI::App& app, AppOptions& options) {
    app.add_option("--data-dir", options.dataDir, "Folder for preferences and logs (default: $XDG_DATA_HOME/skytruss)");
    app.add_flag("--headless", options.headless, "Run without a window on the stepped clock and print a summary");
    app.add_option("--seconds", options.seconds, "Simulated seconds of a headless run")
        ->check(CLI::Range(0.0, 1.0e6));
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--scene", options.scene, "Open this scene of the build list instead of the start-up scene");
    app.add_option("--screenshot", options.screenshot, "Window: save the last frame as this PNG file, then exit");
    app.add_option("--frames", options.frames, "Window: frames to run before exiting (and before --screenshot)")
        ->check(CLI::Range(0, 100000000));
    app.add_option("--remote-config", options.remoteConfig,
                   "JSON file standing in for the remote-configuration server (default: none, fetches fail)");
    app.add_flag("--offline", options.offline, "Run as if the device had no network");
    app.set_version_flag("--version", Application::productName() + " " + Application::version());
}
}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    CLI::App app{"A 3D casual climbing game: climb a tower of trusses, jump, slide and fly.", "skytruss"};
    Describe(app, parsed.options);
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        const int code = app.exit(error, out, err);
        parsed.output = out.str() + err.str();
        // Help and version exit cleanly; every other problem with the command line is a usage error.
        parsed.exitCode = code == 0 ? 0 : 2;
    }
    return parsed;
}
