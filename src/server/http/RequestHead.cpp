/*
 * Turns the bytes of an HTTP/1.x request head into a RequestHead, or into a refusal with its
 * status. Read walks the bytes, cuts them into lines at CR LF and passes each to ReadLine, which
 * picks ReadRequestLine, ReadField or, at the empty line that ends the head, Finish. Refuse and
 * Finish alone leave the reading state, and the loop stops there, so bytes after the head are not
 * touched. The offsets kept between calls count from the buffer's first byte: the caller passes
 * the earlier bytes again with the new ones behind them, and calls Reset before another head.
 */
#include "server/http/RequestHead.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kel::Server {

namespace {

bool IsTokenLetter(char _letter)
{
    // Without the cast a byte from 0x80 up could be a negative char, for which isalnum is
    // undefined.
    return std::isalnum(static_cast<unsigned char>(_letter)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(_letter) != std::string_view::npos;
}

bool IsToken(std::string_view _text)
{
    return !_text.empty() && std::all_of(_text.begin(), _text.end(), IsTokenLetter);
}

bool IsDigit(char _letter)
{
    return _letter >= '0' && _letter <= '9';
}

std::string_view Trim(std::string_view _text)
{
    const size_t start = _text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return _text.substr(start, _text.find_last_not_of(" \t") - start + 1);
}

std::string Lower(std::string_view _text)
{
    std::string lower(_text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char _letter) { return static_cast<char>(std::tolower(_letter)); });
    return lower;
}

/// The items of a comma-separated field, in lower case, empty ones left out.
std::vector<std::string> ListOf(std::string_view _value)
{
    std::vector<std::string> items;
    for (size_t start = 0; start <= _value.size();) {
        // Without the min, npos + 1 would wrap to 0 after the last item and the loop would never
        // end.
        const size_t end = std::min(_value.find(',', start), _value.size());
        if (const std::string_view item = Trim(_value.substr(start, end - start)); !item.empty())
            items.push_back(Lower(item));
        start = end + 1;
    }
    return items;
}

} // namespace

// The view points into the fields and lasts only while they stay as they are. A field with an
// empty value looks the same as a missing one, so Finish also counts names where the difference
// matters.
std::string_view RequestHead::Field(std::string_view _name) const
{
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const auto& _field) { return _field.first == _name; });
    return found == fields.end() ? std::string_view() : std::string_view(found->second);
}

HeadReader::eState HeadReader::Read(std::string_view _bytes)
{
    for (size_t at = m_scanned; m_state == eState::reading && at < _bytes.size(); ++at) {
        // The limit holds for a head still coming as for a whole one, so that nobody waits on one that cannot be had.
        if (at >= MAX_BYTES)
            return m_hasRequestLine ? Refuse(431, "the request's head is too large")
                                    : Refuse(414, "the request line is too long");
        const char letter = _bytes[at];
        // This looks back into the buffer, so a CR and an LF that come in different calls still
        // make a pair.
        const bool isAfterReturn = at > 0 && _bytes[at - 1] == '\r';
        if (letter == '\n') {
            if (!isAfterReturn)
                return Refuse(400, "a line of the head ends without CR");
            const std::string_view line = _bytes.substr(m_lineStart, at - 1 - m_lineStart);
            m_lineStart = at + 1;
            // Moves on with each line, so at the end it covers the whole head, along with empty
            // lines that came before it.
            m_length = at + 1;
            ReadLine(line);
        } else if (isAfterReturn) {
            return Refuse(400, "a CR stands alone in the head");
        } else if ((static_cast<unsigned char>(letter) < 0x20 && letter != '\t' && letter != '\r') || letter == 0x7f) {
            return Refuse(400, "the head holds a control character");
        }
    }
    // Once the head is done or refused the loop above no longer runs, and further calls give the
    // same answer until Reset.
    if (m_state == eState::reading)
        m_scanned = _bytes.size();
    return m_state;
}

HeadReader::eState HeadReader::Refuse(int _status, std::string _message)
{
    m_refused = {_status, std::move(_message)};
    return m_state = eState::refused;
}

HeadReader::eState HeadReader::ReadLine(std::string_view _line)
{
    // Empty lines before a request are an old client's leftovers.
    if (!m_hasRequestLine)
        return _line.empty() ? m_state : ReadRequestLine(_line);
    return _line.empty() ? Finish() : ReadField(_line);
}

HeadReader::eState HeadReader::ReadRequestLine(std::string_view _line)
{
    m_hasRequestLine = true;
    const size_t firstSpace = _line.find(' ');
    // The line must hold exactly two spaces. When there is no first one, npos + 1 wraps to 0 and
    // this search finds nothing either.
    const size_t secondSpace = _line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
        _line.find(' ', secondSpace + 1) != std::string_view::npos)
        return Refuse(400, "the request line is not a method, a target and a version");
    const std::string_view method = _line.substr(0, firstSpace);
    const std::string_view target = _line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string_view version = _line.substr(secondSpace + 1);
    if (!IsToken(method))
        return Refuse(400, "the request's method is no token");
    if (target.empty() || target.find('\t') != std::string_view::npos)
        return Refuse(400, "the request's target is empty or holds a tab");
    // The size is tested first, so that the letters up to index 7 exist. "HTTP/1" fails here with
    // 400, while "HTTP/2.0" passes and gets the 505 below.
    if (version.size() != 8 || !version.starts_with("HTTP/") || !IsDigit(version[5]) || version[6] != '.' ||
        !IsDigit(version[7]))
        return Refuse(400, "the request line names no HTTP version");
    if (version[5] != '1')
        return Refuse(505, "this server speaks HTTP/1 alone");

    // The views point into the caller's buffer, so the head keeps copies. A target "/v1/a?b=1"
    // leaves the path "/v1/a"; without a "?" the whole target stays.
    m_head.method = method;
    m_head.path = target.substr(0, target.find('?'));
    m_head.minorVersion = version[7] - '0';
    return m_state;
}

HeadReader::eState HeadReader::ReadField(std::string_view _line)
{
    // ReadLine sends only lines that are not empty, so there is a first letter to look at.
    if (_line.front() == ' ' || _line.front() == '\t')
        return Refuse(400, "a field of the head is folded onto a second line");
    const size_t colon = _line.find(':');
    // A blank before the colon, as in "Host : a", is refused too, since a blank is no token
    // letter.
    if (colon == std::string_view::npos || !IsToken(_line.substr(0, colon)))
        return Refuse(400, "a line of the head is no name, a colon and a value");
    if (m_head.fields.size() >= MAX_FIELDS)
        return Refuse(431, "the request's head has too many fields");
    m_head.fields.emplace_back(Lower(_line.substr(0, colon)), Trim(_line.substr(colon + 1)));
    return m_state;
}

/// What frames the body is judged strictly: a proxy before this server that read it another way would slip a request
/// past it.
HeadReader::eState HeadReader::Finish()
{
    const auto countOf = [&](std::string_view _name) {
        return std::count_if(m_head.fields.begin(), m_head.fields.end(),
                             [&](const auto& _field) { return _field.first == _name; });
    };
    // Several fields count as one list in their order: "gzip" and then "chunked" give
    // "gzip,chunked,". The comma also makes a field with an empty value show up here, to be
    // refused below for its empty list.
    std::string codings;
    for (const auto& [name, value] : m_head.fields)
        if (name == "transfer-encoding")
            codings += value + ",";

    if (countOf("host") > 1 || (countOf("host") == 0 && m_head.minorVersion > 0))
        return Refuse(400, "the request must name its host once");
    if (countOf("content-length") > 1)
        return Refuse(400, "the request has more than one Content-Length");
    // The count catches a Content-Length that is there but empty, which would otherwise pass for
    // none.
    if (const std::string_view length = m_head.Field("content-length"); !length.empty() || countOf("content-length")) {
        if (!codings.empty())
            return Refuse(400, "the request has both Content-Length and Transfer-Encoding");
        if (length.empty() || !std::all_of(length.begin(), length.end(), IsDigit))
            return Refuse(400, fmt::format("Content-Length \"{}\" is no number", length));
        // Leading zeros go first, so they do not count towards the 19 digits, which always fit 64
        // bits. "007" leaves "7"; "000" leaves nothing, and the "0" put in front makes it read as
        // 0.
        const std::string_view digits = length.substr(std::min(length.find_first_not_of('0'), length.size()));
        m_head.contentLength = digits.size() > 19 ? UINT64_MAX : std::stoull("0" + std::string(digits));
    }
    if (!codings.empty()) {
        const std::vector<std::string> list = ListOf(codings);
        // Only a chunked coding put on last marks where the body ends: "gzip, chunked" passes,
        // "chunked, gzip" does not.
        if (m_head.minorVersion == 0 || list.empty() || list.back() != "chunked")
            return Refuse(400, "the body's length cannot be told from its Transfer-Encoding");
        m_head.isChunked = true;
    }

    const std::vector<std::string> options = ListOf(m_head.Field("connection"));
    const auto says = [&](std::string_view _option) {
        return std::find(options.begin(), options.end(), _option) != options.end();
    };
    // An HTTP/1.0 client is answered and let go, as it expects unless it says otherwise.
    m_head.isKeptAlive = m_head.minorVersion > 0 && !says("close");
    if (const std::string_view expect = m_head.Field("expect"); !expect.empty() || countOf("expect")) {
        if (Lower(expect) != "100-continue" || m_head.minorVersion == 0)
            return Refuse(417, fmt::format("the expectation \"{}\" cannot be met", expect));
        m_head.expectsContinue = true;
    }
    return m_state = eState::done;
}

} // namespace Kel::Server
