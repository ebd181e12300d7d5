/*
 * Offers two subcommands, one that packs a folder of sources and one that draws packed sprites on
 * a sheet. Each callback reads local variables of main that its options fill, and runs within the
 * parse. The exit code then follows from the errors logged on the way.
 */
#include "engine/core/Log.h"
#include "tools/pack/Packer.h"
#include "tools/pack/art/ContactSheet.h"

#include <CLI/CLI.hpp>

int main(int _count, char** _arguments)
{
    using namespace Kel;
    CLI::App program("Checks Kel's content and packs it for the game.");
    program.require_subcommand(1);

    Pack::Folders folders;
    CLI::App* build = program.add_subcommand("build", "Pack whatever has changed");
    build->add_option("source", folders.source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    build->add_option("output", folders.output, "The folder that the game reads")->required();
    build->callback([&] { Pack::PackContent(folders); });

    // Bound by reference below, so these have to live until the parse has run the callback.
    std::string file;
    std::vector<std::string> prefixes;
    int cellSize = 128;
    CLI::App* sheet = program.add_subcommand("sheet", "Make a contact sheet of packed art");
    sheet->add_option("file", file, "The PNG to write")->required();
    sheet->add_option("prefix", prefixes, "The start of sprite names, such as icons/")->required();
    sheet->add_option("--cell", cellSize, "The size of a cell in pixels")->check(CLI::Range(16, 1400));
    sheet->callback([&] { Guarded([&] { Pack::WriteContactSheet(prefixes, cellSize, file); }); });

    // Returns from main at once on wrong usage or a request for help, with the code that CLI11
    // gives.
    CLI11_PARSE(program, _count, _arguments);
    return Log::ErrorCount() == 0 ? 0 : 1;
}
