#pragma once

#include <stop_token>
#include <string>

namespace Kel {

/// What the device store and the game's own backend do alike with their SQLite files: tell that one is damaged, and
/// set it aside, for whoever means to mend it, so that a new one can begin where it lay.
class SqliteFile {
public:
    /// Whether a result code of SQLite says that a file's content is damaged, rather than that it is out of reach.
    static bool IsDamage(int _code);
    /// Why the file does not read whole, or empty when it does, or when it is missing. Reads all of it, at about a
    /// millisecond a megabyte, and changes none of it. A failure that is no damage, such as a file that another process
    /// holds, is left to the open that follows; so is a check that is asked to stop, which gives up at once.
    static std::string FindDamage(const std::string& _file, std::stop_token _stop = {});
    /// Moves the file, with its journal, to FILE.damaged-N, and returns that name. Whatever had it open has closed it
    /// without folding the journal in, which may be all that is whole of it.
    static std::string SetAside(const std::string& _file);
};

} // namespace Kel
