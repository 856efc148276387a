/*
 * Turns the argument list into an AppOptions, or into an exit code with the text to print.
 * ParseOptions has Describe bind each flag to a field of the result, lets CLI11 parse and check
 * the values one at a time, then asks Conflict about combinations that no single flag's check can
 * see. Nothing is printed and the process is not ended here: the caller acts on exitCode and
 * output.
 */
#include "app/src/AppOptions.h"

#include "engine/core/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {
// RunHeadless turns seconds into an int count of 1/60 s frames: a million seconds is 60 million
// frames, which still fits. The help text of --seconds spells the limit out, so change both
// together.
constexpr double kMaximumSeconds = 1.0e6;
constexpr int kMaximumFrames = 100000000;

// Accepts the whole text as a finite number in [low, high] (a whole one when asked); otherwise the
// message says what a value must be, which CLI11's own range check does not for "nan" or "abc".
CLI::Validator NumberIn(double low, double high, bool whole, const std::string& what) {
    const std::string must = fmt::format("must be {} from {} to {}", what, low, high);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            // strtod stops at the first character it cannot read, so "12abc" leaves end at the "a"
            // and is refused. It reads "nan" and "inf" in full, which is why isfinite is tested
            // too.
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            const bool number = !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
            if (!number || value < low || value > high || (whole && std::trunc(value) != value)) {
                return fmt::format("{}, not \"{}\"", must, text);
            }
            // To CLI11 an empty message means the value passed.
            return {};
        },
        "", "");
}

std::string SceneList(const std::vector<std::string>& scenes) { return fmt::format("{}", fmt::join(scenes, ", ")); }

// The options are bound by reference and written during the parse, so they must outlive it.
void Describe(CLI::App& app, AppOptions& options, const OptionContext& context) {
    // An empty name would quietly mean the default folder, which is not what was asked for.
    app.add_option("--data-dir", options.dataDir, "Folder for the saved game data (default: $XDG_DATA_HOME/skytruss)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string { return text.empty() ? "must name a folder, not be empty" : ""; }, "",
            ""));
    app.add_flag("--headless", options.headless, "Run without a window on the stepped clock and print a summary");
    app.add_option("--seconds", options.seconds, "Simulated seconds of a headless run (0 to 1000000)")
        ->check(NumberIn(0.0, kMaximumSeconds, false, "a number of seconds"));
    app.add_option("--seed", options.seed, "Seed of the random source");
    std::string scene = "Open this scene of the build list instead of the start-up scene";
    if (!context.scenes.empty()) {
        scene += " (" + SceneList(context.scenes) + ")";
    }
    app.add_option("--scene", options.scene, scene);
    app.add_option("--screenshot", options.screenshot, "Window: save the last frame as this PNG file, then exit");
    // The lower bound of 1 keeps 0 free to mean that the flag was absent, which Conflict relies
    // on.
    app.add_option("--frames", options.frames, "Window: frames to run before exiting (and before --screenshot)")
        ->check(NumberIn(1, kMaximumFrames, true, "a whole number of frames"));
    app.add_option("--remote-config", options.remoteConfig,
                   "JSON file standing in for the remote-configuration server (default: none, fetches fail)");
    app.add_flag("--offline", options.offline, "Run as if the device had no network");
    app.set_version_flag("--version", Application::productName() + " " + Application::version());
}

// What the parsed flags ask for that this run cannot give; empty when they fit together.
std::string Conflict(const AppOptions& options, const OptionContext& context) {
    if (!context.scenes.empty() && !options.scene.empty() &&
        std::find(context.scenes.begin(), context.scenes.end(), options.scene) == context.scenes.end()) {
        return fmt::format("--scene: there is no scene \"{}\"; the scenes are {}", options.scene,
                           SceneList(context.scenes));
    }
    const bool windowOnly = options.frames > 0 || !options.screenshot.empty();
    // Tested before the display, so --headless --frames 5 gets this message even on a machine
    // without one.
    if (windowOnly && options.headless) {
        return "--frames and --screenshot need a window and cannot be used with --headless";
    }
    if (windowOnly && !context.windowAvailable) {
        return "--frames and --screenshot need a window, and none can be opened here (no DISPLAY or "
               "WAYLAND_DISPLAY, or a build without one)";
    }
    return {};
}
}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments, const OptionContext& context) {
    ParsedOptions parsed;
    CLI::App app{"A 3D casual climbing game: climb a tower of trusses, jump, slide and fly.", "skytruss"};
    Describe(app, parsed.options, context);
    // CLI11's vector overload takes the arguments last first: "--seed 7" has to arrive as "7",
    // "--seed".
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        // Help and version requests arrive as exceptions too. exit() does not end the process: it
        // writes the text to the given streams and returns a code, 0 for those two.
        const int code = app.exit(error, out, err);
        parsed.output = out.str() + err.str();
        // Help and version exit cleanly; every other problem with the command line is a usage error.
        parsed.exitCode = code == 0 ? 0 : 2;
        return parsed;
    }
    // Reached only when each flag parsed on its own. On a conflict the options stay filled in, so
    // callers must look at exitCode first.
    if (const std::string conflict = Conflict(parsed.options, context); !conflict.empty()) {
        parsed.output = conflict + "\nRun with --help for more information.\n";
        parsed.exitCode = 2;
    }
    return parsed;
}
