/*
 * Turns the problems found by the signature check into texts from the language table.
 * SignatureErrorText picks a text by the error's kind and fills in its details;
 * SignatureErrorsToText joins the results for a whole list.
 */
#include "acquisition/signature_check.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {
namespace {

constexpr int FirstKindText = 1424;
constexpr int InvalidCharacterText = 1454;
constexpr int DateText = 1077;
constexpr int FirstBlockNameText = 1633;
constexpr int OneFileCheckedText = 1421;
constexpr int FilesCheckedText = 1418;

std::string Hex4(int value) {
    return IntToHex(static_cast<std::uint32_t>(value), 4);
}

// A reason's closing full stop, which would stand before the separator of the next part.
std::string WithoutFullStop(std::string text) {
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

std::string SignatureErrorText(const TError& error) {
    if (error.Kind < 1 || error.Kind > 10)
        return "";
    // Kinds 1 to 9 have consecutive texts, so kind 7 uses 1424 + 6 = 1430; kind 10 has a separate
    // number.
    const std::string text =
        LangText(error.Kind == 10 ? InvalidCharacterText : FirstKindText + error.Kind - 1);
    switch (error.Kind) {
    case 1:
    case 2:
    case 5:
        return Format(text, Hex4(error.Ident));
    case 3:
    case 4:
    case 6:
        return Format(text, Hex4(error.Ident), error.BlockName);
    case 7: {
        std::string result = Format(text, Hex4(error.Ident), error.BlockName);
        // A zero Value means that no day is known, and the text then stays without a date.
        if (error.Value != 0)
            result = WithoutFullStop(result) + ", " + LangText(DateText) + ": " +
                     FormatDateTime(DateFormatText, error.Value);
        return result;
    }
    case 8:
    case 9:
        return text;
    default:
        // Only kind 10 gets here; its Ident is shown in decimal, not hexadecimal.
        return Format(text, IntToStr(error.Ident));
    }
}

std::string SignaturesCheckedText(int fileCount) {
    // A count of 0 takes the plural text.
    return fileCount == 1 ? LangText(OneFileCheckedText)
                          : Format(LangText(FilesCheckedText), IntToStr(fileCount));
}

std::string VuBlockName(int trep) {
    // Transfers 1 to 5 map to texts 1633 to 1637.
    return " (" + LangText(FirstBlockNameText + trep - 1) + ")";
}

std::string SignatureErrorsToText(const TErrorList& errors) {
    std::string result;
    for (const TError& error : errors) {
        const std::string text = SignatureErrorText(error);
        if (text.empty())
            continue;
        // "A." and "B." become "A, B.", so only the last text keeps its full stop.
        if (!result.empty())
            result = WithoutFullStop(result) + ", ";
        result += text;
    }
    return result;
}

} // namespace qelm
