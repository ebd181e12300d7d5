#include "fuzz/Harness.h"

#include "engine/core/FirstUse.h"
#include "game/core/BigInteger.h"
#include "game/data/DataMgr.h"
#include "game/data/Kinds.h"
#include "game/data/Table.h"

// The first line names a table of the game, such as "Stage.csv"; any other name picks a record with a field of every
// kind. The rest is the file, comment line and header included. A shipped table is read and checked as the packer does.
// The record must also go through JSON and back unchanged, and each big number through its text.

using namespace Kel;
using Harness::Require;

namespace {

struct Cells {
    bool flag = false;
    int number = 0;
    int64_t wide = 0;
    float share = 0;
    double ratio = 0;
    std::string text;
    eItemType kind = eItemType::none;
    BigInteger amount;
    std::vector<int> numbers;
    std::vector<BigInteger> amounts;
    std::vector<eItemType> kinds;
    KEL_FIELDS(flag, number, wide, share, ratio, text, kind, amount, numbers, amounts, kinds)
};

const TableInfo* FindTable(std::string_view _fileName)
{
    for (const TableInfo& table : TableInfo::All())
        if (table.fileName == _fileName)
            return &table;
    return nullptr;
}

void CheckNumber(const BigInteger& _number)
{
    Require(BigInteger::Parse(_number.ToString()) == _number, "a big number reads back from its text");
}

void ReadCells(std::string_view _text)
{
    std::vector<Cells> rows;
    try {
        rows = CSVReader::MakeList<Cells>(_text, 1);
    } catch (const std::exception&) {
        return;
    }
    for (Cells& row : rows) {
        const std::string json = ToJson(row).ToString();
        Cells back = FromJson<Cells>(Json::Parse(json));
        Require(ToJson(back).ToString() == json, "a record reads back from its JSON");
        CheckNumber(row.amount);
        for (const BigInteger& amount : row.amounts)
            CheckNumber(amount);
    }
}

void ReadTable(const TableInfo& _table, std::string_view _text)
{
    FirstUse::ResetAll();
    DataMgr::ReplaceFile(std::string(_table.fileName), std::string(_text));
    try {
        _table.check();
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const std::string_view input = Harness::AsText(_data, _size);
    const auto [heading, text] = Harness::SplitHeading(input);
    if (const TableInfo* table = FindTable(heading))
        ReadTable(*table, text);
    else
        ReadCells(text);
    return 0;
}
