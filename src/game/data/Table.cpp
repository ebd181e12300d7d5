/*
 * Feeds a table's file row by row to a callback, for the game's reading and for the packer's
 * checks, and keeps the list of registered tables. The Expect functions throw from within a row's
 * callback, so ReadTableFile catches that too and puts the file name in front.
 */
#include "game/data/Table.h"

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/data/DataMgr.h"

namespace Kel {

namespace {

/// Line 0 is a comment.
constexpr int HEADER_LINE = 1;

} // namespace

void ReadTableFile(std::string_view _fileName, const std::function<void(const CSVReader::ReadRow&)>& _onRow)
{
    try {
        CSVReader::ForEachRow(DataMgr::LoadFile(_fileName), HEADER_LINE, _onRow);
    } catch (const std::exception& error) {
        const std::string message = Format("{0}: {1}", _fileName, error.what());
        Log::Error(message);
        throw std::runtime_error(message);
    }
}

std::vector<TableInfo>& TableInfo::All()
{
    // A local static exists from the first call on, so KEL_TABLE can register from the static
    // initialisers of several source files in whatever order they run.
    static std::vector<TableInfo> tables;
    return tables;
}

void TableInfo::Expect(bool _isTrue, std::string_view _expectation)
{
    if (!_isTrue)
        throw std::invalid_argument(Format("expected {0}", _expectation));
}

void TableInfo::ExpectText(int _id)
{
    Expect(Localize::Has(_id), Format("a text with the id {0}", _id));
}

void TableInfo::ExpectSprite(std::string_view _name)
{
    Expect(Sprite::Exists(_name), Format("the sprite {0} in the art", _name));
}

} // namespace Kel
