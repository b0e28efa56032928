#pragma once
// The glyphs of the file windows' tool bars, drawn in code: e-mail 0, verify 1, FTP 2, copy 3.
namespace qelm {

class TImageList;

enum TFileToolImage { ftiMail = 0, ftiVerify = 1, ftiFtp = 2, ftiCopy = 3 };

// The one list, made at its first use.
const TImageList& FileToolImages();

} // namespace qelm
