#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelj {

inline constexpr char kFormFeed = '\f';

// The report as the viewer and the printer take it: the report file's bytes but the
// final character (the line feed of the last line).
std::string ReportTextOf(std::string_view reportBytes);

// The pieces the printer route prints, one page each: the text is cut at every form
// feed, which itself belongs to no piece. A text without form feeds is one piece, a
// form feed at the very start gives an empty first piece, and one at the very end an
// empty last piece.
std::vector<std::string> SplitAtFormFeeds(std::string_view text);

// The lines of one piece, cut at CR LF (or a lone LF). The piece's final line end is
// the start of an empty last line, which is kept, as the printer feeds it too.
std::vector<std::string> PieceLines(std::string_view piece);

}  // namespace zelj
