#pragma once
// The command line of skytruss.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    std::string dataDir;  // empty: the default data folder
    bool headless = false;
    double seconds = 60.0;  // simulated seconds of a headless run
    std::optional<uint32_t> seed;
    std::string scene;         // a scene of the build list to open instead of the start-up scene
    std::string screenshot;    // window: save a PNG of the frame after `frames` frames, then exit
    int frames = 0;            // window: stop after this many frames (0, the flag's absence: run until closed)
    std::string remoteConfig;  // a JSON file standing in for the configuration server (empty: none)
    bool offline = false;      // the network reads as unreachable
};

struct ParsedOptions {
    AppOptions options;
    // Set when the program should exit at once: 0 after --help or --version, 2 on a bad command line.
    std::optional<int> exitCode;
    std::string output;  // what to print before exiting (help, version or the error)
};

// What the command line is checked against.
struct OptionContext {
    std::vector<std::string> scenes;  // the scenes --scene may name; empty: any name
    bool windowAvailable = true;      // --frames and --screenshot need a window
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments, const OptionContext& context = {});
