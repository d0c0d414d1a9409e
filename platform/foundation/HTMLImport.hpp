#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/foundation/AttributedString.hpp"

namespace foundation {

// Larger documents are refused rather than parsed.
inline constexpr std::size_t maxHTMLImportBytes = 1024 * 1024;

// Reads an HTML document or fragment into attributed text, the way a rich-text HTML import does:
// - b/strong make bold, i/em italic, u underlined; span, font and any element with a style
//   attribute may set font-family (the first family listed), font-size (px, pt, em, % or a bare
//   number) and color (#rgb, #rrggbb, rgb()/rgba()); font also takes face= and color=.
// - Block elements (p, div, li, headings, …) start and end on a line of their own: one "\n" between
//   blocks and after the last one; br is a "\n". Whitespace collapses as HTML lays it out, except
//   in pre; entities are resolved (&nbsp; stays U+00A0). List items get "• " or "1. ".
// - Every run carries a font (default: the system family at 12 points) and a foreground colour
//   (default black).
// - Nothing is fetched and nothing runs: the content of script, style, head and other non-text
//   elements is dropped, and image, link and frame sources are never read.
// The data is UTF-8 unless it starts with a byte-order mark, which decides (UTF-8 or UTF-16);
// a charset declared inside the document is ignored. Malformed markup is recovered from as far as
// possible; nesting deeper than the parser allows (256 levels) loses the rest of the document.
// Returns none when the data is larger than maxHTMLImportBytes.
std::optional<AttributedString> importHTML(std::string_view data);

}  // namespace foundation
