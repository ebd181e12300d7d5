#include "tools/pack/Packer.h"

#include "engine/core/Content.h"
#include "engine/core/Element.h"
#include "engine/core/Log.h"

namespace Kel::Pack {

namespace {

/// Layouts and figures are read as they were written; only their syntax is checked here.
void CopyXml(const Folders& _folders)
{
    for (const char* folder : {"layouts", "figures"}) {
        std::set<fs::path> copies;
        for (const fs::path& file : ListFiles(_folders.source / folder, ".xml")) {
            const std::string xml = ReadFile(file);
            Element::Parse(xml, file.string());
            WriteFile(*copies.insert(_folders.output / file.lexically_relative(_folders.source)).first, xml);
        }
        RemoveAllBut(_folders.output / folder, copies);
    }
}

} // namespace

bool PackContent(const Folders& _folders)
{
    // Later steps check their references by reading the earlier ones' output the way the game does.
    Content::SetRoot(_folders.output);
    const int errorsBefore = Log::ErrorCount();
    for (void (*step)(const Folders&) : {&CopyXml, &PackArt, &PackSound, &PackTexts, &PackTables})
        Guarded([&] { step(_folders); });
    return Log::ErrorCount() == errorsBefore;
}

} // namespace Kel::Pack
