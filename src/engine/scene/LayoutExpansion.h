#pragma once

#include "engine/core/Element.h"

namespace Kel {

inline constexpr std::string_view PIECE_FOLDER = "Pieces/";
/// The attribute that expansion puts on the elements that came from inside a piece or an included layout.
inline constexpr std::string_view PIECE_DETAIL_MARK = "(detail)";

enum class eTagKind { node, data, piece };
eTagKind KindOfTag(std::string_view _tag);

/// The file of a layout or piece, as it was written.
const Element& LoadLayoutSource(std::string_view _path);

/// Resolves the styles, repetitions, pieces and includes of a layout, which leaves only tags that make nodes, and data.
Element ExpandLayout(const Element& _source);

} // namespace Kel
