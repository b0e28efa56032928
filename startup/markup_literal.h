#pragma once
// User and download text (names, comments, file names, folders, server replies) put into the
// markup of the program's labels and boxes shows as typed: none of its characters acts as markup.
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// For the plain labels and the lines of message and question boxes: no tag starts in the text
// (a word joiner follows each "<"), "&" marks no access key ("&&"), "|" cuts no box line.
std::string LabelLiteral(std::string_view text);
// For the rich-text label: "&" and "<" as the character entities it decodes.
std::string RichLiteral(std::string_view text);
// A box's text cut into its lines at each "|" but those LabelLiteral kept; none for an empty text.
std::vector<std::string> SplitBoxLines(std::string_view text);

} // namespace qelm
