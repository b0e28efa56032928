#pragma once
// Tachograph code tables (nations, events and faults, manufacturers, equipment) and the keys
// by which the archive knows drivers and vehicles.
#include <string>

namespace qelm {

// Nations by their NationNumeric code; a code no row holds gives empty texts.
std::string NationAbbreviation(int code);
std::string NationDialPrefix(int code);
// The code of the first of rows 0-51 with that abbreviation (any letter case); 0 when none.
int NationFromAbbreviation(const std::string& abbreviation);
// The country name of that row in the current language; empty when no row has it.
std::string NationNameByAbbreviation(const std::string& abbreviation);
// The ISO 639 code of the language of a nation; empty for an abbreviation not in the table.
std::string NationLanguageCode(const std::string& abbreviation);

// Driver key: nation as three digits, "_", the card number, all cut to 18 characters.
std::string NationKey(int nation, const std::string& text);
// Vehicle key: nation as three digits, "_", the registration without blanks.
std::string NationKeyNoSpaces(int nation, const std::string& text);
std::string RemoveSpaces(const std::string& text);
std::string CopyText(const std::string& text);

// "?" and control characters become blanks, then trimmed and upper-cased; empty gives 12 "?".
std::string NormaliseCardText(const std::string& text);
// A registration as read from a download (single-byte text of the ISO 8859 part codePageByte):
// normalised, formatted by nation, returned in UTF-8.
std::string NormaliseRegistration(int nation, int codePageByte, const std::string& text);
// The formatters work on the single-byte text, before it is converted.
std::string FormatRegistrationD(const std::string& text);
std::string FormatRegistrationUK(const std::string& text);
std::string FormatRegistrationSK(const std::string& text);

// "(month/year, manufacturer)" from the 16 hex digits of a card's extended serial number.
std::string CardSerialText(const std::string& hexSerial);

std::string EventFaultTypeText(int code);
std::string ManufacturerName(int code);
std::string EquipmentTypeText(int code);
std::string ShortDayName(int day);
std::string LongDayName(int day);
std::string MonthName(int month);

// "4. March 2015"
std::string DateToLongText(double date);
// "1 day 1 hour 1 minute ", keeping the final blank; 0 minutes give an empty text.
std::string DurationToWords(int minutes);

} // namespace qelm
