#include "app/src/AppMain.h"

#include "app/src/AppEnvironment.h"
#include "app/src/AppOptions.h"
#include "app/src/HeadlessRun.h"
#include "app/src/WindowRun.h"
#include "platform/Platform.h"
#include "platform/ads/UiAdPresenter.h"
#include "platform/dialogs/UiDialogPresenter.h"
#include "scenes/BuildList.h"

#include <cstdio>
#include <string>
#include <vector>

int AppMain(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    OptionContext context;
    for (const SceneDefinition& scene : BuildList::Scenes()) {
        context.scenes.push_back(scene.name);
    }
    context.windowAvailable = WindowAvailable();
    const ParsedOptions parsed = ParseOptions(arguments, context);
    if (parsed.exitCode) {
        std::fputs(parsed.output.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    if (!parsed.options.headless && context.windowAvailable && WindowRunsHandedOver()) {
        // The window executable sets everything up itself: nothing is started here only to be stopped.
        return RunWindow(parsed.options);
    }
    const AppEnvironment environment = SetUpEnvironment(parsed.options);
    DesktopPlatformOptions platform;
    if (!parsed.options.remoteConfig.empty()) {
        platform.remoteConfigFile = parsed.options.remoteConfig;
    }
    platform.offline = parsed.options.offline;
    const bool windowed = !parsed.options.headless && context.windowAvailable;
    if (windowed) {
        // On screen, ads and dialogs wait for the player; headless runs keep the automatic answers.
        platform.adPresenter = std::make_shared<UiAdPresenter>();
        platform.dialogs = std::make_shared<UiDialogPresenter>();
    }
    Platform::InstallDesktop(platform);
    int exitCode = 0;
    if (windowed) {
        exitCode = RunWindow(parsed.options);
    } else {
        const HeadlessSummary summary = RunHeadless(parsed.options);
        std::printf("%s\n", summary.ToLine().c_str());
    }
    // The stand-ins' own threads end here, before the process does.
    Platform::Shutdown();
    return exitCode;
}
