#pragma once

// Signature check of driver card and vehicle unit downloads held in memory. Every
// problem becomes a TError; the Boolean tells whether the check ran to its end.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qelm {

struct TError {
    std::string FileName;
    int Kind = 0;          // 1-10, see SignatureErrorsToText
    int Ident = 0;         // card FID, vehicle unit transfer number or an offset, by kind
    int Value = 0;         // day number of a failed activity day, or a wrong length found
    std::string BlockName; // " (name)" for vehicle unit transfers
    bool IsCard = false;
};

using TErrorList = std::vector<TError>;

// The European root public key of first-generation equipment: key identifier (8),
// modulus (128), exponent (8).
std::vector<std::uint8_t> EuropeanRootKey();

// The checks under a given root key record (144 bytes); tests use a test root.
// `errors` may be absent.
bool CheckCardSignaturesUnder(std::span<const std::uint8_t> image, std::span<const std::uint8_t> rootKey,
                              const std::string& fileName, TErrorList* errors, bool acceptCardDownload);
bool CheckVuSignaturesUnder(std::span<const std::uint8_t> image, std::span<const std::uint8_t> rootKey,
                            const std::string& fileName, TErrorList* errors);

bool CheckCardSignatures(std::span<const std::uint8_t> image, const std::string& fileName,
                         TErrorList* errors);
// Also accepts records of EF 050E (Card_Download).
bool CheckCardSignaturesExt(std::span<const std::uint8_t> image, const std::string& fileName,
                            TErrorList& errors);
bool CheckVuSignatures(std::span<const std::uint8_t> image, const std::string& fileName, TErrorList* errors);

bool IsValidCardFile(std::span<const std::uint8_t> image);
bool IsValidCardFileExt(std::span<const std::uint8_t> image);
bool IsValidVuFile(std::span<const std::uint8_t> image);

// " (" + the block's name + ")" for vehicle unit transfers 1-5.
std::string VuBlockName(int trep);
// The problem's text; empty for a kind outside 1-10, which gets no row anywhere.
std::string SignatureErrorText(const TError& error);
// "The digital signature of one file was checked." or its plural with the count.
std::string SignaturesCheckedText(int fileCount);
// The texts of all errors in list order, joined by ", ".
std::string SignatureErrorsToText(const TErrorList& errors);

} // namespace qelm
