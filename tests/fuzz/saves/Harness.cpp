#include "fuzz/Harness.h"

#include "engine/core/FirstUse.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "engine/records/Format.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "game/core/DateTime.h"
#include "game/core/Localize.h"
#include "game/core/Settings.h"
#include "game/data/CSVReader.h"
#include "game/data/DataMgr.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/Services.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

#include <set>
#include <span>

// The first line names a saving system and the way the rest reaches it, such as "Item plain": as a plain text (the
// cloud's copy), "sealed" in an intact envelope on the device, or on the "device" as it stands. Each input starts on an
// empty device, of a player who has opened every content, so that each screen has its state to show. Whatever was read,
// every screen must then show it, ids that the tables lack included.

using namespace Kel;
using Harness::Require;

namespace {

enum class eWay { plain, sealed, device };

void StartAfresh()
{
    DeviceStore::DeleteAll();
    FirstUse::ResetAll();
    User::Instance().lv = User::GetMaxLv();
    for (int type = 1; type < ToInt(eEquipType::max); ++type)
        Equip::SetOpenEquipType(static_cast<eEquipType>(type));
}

/// What a system writes it must read back. A first read may tidy what it was given, such as a level beyond the table,
/// but after that the state must stay as it is.
void CheckSettled(const SaveBook& _book)
{
    Require(_book.StringToSaveData(_book.toJson(), false), "a system reads what it wrote");
    const std::string settled = _book.toJson();
    Require(_book.StringToSaveData(settled, false), "a system reads what it wrote");
    Require(_book.toJson() == settled, "a system writes what it read");
}

void ReadPlain(const SaveBook& _book, std::string_view _text)
{
    const std::string before = _book.toJson();
    if (!_book.StringToSaveData(_text, false)) {
        Require(_book.toJson() == before, "a text that is refused changes nothing");
        return;
    }
    CheckSettled(_book);
}

void ReadFromDevice(const SaveBook& _book, const std::string& _copy)
{
    const std::string key = _book.SaveKey();
    DeviceStore::SetString(key, _copy);
    _book.Load();
    // A damaged copy must be gone, or the next start would trip over it again.
    if (DeviceStore::HasKey(key))
        Require(!DataMgr::Decrypt(key, DeviceStore::GetString(key)).empty(), "a damaged device copy is deleted");
    CheckSettled(_book);
}

/// The folders of the layouts that show saved state: the menus, their tabs and the popups.
bool ShowsSavedState(std::string_view _path)
{
    return _path.starts_with("Panel/") || _path.starts_with("Equipment/") || _path.starts_with("Character/") ||
           _path.starts_with("Popup/");
}

void Step()
{
    if (!Scene::IsQuitting())
        Application::Step();
}

/// Puts up the layout bare, as the driver's layout command does, and opens each of its tabs in turn.
void ShowScreen(const std::string& _path)
{
    Node& frame = Layout::Instantiate("Frame");
    Node& screen = Layout::Instantiate(_path, &frame);
    screen.SetActive(true);
    if (Popup* popup = screen.GetComponent<Popup>())
        popup->Show();
    Step();
    for (UIButtonTab* tabs : screen.GetComponentsInChildren<UIButtonTab>())
        for (int tab = 0; tab < tabs->GetCount(); ++tab) {
            tabs->Set(tab);
            Step();
        }
    frame.DestroyNow();
}

/// The screens trust what the systems give them, so a record that one of them cannot show has to be mended as it is
/// read. They stand alone, on a stepped clock, as under the driver without the game.
void ShowEveryScreen()
{
    const int errorsBefore = Log::ErrorCount();
    Clock::SetCalendar(DateTime::TryParse("2027-01-04T09:00:00Z")->ToUnixMicroseconds());
    Random::Seed(1);
    Screen::SetSize(Screen::FitDesign(Screen::DESIGN_SIZE));
    Platform::SetLocale("en");
    Localize::IsStrict = true;
    Settings::Get().isStepped = true;
    Layout::Define("Frame", "<canvas/>");
    for (const std::string& path : Layout::List())
        if (ShowsSavedState(path))
            Guarded([&] { ShowScreen(path); });
    // Afresh for the next input, which a quit would leave with a scene that never steps and holds what it destroyed.
    Scene::Reset();
    Services::Close();
    Require(Log::ErrorCount() == errorsBefore, "a screen shows what was read without an error");
}

// The made inputs give each field of every system's record in turn a value that no table has, so that a system, or a
// field, that is new is covered without a case written for it. The rest of the record is as a new player has it, with
// every flag set and each list that is empty holding an element for each id of the tables that the system keeps, so
// that a field beside the id reaches the screens too.

/// What no table has as the first cell of a row, which is where tables keep their ids.
constexpr int FOREIGN_NUMBER = 9'876'543;
constexpr std::string_view FOREIGN_TEXT = "no_such_id";
/// In a path, every element of a list.
constexpr std::string_view EVERY = "*";

/// The keys of objects and the positions in arrays that lead to a value.
using Path = std::vector<std::string>;

Json With(const Json& _node, std::span<const std::string> _path, const Json& _value)
{
    if (_path.empty())
        return _value;
    if (_node.Kind() == Json::eKind::object)
        return Json(_node).Set(_path.front(), With(_node[_path.front()], _path.subspan(1), _value));
    Json array = Json::Array();
    for (size_t index = 0; index < _node.Items().size(); ++index) {
        const bool isOnPath = _path.front() == EVERY || index == std::stoul(_path.front());
        array.Add(isOnPath ? With(_node[index], _path.subspan(1), _value) : _node[index]);
    }
    return array;
}

const Json& At(const Json& _node, const Path& _path)
{
    const Json* node = &_node;
    for (const std::string& step : _path)
        node = node->Kind() == Json::eKind::object ? &(*node)[step] : &(*node)[step == EVERY ? 0 : std::stoul(step)];
    return *node;
}

/// The first cells of every table's rows, of which some id is one, numbers first and in their order.
const std::vector<Json>& ListTableIds()
{
    static const std::vector<Json> ids = [] {
        std::set<int> numbers;
        std::set<std::string> texts;
        for (const TableInfo& table : TableInfo::All()) {
            const std::string text = DataMgr::LoadFile(table.fileName);
            const std::vector<std::string_view> lines = CSVReader::SplitLines(text);
            for (size_t line = 2; line < lines.size(); ++line) {
                const std::string_view cell = lines[line].empty() ? "" : Trim(CSVReader::SplitCells(lines[line])[0]);
                if (const std::optional<int> number = TryParseInt(cell))
                    numbers.insert(*number);
                else if (!cell.empty())
                    texts.emplace(cell);
            }
        }
        std::vector<Json> found(numbers.begin(), numbers.end());
        found.insert(found.end(), texts.begin(), texts.end());
        return found;
    }();
    return ids;
}

/// The ids of the tables that the system keeps as the first field of the element at _path, a list's only one.
std::vector<Json> FindKeptIds(const SaveBook& _book, const Json& _whole, const Path& _path)
{
    const Json& element = At(_whole, _path)[0];
    Path key = _path;
    key.insert(key.end(), {"0", element.Keys().front()});
    const Json::eKind kind = element[element.Keys().front()].Kind();
    std::vector<Json> kept;
    for (const Json& id : ListTableIds()) {
        if (id.Kind() != kind)
            continue;
        if (_book.StringToSaveData(With(_whole, key, id).ToString(), false)) {
            const Json settled = Json::Parse(_book.toJson());
            const Json& list = At(settled, _path);
            if (list.Kind() == Json::eKind::array && !list.Items().empty())
                kept.push_back(id);
        }
    }
    return kept;
}

/// With every flag set, as for a player who has opened, cleared and collected everything, so that the screens show
/// what each entry names.
Json SetFlags(const Json& _node)
{
    switch (_node.Kind()) {
    case Json::eKind::boolean:
        return true;
    case Json::eKind::object: {
        Json object = Json::Object();
        for (const std::string& key : _node.Keys())
            object.Set(key, SetFlags(_node[key]));
        return object;
    }
    case Json::eKind::array: {
        Json array = Json::Array();
        for (const Json& element : _node.Items())
            array.Add(SetFlags(element));
        return array;
    }
    default:
        return _node;
    }
}

/// Fills each list that is empty in _whole, the record of a new player, from the sample, at _path and below it.
Json Fill(const SaveBook& _book, Json _whole, const Path& _path, const Json& _sample)
{
    if (_sample.Kind() == Json::eKind::object) {
        for (const std::string& key : _sample.Keys()) {
            Path path = _path;
            path.push_back(key);
            if (At(_whole, _path).Has(key))
                _whole = Fill(_book, std::move(_whole), path, _sample[key]);
        }
        return _whole;
    }
    if (_sample.Kind() != Json::eKind::array || At(_whole, _path).Kind() != Json::eKind::array)
        return _whole;

    if (At(_whole, _path).Items().empty()) {
        const Json& element = _sample[0];
        _whole = With(_whole, _path, Json::Array().Add(element));
        if (element.Kind() == Json::eKind::object && !element.Keys().empty()) {
            const std::vector<Json> ids = FindKeptIds(_book, _whole, _path);
            Json list = Json::Array();
            for (const Json& id : ids)
                list.Add(Json(element).Set(element.Keys().front(), id));
            if (!ids.empty())
                _whole = With(_whole, _path, list);
        }
    }
    for (size_t index = 0; index < At(_whole, _path).Items().size(); ++index) {
        Path path = _path;
        path.push_back(std::to_string(index));
        _whole = Fill(_book, std::move(_whole), path, _sample[0]);
    }
    return _whole;
}

/// Every number and text of the record. In a list of records, the first field, the id, is given to the first element
/// alone, and each other field to every element at once.
void ListLeaves(const Json& _node, Path& _path, std::vector<Path>& _leaves)
{
    const auto listAt = [&](std::initializer_list<std::string_view> _steps, const Json& _value) {
        _path.insert(_path.end(), _steps.begin(), _steps.end());
        ListLeaves(_value, _path, _leaves);
        _path.resize(_path.size() - _steps.size());
    };
    switch (_node.Kind()) {
    case Json::eKind::integer:
    case Json::eKind::text:
        _leaves.push_back(_path);
        break;
    case Json::eKind::object:
        for (const std::string& key : _node.Keys())
            listAt({key}, _node[key]);
        break;
    case Json::eKind::array:
        for (size_t index = 0; index < _node.Items().size(); ++index) {
            const Json& element = _node[index];
            if (element.Kind() != Json::eKind::object) {
                listAt({std::to_string(index)}, element);
                continue;
            }
            for (size_t field = 0; field < element.Keys().size(); ++field)
                listAt({field == 0 ? "0" : EVERY, element.Keys()[field]}, element[element.Keys()[field]]);
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace

std::vector<std::string> Harness::MakeInputs()
{
    for (const Json& id : ListTableIds())
        Require(id.AsText() != std::to_string(FOREIGN_NUMBER) && id.AsText() != FOREIGN_TEXT,
                "the foreign ids are in no table");
    std::vector<std::string> inputs;
    for (const SaveBook* book : SaveBook::All()) {
        StartAfresh();
        const Json sample = SetFlags(Json::Parse(book->sampleJson()));
        const Json record = Fill(*book, SetFlags(Json::Parse(book->toJson())), {}, sample);
        std::vector<Path> leaves;
        Path path;
        ListLeaves(record, path, leaves);
        for (const Path& leaf : leaves) {
            const bool isNumber = At(record, leaf).Kind() == Json::eKind::integer;
            const Json foreign = With(record, leaf, isNumber ? Json(FOREIGN_NUMBER) : Json(FOREIGN_TEXT));
            inputs.push_back(Format("{0} plain\n{1}", book->tableName, foreign.ToString()));
        }
    }
    return inputs;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const std::string_view input = Harness::AsText(_data, _size);
    const auto [heading, text] = Harness::SplitHeading(input);
    const std::vector<std::string_view> words = Split(heading, " ");
    const SaveBook* book = SaveBook::Find(words.front());
    if (!book)
        return 0;
    const std::string_view wayName = words.size() > 1 ? words[1] : "";
    const eWay way = wayName == "sealed" ? eWay::sealed : wayName == "device" ? eWay::device : eWay::plain;

    StartAfresh();
    switch (way) {
    case eWay::plain:
        ReadPlain(*book, text);
        break;
    case eWay::sealed: {
        const bool isReadable = book->StringToSaveData(text, false);
        const std::string expected = book->toJson();
        StartAfresh();
        ReadFromDevice(*book, DataMgr::Encrypt(book->SaveKey(), text));
        Require(!isReadable || book->toJson() == expected, "an intact envelope gives back what it holds");
        break;
    }
    case eWay::device:
        ReadFromDevice(*book, std::string(text));
        break;
    }
    ShowEveryScreen();
    return 0;
}
