#pragma once

// Code-page conversions at the places where single-byte texts enter or leave the program:
// tachograph download files, language libraries and files of other programs. Inside, texts are
// UTF-8.

#include <string>
#include <string_view>

namespace qelm {

// The Windows code page for the code-page byte of a tachograph text (an ISO/IEC 8859 part):
// 2 → 1250; 3 and 9 → 1254; 4, 10 and 13 → 1257; 5 → 1251; 6 → 1256; 7 → 1253; 8 → 1255;
// 11 → 874; any other → 1252. Only close to the ISO parts: decode tachograph texts with
// TachoTextToUtf8.
int CharsetToCodePage(int charset);

// A tachograph text decoded by its own ISO/IEC 8859 part (1-11, 13-16), ending at its first zero
// byte; an unknown part is read as code page 1252.
std::string TachoTextToUtf8(std::string_view text, int codePageByte);

// Single-byte text of a Windows code page (874, 1250-1258, 28591-28606 for ISO 8859, 20866 KOI8-R,
// 21866 KOI8-U, 65001 UTF-8, or any other that the system knows as CP<n>) to UTF-8. A byte the code
// page leaves undefined becomes U+FFFD; an unknown code page gives an empty text.
std::string AnsiToUtf8CP(std::string_view text, int codePage);
// UTF-8 into a code page; a character without a close match there becomes "?". An unknown code
// page gives an empty text.
std::string Utf8ToAnsiCP(std::string_view text, int codePage);

// The same with the run-time library's UTF-16 wide texts.
std::u16string AnsiToWideCP(std::string_view text, int codePage);
std::string WideToAnsiCP(std::u16string_view text, int codePage);

} // namespace qelm
