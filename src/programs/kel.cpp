/*
 * Parses the command line, opens a window, boots with the chosen home and runs the application
 * until it ends; a std::exception on the way is logged and becomes exit code 1.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "game/online/Services.h"
#include "game/shell/Boot.h"
#include "programs/CommonOptions.h"

int main(int _count, char** _arguments)
{
    using namespace Kel;
    CLI::App program(
        "Kel, an idle role-playing game. Click to tap, drag or turn the wheel to scroll, Escape to go back.");
    CommonOptions options(program);
    // CLI11_PARSE itself returns from main on --help or a bad argument.
    CLI11_PARSE(program, _count, _arguments);

    try {
        BoundTheAllocator();
        Window window({.title = "Kel", .size = options.GetSize()});
        Boot(options.home);
        Audio::Open();
        Application::Run(window);
        Application::Quit();
        Services::Close();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}
