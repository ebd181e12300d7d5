/*
 * Turns a drawing, which is SVG mixed with pieces, glows, materials and variants, into SVG without
 * them. A new Expander walks the element tree for each variant, and a Context copied for each
 * element carries transforms, swaps, parameters and tags down, so that nothing set on one element
 * reaches its siblings. Markup comes back up as return values, while definitions and parts collect
 * in the Expander on the way. The sprites are therefore put together only after the walk, each
 * with all the definitions found.
 */
#include "tools/pack/art/Shading.h"

#include "engine/records/Strings.h"
#include "tools/pack/art/Outline.h"

#include <fmt/core.h>

namespace Kel::Pack {

namespace {

constexpr std::string_view INK = "#150c26";
constexpr float INK_WIDTH = 6.4f;
/// The light stands at the upper right. A crescent is the shape less itself, moved so for each pixel of depth.
constexpr Vec2 SHADE_DIRECTION{0.8f, -1};
// Runs against the shade's direction: moving the copy down and to the left leaves a lit edge at
// the upper right, whereas the shade's crescent stays at the lower left.
constexpr Vec2 RIM_DIRECTION{-1, 1};
constexpr float SHADE_DEPTH = 6;
constexpr float RIM_DEPTH = 2.2f;
constexpr int DEEPEST_NESTING = 24;

using Names = std::map<std::string, std::string, std::less<>>;

/// What an element inherits from the groups, pieces and variant around it.
struct Context {
    Matrix transform;
    Names swaps;
    Names parameters;
    std::set<std::string> tags;
    float ink = INK_WIDTH;
    float shade = SHADE_DEPTH;
    float rim = RIM_DEPTH;
    /// Keeps the ids of one use of a piece apart from all others.
    std::string idPrefix;
    /// The outermost part that the element is in.
    std::string part;
    int depth = 0;
};

/// Reads "a:b c:d".
Names ReadPairs(const Element& _element, std::string_view _attribute)
{
    Names pairs;
    for (const std::string& word : _element.GetWords(_attribute)) {
        const size_t colon = word.find(':');
        if (colon == std::string::npos)
            _element.Fail(fmt::format("expected name:value in {}, not \"{}\"", _attribute, word));
        pairs[word.substr(0, colon)] = word.substr(colon + 1);
    }
    return pairs;
}

std::string Lookup(const Names& _names, const std::string& _name)
{
    const auto found = _names.find(_name);
    return found == _names.end() ? _name : found->second;
}

class Expander {
public:
    explicit Expander(const ArtLibrary& _library) : m_library(_library) {}

    std::vector<PlainSprite> Expand(const std::string& _name, const Element& _root, const Element& _variant)
    {
        // The variant is entered before the root, so where both set the same thing the root's
        // value wins, and names that the root swaps to are subject to the variant's swaps.
        const Context context = Enter(Enter({}, _variant), _root);
        // The walk has to be over before Finish is called, since it is what fills m_definitions
        // and m_parts.
        const std::string whole = Children(_root, context);
        std::vector<PlainSprite> sprites{{_name, Finish(whole)}};
        for (const Part& part : m_parts)
            sprites.push_back({_name + "#" + part.name, Finish(part.markup), part.pivot});
        return sprites;
    }

private:
    struct Part {
        std::string name;
        Vec2 pivot;
        std::string markup;
    };

    std::string Finish(const std::string& _markup) const
    {
        return fmt::format(R"(<defs>{}</defs><g stroke-linejoin="round" stroke-linecap="round">{}</g>)", m_definitions,
                           _markup);
    }

    static Context Enter(Context _context, const Element& _element)
    {
        // Each element entered counts, groups as well as pieces, and a piece counts twice because
        // Piece also enters the root of its drawing. Without the limit, a drawing that includes
        // itself would recurse until the stack is full.
        if (++_context.depth > DEEPEST_NESTING)
            _element.Fail("a piece includes itself");
        _context.transform = _context.transform * ReadTransform(_element);
        _context.ink = _element.GetFloat("ink", _context.ink);
        _context.shade = _element.GetFloat("shade", _context.shade);
        _context.rim = _element.GetFloat("rim", _context.rim);
        for (const std::string& tag : _element.GetWords("with"))
            _context.tags.insert(tag);
        for (const auto& [name, value] : ReadPairs(_element, "set"))
            _context.parameters[name] = value;

        // A swap inside is itself subject to the swaps around it.
        const Names outer = _context.swaps;
        // Looking up in the copy keeps the pairs of one attribute from chaining. With
        // "gold:silver" outside and "red:gold" here, red becomes silver; with "a:b b:c" alone, a
        // becomes b and not c.
        for (const auto& [from, to] : ReadPairs(_element, "swap"))
            _context.swaps[from] = Lookup(outer, to);
        return _context;
    }

    static bool IsChosen(const Element& _element, const Context& _context)
    {
        const auto hasAny = [&](std::string_view _attribute) {
            const std::vector<std::string> tags = _element.GetWords(_attribute);
            return std::any_of(tags.begin(), tags.end(),
                               [&](const std::string& _tag) { return _context.tags.contains(_tag); });
        };
        // One shared tag is enough for either attribute, and "not" outweighs "only".
        return (!_element.Has("only") || hasAny("only")) && !hasAny("not");
    }

    static Element WithParameters(Element _element, const Context& _context)
    {
        // Longer names first, so that "$blade2" is not taken for "$blade".
        for (Element::Attribute& attribute : _element.attributes)
            for (auto parameter = _context.parameters.rbegin(); parameter != _context.parameters.rend(); ++parameter)
                attribute.value = ReplaceAll(attribute.value, "$" + parameter->first, parameter->second);
        return _element;
    }

    // The choice is made before parameters are filled in, so "only" and "not" are compared as
    // written. A child's attributes are filled from the context around it: its own "set" counts
    // only for what is inside it, but can pass an outer parameter on, as "edge:$color" does.
    std::string Children(const Element& _element, const Context& _context)
    {
        std::string markup;
        for (const Element& child : _element.children)
            if (child.tag != "variant" && IsChosen(child, _context))
                markup += Write(WithParameters(child, _context), _context);
        return markup;
    }

    std::string Write(const Element& _element, const Context& _outer)
    {
        Context context = Enter(_outer, _element);
        // Inside a part, a further pivot starts no part of its own, and its element stays in the
        // outer one.
        const bool startsPart = _element.Has("data-pivot") && _outer.part.empty();
        if (startsPart)
            context.part = _element.Require("id");

        const std::string markup = WriteByTag(_element, context);
        if (startsPart) {
            // The markup already carries the element's own transform, so only the one around it is
            // added; context.transform would apply the element's twice. The pivot is likewise read
            // in the coordinates around the element.
            const Matrix& m = _outer.transform;
            m_parts.push_back({context.part, m * _element.GetVec2("data-pivot"),
                               fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", m.xAxis.x,
                                           m.xAxis.y, m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y, markup)});
        }
        return markup;
    }

    std::string WriteByTag(const Element& _element, const Context& _context)
    {
        if (_element.tag == "defs") {
            m_definitions += Children(_element, _context);
            return {};
        }
        if (_element.tag == "piece")
            return Group(_element, Piece(_element, _context));
        if (_element.tag == "glow")
            return Group(_element, Glow(_element, _context));
        if (_element.Has("material"))
            return Group(_element, Shaded(_element, _context));

        for (const char* unsupported : {"text", "use", "filter", "mask", "clipPath", "style"})
            if (_element.tag == unsupported)
                _element.Fail("the rasteriser does not support this element");
        return fmt::format("<{0}{1}>{2}</{0}>", _element.tag, Attributes(_element, _context),
                           Children(_element, _context));
    }

    // Of the element's attributes just transform and opacity are written, so a fill on a piece
    // does not reach what is inside it. Opacity sits on the group, so the overlapping layers of a
    // shaded shape fade as one.
    static std::string Group(const Element& _element, const std::string& _markup)
    {
        return fmt::format(R"(<g transform="{}" opacity="{}">{}</g>)", _element.GetString("transform"),
                           _element.GetFloat("opacity", 1), _markup);
    }

    std::string Attributes(const Element& _element, const Context& _context) const
    {
        std::string written;
        for (const auto& [name, value, wasRead] : _element.attributes) {
            // Ids get the same prefix as the references in Paint, so that the two still meet: with
            // the prefix "p3-", "fade" and "url(#fade)" become "p3-fade" and "url(#p3-fade)".
            const bool isPaint = name == "fill" || name == "stroke" || name == "stop-color";
            written += fmt::format(R"( {}="{}")", name,
                                   isPaint        ? Paint(_element, value, _context)
                                   : name == "id" ? _context.idPrefix + value
                                                  : value);
        }
        return written;
    }

    /// "gold", "gold.shade", "gold.rim" and "ink" besides what SVG takes.
    std::string Paint(const Element& _element, const std::string& _value, const Context& _context) const
    {
        if (_value.starts_with("url(#"))
            return "url(#" + _context.idPrefix + _value.substr(5);
        if (_value.starts_with('#') || _value == "none")
            return Lookup(_context.swaps, _value);
        if (_value == "ink")
            return std::string(INK);
        const size_t dot = _value.find('.');
        // "gold.shade" gives tone 1 and the name "gold", so a swap of gold to silver yields
        // silver's shade as well.
        const int tone = _value.ends_with(".shade") ? 1 : _value.ends_with(".rim") ? 2 : 0;
        return GetMaterial(_element, _value.substr(0, tone > 0 ? dot : std::string::npos), _context)[tone];
    }

    Material GetMaterial(const Element& _element, const std::string& _name, const Context& _context) const
    {
        if (const std::vector<std::string> colors = SplitWords(_name); colors.size() == 3)
            return {Paint(_element, colors[0], _context), Paint(_element, colors[1], _context),
                    Paint(_element, colors[2], _context)};
        const std::string name = Lookup(_context.swaps, _name);
        if (const Material* material = m_library.FindMaterial(name))
            return *material;
        _element.Fail(fmt::format("expected a material or three colours, not \"{}\"", name));
    }

    /// Another drawing, or with "file#id" one element of it.
    std::string Piece(const Element& _element, Context _context)
    {
        const std::vector<std::string_view> address = Split(_element.Require("href"), "#");
        Element source = m_library.GetDrawing(std::string(address[0]), _element);
        // Replaces the prefix of the drawing around it. The number is new for each use, so a
        // drawing used twice does not share ids with itself. Glow draws from the same counter.
        _context.idPrefix = fmt::format("p{}-", ++m_lastId);
        if (address.size() > 1) {
            // Definitions stay, because the element asked for may refer to them.
            std::erase_if(source.children, [&](const Element& _child) {
                return _child.tag != "defs" && _child.GetString("id") != address[1];
            });
            // A defs in last place counts as nothing found, so the defs of a drawing have to stand
            // ahead of the element that is asked for.
            if (source.children.empty() || source.children.back().tag == "defs")
                _element.Fail(fmt::format("{} has no element {} directly inside", address[0], address[1]));
        }
        return Children(source, Enter(_context, source));
    }

    std::string Glow(const Element& _element, const Context& _context)
    {
        const int id = ++m_lastId;
        const float radius = _element.GetFloat("r");
        m_definitions +=
            fmt::format(R"(<radialGradient id="glow-{0}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100">)"
                        R"(<stop offset="0" stop-color="{1}" stop-opacity="0.8"/>)"
                        R"(<stop offset="0.45" stop-color="{1}" stop-opacity="0.34"/>)"
                        R"(<stop offset="1" stop-color="{1}" stop-opacity="0"/></radialGradient>)",
                        id, Paint(_element, _element.Require("fill"), _context));
        // Circle and gradient share the radius 100 and are scaled together, so an oval glow still
        // fades out right at its edge: rx 40 and ry 20 give scale(0.4 0.2).
        return fmt::format(R"svg(<circle r="100" transform="translate({} {}) scale({} {})" fill="url(#glow-{})"/>)svg",
                           _element.GetFloat("cx"), _element.GetFloat("cy"), _element.GetFloat("rx", radius) / 100,
                           _element.GetFloat("ry", radius) / 100, id);
    }

    static std::string Filled(const Outline& _area, std::string_view _paint, std::string_view _more = {})
    {
        return fmt::format(R"(<path d="{}" fill="{}" {}/>)", _area.ToPathData(), _paint, _more);
    }

    /// A shape's area: that of its line if it has a thickness, doubled if it is a mirrored half.
    static Outline AreaOf(const Element& _shape)
    {
        const Outline area =
            _shape.Has("thickness") ? Outline::OfStroke(_shape, _shape.GetFloat("thickness")) : Outline::Of(_shape);
        return _shape.Has("mirror") ? area.Mirrored(_shape.GetFloat("mirror")) : area;
    }

    std::string Shaded(const Element& _shape, const Context& _context) const
    {
        const Material material = GetMaterial(_shape, _shape.Require("material"), _context);
        const Outline area = AreaOf(_shape);

        // However the shape is turned or flipped, the light comes from the same side of the picture.
        const Matrix toShape = _context.transform.Inverse();
        // Subtracting the moved copy leaves the strip that it no longer covers. The direction is
        // that of the sprite, but the length is in the shape's units: the default shade moves by
        // 1.28 * 6 = 7.7, so a shape drawn at half size has a crescent half as deep. A depth of 0
        // leaves nothing.
        const auto crescent = [&](Vec2 _direction, float _depth) {
            return area.Minus(area.Moved(toShape.MapOffset(_direction).Normalized() * (_direction.Length() * _depth)));
        };

        std::string markup;
        // The stroke straddles the outline, so half of its width, 3.2 of the default 6.4, shows
        // outside; the inner half is painted over by the base colour that comes next.
        if (_context.ink > 0)
            markup += Filled(area, INK, fmt::format(R"(stroke="{}" stroke-width="{}")", INK, _context.ink));
        markup += Filled(area, material[0]) + Filled(crescent(SHADE_DIRECTION, _context.shade), material[1]);
        // Markings lie over the shade but under the rim, cut off at the shape's edge. They do not
        // go through Write, so they get neither ink nor shading of their own.
        for (const Element& marking : _shape.children)
            if (IsChosen(marking, _context))
                markup += Filled(AreaOf(marking).Within(area), Paint(marking, marking.Require("fill"), _context),
                                 fmt::format(R"(opacity="{}")", marking.GetFloat("opacity", 1)));
        return markup + Filled(crescent(RIM_DIRECTION, _context.rim), material[2]);
    }

    const ArtLibrary& m_library;
    std::string m_definitions;
    std::vector<Part> m_parts;
    int m_lastId = 0;
};

} // namespace

std::vector<PlainSprite> ExpandDrawing(const ArtLibrary& _library, const std::string& _name)
{
    const Element root = _library.GetDrawing(_name);
    std::vector<PlainSprite> sprites;
    for (const Element& variant : root.children) {
        if (variant.tag != "variant")
            continue;
        const std::string name = (fs::path(_name).parent_path() / variant.Require("name")).lexically_normal();
        // A new Expander for each variant, as definitions, parts and ids would otherwise carry
        // over from the one before.
        for (PlainSprite& sprite : Expander(_library).Expand(name, root, variant))
            sprites.push_back(std::move(sprite));
    }
    // A drawing with variants yields only these; its own name is used just when it has none.
    return sprites.empty() ? Expander(_library).Expand(_name, root, {}) : sprites;
}

} // namespace Kel::Pack
