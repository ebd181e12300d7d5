/*
 * Turns every benchmark into a subcommand with its own options, and adds one that runs the game in
 * a window. The chosen callback runs inside the parse at the end of main, after its options are
 * filled.
 */
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "tools/bench/Benchmark.h"
#include "tools/bench/WindowedGame.h"

#include <iostream>

#include <CLI/CLI.hpp>

int main(int _count, char** _arguments)
{
    using namespace Kel;
    CLI::App program("Measures Kel, and prints the figures as one line of JSON.");
    program.require_subcommand(1);
    for (const auto& [name, benchmark] : Benchmark::All()) {
        // Called long after this turn of the loop, so it holds its own copy of run.
        CLI::App* command = program.add_subcommand(name, benchmark.description)->callback([run = benchmark.run] {
            Guarded([&] { std::cout << run() << '\n'; });
            Application::Quit();
        });
        for (const auto& [option, value] : benchmark.options)
            command->add_option(option, *value)->check(CLI::PositiveNumber)->capture_default_str();
    }

    // The game in a window that the measurements start and watch; no one runs it by hand.
    std::string home;
    bool opensMenus = false;
    // The empty group keeps this subcommand out of the help.
    CLI::App* window = program.add_subcommand("window")->group("")->callback(
        [&] { Guarded([&] { PlayInWindow(home, opensMenus); }); });
    window->add_option("--home", home)->required();
    window->add_flag("--menus", opensMenus);

    CLI11_PARSE(program, _count, _arguments);
    return Log::ErrorCount() == 0 ? 0 : 1;
}
