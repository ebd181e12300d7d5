/*
 * Reads commands from standard input until it ends and hands each line to a single Driver, so that
 * state carries over from one command to the next. The options are gathered first, partly through
 * CommonOptions, and joined into one Driver::Options before the driver is built.
 */
#include "engine/core/Log.h"
#include "game/core/Language.h"
#include "programs/CommonOptions.h"
#include "tools/drive/Driver.h"

#include <iostream>

int main(int _count, char** _arguments)
{
    using namespace Kel;
    CLI::App program(
        "Runs Kel without a window, on a stepped clock. Reads a command a line, and answers each in JSON.");
    CommonOptions common(program);
    Driver::Options options;
    program.add_option("--seed", options.seed, "The seed of the random source");
    program.add_option("--now", options.now, "The date and time at the start")->capture_default_str();
    program.add_option("--boot", options.boot,
                       "Launches given one name are one boot of the device, whose boot clock runs only through them; "
                       "a launch without it is a boot of its own");
    program.add_option("--language", options.language, "The device's language, such as ko")
        ->capture_default_str()
        ->check([](const std::string& _locale) {
            // CLI11 takes an empty text from a check as approval and any other as the error to
            // show.
            return FindLanguage(_locale) ? "" : "the game speaks no language of that name; try ko, en, th or zh_TW";
        });
    program.add_option("--tables", options.tables, "Plain CSV files that replace the tables of their names")
        ->check(CLI::ExistingDirectory);
    program.add_flag("--blank", options.isBlank, "Start with no scene, to look at a layout or a figure");
    program.footer("Commands:\n" + Driver::DescribeCommands());
    CLI11_PARSE(program, _count, _arguments);
    // Copied here rather than earlier because common is filled by the parse above.
    options.home = common.home;
    options.size = common.GetSize();

    bool hasFailed = false;
    Guarded([&] {
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            const Json answer = driver.Execute(line);
            // A null answer prints nothing and is no failure. The others are flushed line by line
            // by std::endl, so a program at the other end of a pipe can wait for each.
            if (!answer.IsNull())
                std::cout << answer.ToString() << std::endl;
            // One failed command makes the exit code 1 but does not stop the commands after it.
            hasFailed |= !answer.IsNull() && !answer["ok"].AsBool();
        }
    });
    return hasFailed || Log::ErrorCount() > 0 ? 1 : 0;
}
