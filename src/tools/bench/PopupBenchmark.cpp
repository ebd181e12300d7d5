#include "engine/records/Format.h"
#include "engine/scene/Layout.h"
#include "engine/time/Clock.h"
#include "engine/ui/Input.h"
#include "game/ui/popups/Popup.h"
#include "tools/bench/Benchmark.h"
#include "tools/bench/MidGame.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {

namespace {

constexpr double OPEN_LIMIT_MS = 16;
constexpr int PAUSE_FRAMES = 18;

int minutesPlayed = 120;
int seed = 1;

using eMenu = Hand::eMenu;

/// How a popup is reached from the battle screen with nothing open: a menu of the bottom bar, or none, then taps in
/// turn, of which the last is the one timed. Every build walks the same ways and shows every other popup bare, so that
/// two builds compare like with like; a way that a build no longer has fails the measurement rather than moving its
/// popup to the bare ones. No tap on them spends, claims, summons or leaves the account, so that each way finds the
/// state that the play left.
struct Way {
    std::string_view popup;
    std::optional<eMenu> menu;
    std::vector<std::string_view> taps;
};

const std::vector<Way> WAYS{
    {"PopupBattlePass", {}, {"MenuTop/Pass"}},
    {"PopupContentsMap", {}, {"MenuTop/LeftButtons/Unlocks"}},
    {"PopupDay7Mission", {}, {"MenuTop/Day7"}},
    {"PopupItemDisplay", {}, {"MenuTop/Goods"}},
    {"PopupMailbox", {}, {"MenuTop/Mail"}},
    {"PopupOption", {}, {"MenuTop/Options"}},
    {"PopupAttendance", {}, {"MenuTop/Options", "PopupOption/Panel/Attendance"}},
    {"PopupPlayerInfo", {}, {"MenuTop/Player"}},
    {"PopupQuest", {}, {"MenuTop/Quests"}},
    {"PopupRanking", {}, {"MenuTop/LeftButtons/Ranking"}},
    {"PopupTrainingRanking", {}, {"MenuTop/LeftButtons/Ranking", "PopupRanking/Panel/Training"}},
    {"PopupRankingRewardInfo",
     {},
     {"MenuTop/LeftButtons/Ranking", "PopupRanking/Panel/Tabs/Tab3", "PopupRanking/Panel/Rewards"}},
    {"PopupScrollBuff", {}, {"MenuTop/LeftButtons/Scrolls"}},
    {"PopupStageSelect", {}, {"Hud/Group/Map"}},
    {"PopupStageInfo", {}, {"Hud/Group/Map", "PopupStageSelect/Panel/Stages/Content/Info"}},
    {"PopupSkillSlotOpenConfirm", {}, {"SkillBar/PassiveHolder/Passives/Passive#5/Closed"}},
    {"PopupPlayerClass", eMenu::character, {"CharacterPanel/Root/Tabs/Class"}},
    {"PopupPlayerClassDetail", eMenu::character, {"CharacterPanel/Root/Tabs/Class", "PopupPlayerClass/Panel/Classes"}},
    {"PopupPlayerClassGacha", eMenu::character, {"CharacterPanel/Root/Tabs/Class", "PopupPlayerClass/Panel/Summon"}},
    {"PopupPlayerClassGachaTable",
     eMenu::character,
     {"CharacterPanel/Root/Tabs/Class", "PopupPlayerClass/Panel/Summon", "PopupPlayerClassGacha/Panel/Odds"}},
    {"PopupTraining", eMenu::character, {"CharacterPanel/Root/Tabs/Training"}},
    {"PopupTrainingHistory", eMenu::character, {"CharacterPanel/Root/Tabs/Training", "PopupTraining/Panel/History"}},
    {"PopupPermissionUseGoods",
     eMenu::character,
     {"CharacterPanel/Root/Tabs/Tab2", "CharacterPanel/Root/GrowthPage/Reset"}},
    {"PopupPlayerPromotionOpt",
     eMenu::character,
     {"CharacterPanel/Root/Tabs/Tab3", "CharacterPanel/Root/PromotionPage/Bonus"}},
    {"PopupInfo", eMenu::skill, {"SkillPanel/Root/Info"}},
    {"PopupSkillDetail", eMenu::skill, {"SkillPanel/Root/Active1"}},
    {"PopupSkillList", eMenu::skill, {"SkillPanel/Root/Learn"}},
    {"PopupSkillMountSelect", eMenu::skill, {"SkillPanel/Root/Passives/Content/Row1", "PopupSkillDetail/Panel/Mount"}},
    {"PopupEquip", eMenu::equip, {"EquipPanel/Root/MainTabs/Tab2", "EquipPanel/Root/Accessories/List/Content/Open"}},
    {"PopupCrewInfo", eMenu::crew, {"CrewPanel/Root/Crew1"}},
    {"PopupCrewList", eMenu::crew, {"CrewPanel/Root/Roster"}},
    {"PopupHeroAttack",
     eMenu::adventure,
     {"AdventurePanel/Root/AdventureTabs/Tab1", "AdventurePanel/Root/Ambush/Areas/Content/Area1/Enter"}},
    {"PopupMineSelectMember",
     eMenu::adventure,
     {"AdventurePanel/Root/AdventureTabs/Tab2", "AdventurePanel/Root/Mines/Control/Content/Mine1/Workers"}},
    {"PopupAncientLabyrinthFloor",
     eMenu::adventure,
     {"AdventurePanel/Root/AdventureTabs/Tab3", "AdventurePanel/Root/Dungeons/Control/Content/Dungeon1/Enter"}},
    {"PopupPassiveSkillTraySetting",
     eMenu::adventure,
     {"AdventurePanel/Root/AdventureTabs/Tab3", "AdventurePanel/Root/Dungeons/Control/Content/Dungeon1/Skills"}},
    {"PopupMonsterLairFloor",
     eMenu::adventure,
     {"AdventurePanel/Root/AdventureTabs/Tab3", "AdventurePanel/Root/Dungeons/Control/Content/Dungeon2/Enter"}},
    {"PopupMonsterLairFloorDetail",
     eMenu::adventure,
     {"AdventurePanel/Root/AdventureTabs/Tab3", "AdventurePanel/Root/Dungeons/Control/Content/Dungeon2/Enter",
      "PopupMonsterLairFloor/Panel/Floors/Content/Row1/Enter"}},
    {"PopupEquipFreeGachaInfo",
     eMenu::shop,
     {"ShopPanel/Root/StoreTabs/Tab1", "ShopPanel/Root/Summons/SummonTabs/Tab2", "ShopPanel/Root/Summons/Rings/Free"}},
    {"PopupEquipGachaLvReward",
     eMenu::shop,
     {"ShopPanel/Root/StoreTabs/Tab1", "ShopPanel/Root/Summons/SummonTabs/Tab2",
      "ShopPanel/Root/Summons/Rings/RingRow/Gauge/Rewards"}},
    {"PopupGachaLevelSetting",
     eMenu::shop,
     {"ShopPanel/Root/StoreTabs/Tab1", "ShopPanel/Root/Summons/SummonTabs/Tab2",
      "ShopPanel/Root/Summons/Rings/RingRow/Odds"}},
    {"PopupGachaRelic",
     eMenu::shop,
     {"ShopPanel/Root/StoreTabs/Tab1", "ShopPanel/Root/Summons/SummonTabs/Tab3",
      "ShopPanel/Root/Summons/Relics/Relic1"}},
    {"PopupTestPayment",
     eMenu::shop,
     {"ShopPanel/Root/StoreTabs/Tab3", "ShopPanel/Root/Gems/Products1/Content/Row1/Buy"}},
    {"PopupShopAncientCoin",
     eMenu::shop,
     {"ShopPanel/Root/StoreTabs/Tab4", "ShopPanel/Root/Ancient/Products/Content/Row1/Buy"}},
    {"PopupShopExchange", eMenu::shop, {"ShopPanel/Root/StoreTabs/Tab5", "ShopPanel/Root/Exchange/Bundle/Trade"}},
};

struct Opening {
    double milliseconds = 0;
    /// By its way in the game, or built and shown bare, without the data that a caller gives.
    bool isTapped = false;
};

/// Steps and draws, as a window does every frame.
void Pause(MidGame& _game)
{
    for (int frame = 0; frame < PAUSE_FRAMES; ++frame) {
        _game.GetDriver().Step();
        _game.MeasureDrawList();
    }
}

/// Takes down whatever is open, even what would not let a player leave it.
void ClearPopups(MidGame& _game)
{
    constexpr int MOST_ROUNDS = 20;
    for (int round = 0; round < MOST_ROUNDS && Popup::IsShowing(); ++round) {
        for (Popup* popup : Popup::GetShowing())
            popup->GetNode().Destroy();
        Pause(_game);
    }
    _game.GetHand().CloseMenu();
}

std::optional<Vec2> FindTouchPoint(std::string_view _path)
{
    for (const ScreenReader::Entry& entry : ScreenReader().FindAll(_path))
        if (const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*entry.node))
            return point;
    return std::nullopt;
}

/// Waits a moment for a control that the battle hides for a while, as the map is during a boss fight.
std::optional<Vec2> AwaitTouchPoint(MidGame& _game, std::string_view _path)
{
    constexpr float MOST_SECONDS = 60;
    if (std::optional<Vec2> point = FindTouchPoint(_path))
        return point;
    for (float seconds = 0; seconds < MOST_SECONDS; seconds += Clock::STEP) {
        _game.GetDriver().Step();
        // What brought it back, such as the next stage, is let settle first, so that its frames are not the tap's.
        if (FindTouchPoint(_path)) {
            Pause(_game);
            return FindTouchPoint(_path);
        }
    }
    return std::nullopt;
}

/// The open tab of a bar takes no touches.
bool IsOpenTab(std::string_view _path)
{
    return _path.substr(_path.rfind('/') + 1).starts_with("Tab") && Hand::Sees(_path) && !FindTouchPoint(_path);
}

/// Walks the way from the battle screen with nothing open, and times the frame (step and draw list) on which the
/// popup shows after the last tap. Gives what stood in the way when it did not.
std::string Walk(MidGame& _game, const Way& _way, std::map<std::string, Opening>& _openings)
{
    constexpr float TAP_SECONDS = 0.3f;
    // A popup that waits for the service shows a few frames after its tap.
    constexpr int MOST_FRAMES = 60;
    ClearPopups(_game);
    Driver& driver = _game.GetDriver();
    if (_way.menu && !_game.GetHand().OpenMenu(*_way.menu))
        return "its menu does not open";
    for (size_t step = 0; step + 1 < _way.taps.size(); ++step) {
        const std::string_view tap = _way.taps[step];
        if (IsOpenTab(tap))
            continue;
        const std::optional<Vec2> point = AwaitTouchPoint(_game, tap);
        if (!point)
            return Format("{0} cannot be tapped", tap);
        driver.Tap(*point);
        driver.Run(TAP_SECONDS);
    }

    const std::string_view last = _way.taps.back();
    const std::optional<Vec2> point = AwaitTouchPoint(_game, last);
    if (!point)
        return Format("{0} cannot be tapped", last);
    const auto isOpen = [&] {
        return std::ranges::any_of(Popup::GetShowing(),
                                   [&](const Popup* _popup) { return _popup->ClassName() == _way.popup; });
    };
    Input::Press(*point);
    driver.Step();
    Input::Release(*point);
    double milliseconds = _game.MeasureStep() + _game.MeasureDrawList();
    for (int frame = 0; frame < MOST_FRAMES && !isOpen(); ++frame)
        milliseconds = _game.MeasureStep() + _game.MeasureDrawList();
    if (!isOpen())
        return Format("{0} does not open it", last);
    Pause(_game);
    _openings[std::string(_way.popup)] = {milliseconds, true};
    return {};
}

/// Every popup without a way, each built and shown over the main screen.
void OpenTheRest(MidGame& _game, std::map<std::string, Opening>& _openings)
{
    for (const std::string& path : Layout::List()) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (!path.starts_with("Popup/") || std::ranges::count(WAYS, name, &Way::popup) > 0)
            continue;
        ClearPopups(_game);
        bool isPopup = true;
        const double milliseconds = MeasureMilliseconds([&] {
                                        Node& node = Layout::Instantiate(path);
                                        Popup* popup = node.GetComponent<Popup>();
                                        isPopup = popup != nullptr;
                                        if (isPopup)
                                            popup->Show();
                                        else
                                            node.Destroy();
                                        _game.GetDriver().Step();
                                    }) +
                                    _game.MeasureDrawList();
        if (isPopup)
            _openings[name] = {milliseconds, false};
        Pause(_game);
    }
    ClearPopups(_game);
}

std::string MeasurePopups()
{
    MidGame game(minutesPlayed, static_cast<uint64_t>(seed));
    std::map<std::string, Opening> openings;
    // The driver has not drawn the game yet.
    Pause(game);
    Json missed = Json::Object();
    for (const Way& way : WAYS)
        if (const std::string fault = Walk(game, way, openings); !fault.empty())
            missed.Set(way.popup, fault);
    OpenTheRest(game, openings);

    Json popups = Json::Object();
    std::string slowest;
    for (const auto& [name, opening] : openings) {
        popups.Set(name, Json::Object().Set("ms", Round(opening.milliseconds)).Set("tapped", opening.isTapped));
        if (slowest.empty() || opening.milliseconds > openings[slowest].milliseconds)
            slowest = name;
    }
    Json result = Json::Object();
    result.Set("slowest_open_ms", Judge(openings[slowest].milliseconds, OPEN_LIMIT_MS).Set("popup", slowest));
    // A popup whose way is gone is measured nowhere, and so fails the run.
    result.Set("missed_ways", Judge(double(missed.Keys().size()), 0).Set("popups", missed));
    result.Set("holds", AllHold(result)).Set("count", openings.size()).Set("popups", popups);
    return result.ToString();
}

KEL_BENCHMARK("popups", MeasurePopups,
              "The frame that opens each popup, by processor time, some hours into play: by a fixed way of taps, or "
              "else built and shown bare",
              {{"--minutes", &minutesPlayed}, {"--seed", &seed}})

} // namespace

} // namespace Kel
