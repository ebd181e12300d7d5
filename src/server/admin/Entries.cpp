/*
 * Turns the item strings and chart text that an operator types into the JSON that is kept for
 * clients. Input passes whole or not at all, because a failed check goes through Require, which
 * throws before anything is returned. MakeChart looks up the columns that a chart needs, turns
 * each plain value into a typed cell and checks gift rows once their cells are in place.
 */
#include "server/admin/Entries.h"

#include "server/support/Time.h"

#include <map>
#include <regex>
#include <sstream>

namespace Kel::Server {

namespace {

// MakeChart demands every column listed here in each row and drops fields that are not listed, so
// adding a name also makes it compulsory.
const std::map<std::string, std::vector<std::string>> CHART_COLUMNS{
    {"Localize", {"key", "ko", "en", "zhCN", "zhTW", "ja", "es", "pt", "in", "th"}},
    {"ShopEvent", {"shop_id", "start_date", "expiration_date"}},
    {"ForbiddenWord", {"ko", "en", "zh", "ru", "de", "es", "pt", "fr", "ja", "th"}},
    {"ReservationGift", {"key", "item_type", "item_amount"}},
    {"ChuseokEvent", {"start_date", "expiration_date", "drop_chance", "daily_max_coin", "product"}},
};

bool Matches(const std::string& _text, const char* _pattern)
{
    // Counts bytes, and is tested first because regex_match may recurse with the length of the
    // text and exhaust the stack.
    constexpr size_t MAX_LENGTH = 400;
    return _text.size() <= MAX_LENGTH && std::regex_match(_text, std::regex(_pattern));
}

bool IsWalletType(const std::string& _name)
{
    return Matches(_name, "ancient_coin|dungeon_ticket|(cash_)?(ruby|dia)|gold|exp|stat_point|growth_stone|"
                          "(scythe|claw|hammer|wing|gun|all_weapon)_soul|chip|dragon_dust|rune");
}

/// The type, then its 25 grades.
bool IsEquipId(const std::string& _id)
{
    return Matches(_id, "[1-6](0[1-9]|1[0-9]|2[0-5])");
}

bool IsPlainAmount(const std::string& _amount)
{
    return Matches(_amount, "[1-9][0-9]*");
}

// Scientific form takes exactly one digit before the point: "1.5e3" and "2E+10" pass, "15e2" and
// "0" do not.
bool IsAmount(const std::string& _amount)
{
    return IsPlainAmount(_amount) || Matches(_amount, R"([1-9](\.[0-9]+)?[eE]\+?[0-9]{1,2})");
}

std::vector<std::string> SplitList(const std::string& _list)
{
    std::vector<std::string> pieces;
    std::istringstream stream(_list);
    // An empty list gives no pieces and a final comma adds none, but "dia,,exp" gives an empty
    // middle piece, which CheckGift refuses.
    for (std::string piece; std::getline(stream, piece, ',');)
        pieces.push_back(piece);
    return pieces;
}

// Both cells must be in the row already, since operator[] on a const Json must not be given a
// missing key.
void CheckGift(const Json& _row)
{
    const std::vector<std::string> types = SplitList(_row["item_type"]["S"]);
    const std::vector<std::string> amounts = SplitList(_row["item_amount"]["S"]);
    Require(!types.empty() && types.size() == amounts.size() && std::ranges::all_of(types, IsWalletType) &&
                std::ranges::all_of(amounts, IsPlainAmount),
            "item_type and item_amount must be parallel lists of wallet types and amounts");
}

Json MakeCell(const std::string& _column, const Json& _value)
{
    // The number 7 becomes the text "7", so operators may write numbers with or without quotes.
    const std::string text = _value.is_string() ? _value.get<std::string>() : _value.dump();
    if (_column.ends_with("_date"))
        Require(ParseIso(text).has_value(), _column + " must be written like 2027-01-04T09:00:00Z");
    if (_column == "key" || _column == "shop_id")
        Require(Matches(text, "[1-9][0-9]{0,8}"), _column + " must be a positive number");
    return {{"S", text}};
}

} // namespace

Json MakeItemEntries(const std::vector<std::string>& _items)
{
    Json entries = Json::array();
    for (const std::string& item : _items) {
        const std::string name = item.substr(0, item.find(':'));
        // Without a colon the name is the whole item; the min keeps substr in range and leaves the
        // amount empty, which both patterns below refuse.
        const std::string amount = item.substr(std::min(name.size() + 1, item.size()));
        Require(IsWalletType(name) || IsEquipId(name), "\"" + name + "\" is neither a currency nor an equipment id");
        // Equipment takes up to nine plain digits, so "105:1e3" fails where "dia:1e3" passes.
        Require(IsEquipId(name) ? Matches(amount, "[1-9][0-9]{0,8}") : IsAmount(amount),
                "\"" + item + "\" needs a positive amount after the colon");
        entries.push_back({{"item", {{IsEquipId(name) ? "equip_id" : "item_id", name}}}, {"itemCount", amount}});
    }
    return entries;
}

Json MakeChart(const std::string& _name, const std::string& _rows)
{
    const auto columns = CHART_COLUMNS.find(_name);
    Require(columns != CHART_COLUMNS.end(), "the game reads no chart \"" + _name + "\"");
    // With exceptions off, bad JSON gives a discarded value, which is no array and so fails the
    // next check.
    const Json source = Json::parse(_rows, nullptr, false);
    Require(source.is_array(), "a chart is a JSON array of objects");

    Json rows = Json::array();
    for (const Json& plain : source) {
        Json& row = rows.emplace_back();
        for (const std::string& column : columns->second) {
            // The new row is already counted, so the number in the message starts at 1. An element
            // that is no object contains nothing and is refused here too.
            Require(plain.contains(column), "row " + std::to_string(rows.size()) + " lacks \"" + column + "\"");
            row[column] = MakeCell(column, plain[column]);
        }
        if (_name == "ReservationGift")
            CheckGift(row);
    }
    return {{"rows", std::move(rows)}};
}

// Callers build the complaint even when the condition holds, so its expression must be valid in
// both cases.
void Require(bool _condition, const std::string& _complaint)
{
    if (!_condition)
        throw std::invalid_argument(_complaint);
}

} // namespace Kel::Server
