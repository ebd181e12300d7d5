#include "fuzz/Harness.h"

#include "engine/core/FirstUse.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "game/core/DateTime.h"
#include "game/core/Localize.h"
#include "game/core/Settings.h"
#include "game/data/DataMgr.h"
#include "game/data/Saved.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/Services.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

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

} // namespace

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
