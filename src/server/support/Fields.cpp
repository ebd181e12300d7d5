/*
 * Checks a client's JSON step by step and throws a Refusal at the first thing that does not fit.
 * ParseBody comes first and yields an object; the getters then pick members from it, most of them
 * through GetMember, which refuses an absent one.
 */
#include "server/support/Fields.h"

#include "server/protocol/Secrets.h"
#include "server/support/Refusal.h"

#include <charconv>

namespace Kel::Server {

namespace {

constexpr int MAX_DEPTH = 8;
constexpr int MAX_PARSE_EVENTS = 4096;
constexpr size_t MAX_COLUMNS = 64;

Refusal BadField(const char* _name)
{
    return Refusal::BadParameter(std::string("bad ") + _name);
}

} // namespace

Json ParseBody(const std::string& _text)
{
    // No request is deep or has many members, and an object that keeps its order is slow to fill with many.
    int events = 0;
    // The parser calls this as it reads, so an oversized body is dropped before it is built whole.
    // Braces, keys and plain values count one each: {"a":1} makes 4 events, and a flat object of
    // 2047 such members just fits.
    const auto watch = [&](int _depth, Json::parse_event_t, Json&) {
        if (_depth > MAX_DEPTH || ++events > MAX_PARSE_EVENTS)
            throw Refusal::BadParameter("bad body: too complex");
        return true;
    };
    // With exceptions off, a syntax error gives a discarded value, which the object test then
    // refuses.
    Json body = Json::parse(_text, watch, false);
    if (!body.is_object())
        throw Refusal::BadParameter("bad body: not a JSON object");
    return body;
}

const Json& GetMember(const Json& _object, const char* _name)
{
    const Json* member = FindMember(_object, _name);
    if (!member)
        throw Refusal(400, "UndefinedParameterException", std::string("undefined ") + _name);
    return *member;
}

const Json* FindMember(const Json& _object, const char* _name)
{
    const auto member = _object.find(_name);
    // The pointer leads into _object and lasts no longer than it. A member set to null is still
    // found.
    return member == _object.end() ? nullptr : &*member;
}

std::string GetText(const Json& _object, const char* _name, size_t _maxBytes)
{
    const auto* text = GetMember(_object, _name).get_ptr<const std::string*>();
    // The limit counts bytes, not letters. PostgreSQL cannot store a zero byte in a text.
    if (!text || text->size() > _maxBytes || text->find('\0') != std::string::npos)
        throw BadField(_name);
    return *text;
}

std::string GetHex(const Json& _object, const char* _name, size_t _bytes)
{
    std::string text = GetText(_object, _name);
    if (!Protocol::IsHex(text, _bytes))
        throw BadField(_name);
    return text;
}

int64_t GetInteger(const Json& _object, const char* _name, int64_t _min, int64_t _max)
{
    const Json& member = GetMember(_object, _name);
    // Both bounds are included. A number written as 1.0 is a float to the parser and is refused.
    if (!member.is_number_integer() || member.get<int64_t>() < _min || member.get<int64_t>() > _max)
        throw BadField(_name);
    return member.get<int64_t>();
}

int64_t GetKey(const Json& _object, const char* _name)
{
    const std::string text = GetText(_object, _name);
    int64_t key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    // The whole text must be the number: "12" gives 12, while "12x", "" and a number too large for
    // 64 bits give 0.
    return error == std::errc() && end == text.data() + text.size() ? key : 0;
}

const Json& GetColumns(const Json& _object)
{
    const Json& columns = GetMember(_object, "columns");
    if (!columns.is_object() || columns.size() > MAX_COLUMNS)
        throw BadField("columns");
    for (const Json& value : columns)
        if (!value.is_string() && !value.is_number())
            throw BadField("dataType");
    return columns;
}

} // namespace Kel::Server
