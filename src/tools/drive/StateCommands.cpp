/*
 * Reads one system's saved data out as JSON, or replaces it with the text given, finding the
 * system by the name it saves under.
 */
#include "game/data/Saved.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

const SaveBook& TakeSystem(CommandArguments& _arguments)
{
    if (const SaveBook* book = SaveBook::Find(_arguments.TakeWord()))
        return *book;
    throw std::out_of_range("no system saves under that name");
}

void State(Driver&, CommandArguments& _arguments, Json& _answer)
{
    _answer.Set("data", Json::Parse(TakeSystem(_arguments).SaveDataToString(false)));
}

void Load(Driver&, CommandArguments& _arguments, Json&)
{
    const SaveBook& system = TakeSystem(_arguments);
    // The rest of the line is taken whole, since JSON may contain spaces. Empty or refused text
    // throws before anything is saved or announced.
    if (_arguments.IsEmpty() || !system.StringToSaveData(_arguments.TakeRest(), false))
        throw std::invalid_argument("that is no save text of this system");
    system.Save(true);
    // Raised last, so that listeners find the new data already in place.
    SaveBook::Replaced().Raise();
}

const bool ARE_REGISTERED[] = {Driver::Register("state TABLE", &State), Driver::Register("load TABLE JSON", &Load)};

} // namespace

} // namespace Kel
