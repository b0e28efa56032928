/*
 * Reads the files of a card into fixed-capacity buffers, gets a signature for each signed one
 * right after its read, and turns the result into file names and a record image. The read methods
 * fill the shared list FEfs with data, presence and signatures, and the const methods draw on it.
 * ReadSizes has to run before ReadApplicationData, because five files have size 0 until the card's
 * own counts are known. BuildImage and the naming methods come after the reads, since before them
 * they would find absent files and zeros.
 */
#include "acquisition/archive_file.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/code_pages.h"
#include "startup/code_tables.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

namespace qelm {

namespace {

// With the five variable EFs at their maxima an image takes 24936 data bytes, 14 headers of 5
// bytes and 10 signature records of 133, 26336 in all, so this floor has room for the largest one.
constexpr std::size_t kMinImageCapacity = 30000;
constexpr std::size_t kSignatureLength = 128;

// The largest EFs that the regulation allows for a driver card.
constexpr std::size_t kMaxEventsData = 1728;
constexpr std::size_t kMaxFaultsData = 1152;
// 4 bytes of pointers and a cyclic buffer of 13776; the limits below are likewise 200 records of
// 31 bytes plus 2, and 112 records of 10 plus 1.
constexpr std::size_t kMaxDriverActivityData = 13780;
constexpr std::size_t kMaxVehiclesUsed = 6202;
constexpr std::size_t kMaxPlaces = 1121;

// Positions in EF 0520 (Identification).
constexpr std::size_t kCardNumberAt = 1;
constexpr std::size_t kCardNumberLength = 16;
constexpr std::size_t kSurnameCodePageAt = 65;
constexpr std::size_t kSurnameAt = 66;
constexpr std::size_t kFirstNamesCodePageAt = 101;
constexpr std::size_t kFirstNamesAt = 102;
constexpr std::size_t kNameLength = 35;

// The records of the image in the order a card reader writes them.
constexpr std::uint16_t kImageOrder[] = {0x0002, 0x0005, 0x0501, 0x0520, 0xC100, 0xC108, 0x0521,
                                         0x0502, 0x0503, 0x0504, 0x0505, 0x0506, 0x0508, 0x0522};

// The signed EFs in their reading order.
constexpr std::uint16_t kSignedOrder[] = {0x0501, 0x0520, 0x0521, 0x0502, 0x0503,
                                          0x0504, 0x0505, 0x0506, 0x0508, 0x0522};

// Writes a 5-byte header (fid, kind, length, with the numbers big-endian) and the data, and moves
// `at` past them. EF 0520 with its 143 bytes starts 05 20 00 00 8F. There is no bounds check here,
// so the caller must have made sure of the room.
void AppendRecord(std::span<std::uint8_t> buffer, std::size_t& at, std::uint16_t fid, std::uint8_t kind,
                  std::span<const std::uint8_t> data) {
    buffer[at++] = static_cast<std::uint8_t>(fid >> 8);
    buffer[at++] = static_cast<std::uint8_t>(fid & 0xFF);
    buffer[at++] = kind;
    buffer[at++] = static_cast<std::uint8_t>(data.size() >> 8);
    buffer[at++] = static_cast<std::uint8_t>(data.size() & 0xFF);
    std::copy(data.begin(), data.end(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
    at += data.size();
}

// Seconds since 1970 of a local date-time, by the system's present offset from UTC.
std::uint32_t LocalToTimeReal(double localDateTime) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff;
    const double unixDays = localDateTime - 25569.0; // 1970-01-01 as a date-time
    // The half millisecond keeps a whole second, stored as a fraction of a day, from being floored
    // to the one before. For 25570.0 at an offset of 3600 the result is 86400 - 3600 = 82800.
    const double seconds = std::floor(unixDays * 86400.0 + 0.5e-3) - static_cast<double>(offset);
    return seconds < 0 ? 0 : static_cast<std::uint32_t>(seconds);
}

// The first character of a UTF-8 text, all of its bytes.
std::string FirstCharacter(const std::string& text) {
    std::size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

// Pads to at least four characters and then cuts to three, so the result has a fixed width: D
// becomes D__.
std::string NationCode(int nation) {
    std::string code = NationAbbreviation(nation);
    while (code.size() < 4)
        code += '_';
    std::replace(code.begin(), code.end(), ' ', '_');
    return code.substr(0, 3);
}

} // namespace

TArchiveFile::TArchiveFile(TPCSCCard& card) : TCardFile(card) {
    struct TPlan {
        std::uint16_t Fid;
        std::size_t Capacity;
        bool Signed;
    };
    static const TPlan plan[] = {
        {0x0002, 101, false}, {0x0005, 101, false},  {0x0501, 10, true},    {0x0520, 143, true},
        {0xC100, 301, false}, {0xC108, 301, false},  {0x0521, 101, true},   {0x0502, 2001, true},
        {0x0503, 2001, true}, {0x0504, 20001, true}, {0x0505, 10001, true}, {0x0506, 2001, true},
        {0x0507, 0, false},   {0x0508, 101, true},   {0x050E, 0, false},    {0x0522, 301, true},
    };
    for (const auto& p : plan)
        FEfs.push_back({p.Fid, 0, std::vector<std::uint8_t>(p.Capacity, 0), p.Signed});
    InitSizes();
}

// The fid must be in the constructor's plan: FindEf gives null for another one, and the result is
// dereferenced without a test. The cast is sound because this method is not const, so FEfs is
// modifiable.
TArchiveFile::TEf& TArchiveFile::Ef(std::uint16_t fid) {
    return *const_cast<TEf*>(FindEf(fid));
}

const TArchiveFile::TEf* TArchiveFile::FindEf(std::uint16_t fid) const {
    const auto it = std::find_if(FEfs.begin(), FEfs.end(), [&](const TEf& ef) { return ef.Fid == fid; });
    return it == FEfs.end() ? nullptr : &*it;
}

std::size_t TArchiveFile::Size(std::uint16_t fid) const {
    const TEf* ef = FindEf(fid);
    return ef ? ef->Size : 0;
}

bool TArchiveFile::Present(std::uint16_t fid) const {
    const TEf* ef = FindEf(fid);
    return ef && ef->Present;
}

std::span<const std::uint8_t> TArchiveFile::Data(std::uint16_t fid) const {
    const TEf* ef = FindEf(fid);
    if (!ef)
        return {};
    // Size can exceed the capacity: EF 0507 has size 19 and no buffer, and taking the smaller of
    // the two yields an empty span.
    return std::span<const std::uint8_t>(ef->Buffer).first(std::min(ef->Size, ef->Buffer.size()));
}

void TArchiveFile::InitSizes() {
    // The five zeros are the EFs whose length depends on the card; ReadSizes fills them in.
    static const std::pair<std::uint16_t, std::size_t> sizes[] = {
        {0x0002, 25}, {0x0005, 8},  {0x0501, 10}, {0xC100, 194}, {0xC108, 194}, {0x0520, 143},
        {0x050E, 4},  {0x0521, 53}, {0x0507, 19}, {0x0508, 46},  {0x0522, 280}, {0x0502, 0},
        {0x0503, 0},  {0x0504, 0},  {0x0505, 0},  {0x0506, 0},
    };
    for (const auto& [fid, size] : sizes)
        Ef(fid).Size = size;
}

void TArchiveFile::ReportDone(std::size_t size, const std::function<void(int)>& handler) {
    // Absent EFs are counted too, because SignedTotal includes their sizes; otherwise the
    // percentage could not reach 100. With a total of 24515, 206 bytes done give 0.84, rounded to
    // 1.
    BytesDone += size;
    // Before the sizes are known there is no total to measure against.
    if (handler && SignedTotal > 0)
        handler(static_cast<int>(
            std::nearbyint(static_cast<double>(BytesDone) * 100.0 / static_cast<double>(SignedTotal))));
}

// Only an unexpected status ends the reading. An absent EF gets Present = false and counts as
// success, so BuildImage leaves it out.
bool TArchiveFile::ReadUnsigned(std::uint16_t fid, const std::string& dfName) {
    TEf& ef = Ef(fid);
    // No per-piece progress for the small unsigned EFs.
    auto handler = std::move(OnProgress);
    OnProgress = nullptr;
    const int result = ReadFile(dfName, fid, ef.Size, 0, ef.Buffer);
    OnProgress = std::move(handler);
    ef.Present = result != crNoSuchFile;
    if (result == crUnexpectedStatus)
        return false;
    ReportDone(ef.Size, OnProgress);
    return true;
}

bool TArchiveFile::ReadSigned(std::uint16_t fid) {
    TEf& ef = Ef(fid);
    const int result = ReadSignedFile(TachographDfName(), fid, ef.Size, 0, ef.Buffer);
    ef.Present = result != crNoSuchFile;
    if (result == crOk) {
        // ComputeSignature is given no fid, only the place for the result, so it has to follow
        // directly on the read of the EF it belongs to.
        if (!ComputeSignature(ef.Signature))
            return false;
    } else if (result == crUnexpectedStatus) {
        return false;
    }
    // An absent EF is skipped; a failed transmission leaves the EF for the signature check to reject.
    ReportDone(ef.Size, OnProgress);
    return true;
}

bool TArchiveFile::ReadIcc() {
    return ReadUnsigned(0x0002, "");
}

bool TArchiveFile::ReadIc() {
    return ReadUnsigned(0x0005, "");
}

bool TArchiveFile::ReadCardCertificate() {
    return ReadUnsigned(0xC100, TachographDfName());
}

bool TArchiveFile::ReadCaCertificate() {
    return ReadUnsigned(0xC108, TachographDfName());
}

bool TArchiveFile::ReadApplicationIdentification() {
    return ReadSigned(0x0501);
}

bool TArchiveFile::ReadIdentification() {
    return ReadSigned(0x0520);
}

bool TArchiveFile::ReadDrivingLicenceInfo() {
    return ReadSigned(0x0521);
}

bool TArchiveFile::ReadEventsData() {
    return ReadSigned(0x0502);
}

bool TArchiveFile::ReadFaultsData() {
    return ReadSigned(0x0503);
}

bool TArchiveFile::ReadDriverActivityData() {
    return ReadSigned(0x0504);
}

bool TArchiveFile::ReadVehiclesUsed() {
    return ReadSigned(0x0505);
}

bool TArchiveFile::ReadPlaces() {
    return ReadSigned(0x0506);
}

bool TArchiveFile::ReadControlActivityData() {
    return ReadSigned(0x0508);
}

bool TArchiveFile::ReadSpecificConditions() {
    return ReadSigned(0x0522);
}

bool TArchiveFile::ReadCardBasics() {
    SelectProbe();
    return ReadIcc() && ReadIc() && ReadCardCertificate() && ReadCaCertificate();
}

// Reads EF 0501 without a signature just to learn the counts; ReadApplicationData reads it again,
// signed, and that second read is what sets its Present flag.
bool TArchiveFile::ReadSizes() {
    auto handler = std::move(OnProgress);
    OnProgress = nullptr;
    TEf& ident = Ef(0x0501);
    const int result = ReadFile(TachographDfName(), 0x0501, ident.Size, 0, ident.Buffer);
    OnProgress = std::move(handler);
    if (result != crOk)
        return false;
    const auto& b = ident.Buffer;
    // A count of 12 in b[3] gives 12 * 144 = 1728 bytes, 35 D0 in b[5] and b[6] gives 13776 + 4 =
    // 13780, and 00 C8 in b[7] and b[8] gives 200 * 31 + 2 = 6202. The order must follow fids 0502
    // to 0506, as must that of the maxima.
    const std::size_t sizes[] = {
        b[3] * std::size_t{144},
        b[4] * std::size_t{48},
        (std::size_t{b[5]} << 8 | b[6]) + 4,
        (std::size_t{b[7]} << 8 | b[8]) * 31 + 2,
        b[9] * std::size_t{10} + 1,
    };
    const std::size_t maxima[] = {kMaxEventsData, kMaxFaultsData, kMaxDriverActivityData, kMaxVehiclesUsed,
                                  kMaxPlaces};
    // A card announcing more than the regulation allows is broken or forged: read nothing of it.
    for (std::size_t i = 0; i < 5; ++i)
        if (sizes[i] > maxima[i])
            return false;
    // Stored only after the five have passed, so a refused card leaves the former sizes in place.
    for (std::size_t i = 0; i < 5; ++i)
        Ef(static_cast<std::uint16_t>(0x0502 + i)).Size = sizes[i];
    BytesDone = 0;
    SignedTotal = 0;
    for (const auto fid : kSignedOrder)
        SignedTotal += Size(fid);
    return true;
}

// Without the sizes from ReadSizes the five variable EFs would be read with size 0. The file
// handler is called before each read, so its first figure does not yet include the EF about to be
// read.
bool TArchiveFile::ReadApplicationData() {
    BytesDone = 0;
    for (const auto fid : kSignedOrder) {
        if (OnFileProgress)
            OnFileProgress(BytesDone, Size(fid), SignedTotal);
        if (!ReadSigned(fid))
            return false;
    }
    return true;
}

void TArchiveFile::WriteDownloadDate(double localDateTime) {
    const std::uint32_t seconds = LocalToTimeReal(localDateTime);
    const std::uint8_t bytes[] = {
        static_cast<std::uint8_t>(seconds >> 24), static_cast<std::uint8_t>(seconds >> 16),
        static_cast<std::uint8_t>(seconds >> 8), static_cast<std::uint8_t>(seconds)};
    UpdateFile(TachographDfName(), 0x050E, 0, bytes);
}

std::string TArchiveFile::Text(std::size_t from, std::size_t length) const {
    const auto& b = FindEf(0x0520)->Buffer;
    return std::string(reinterpret_cast<const char*>(b.data() + from), length);
}

void TArchiveFile::DriverKey(std::string& key) const {
    key = NationKey(FindEf(0x0520)->Buffer[0], Trim(Text(kCardNumberAt, kCardNumberLength)));
}

void TArchiveFile::HolderName(std::string& name) const {
    const auto& b = FindEf(0x0520)->Buffer;
    // Each name has its own code page byte just before it, so the two can be decoded differently.
    const auto decoded = [&](std::size_t at, std::size_t codePageAt) {
        return CapitalizeName(Trim(TachoTextToUtf8(Text(at, kNameLength), b[codePageAt])));
    };
    name = decoded(kFirstNamesAt, kFirstNamesCodePageAt) + " " + decoded(kSurnameAt, kSurnameCodePageAt);
}

void TArchiveFile::BuildFileName(std::string& name) const {
    // The moment is taken once and passed on, so the date and time parts of the name cannot fall
    // on either side of midnight.
    name = BuildFileName(Settings ? Settings->FileExtension : std::string(), Now());
}

std::string TArchiveFile::BuildFileName(const std::string& extension, double moment) const {
    const auto& b = FindEf(0x0520)->Buffer;
    // Names come from the card: each part is made safe, so that it cannot leave the card-file folder.
    std::string cardNumber = Trim(Text(kCardNumberAt, kCardNumberLength));
    cardNumber = cardNumber.substr(0, cardNumber.find('\0'));
    cardNumber = SafeFileName(UpperCase(cardNumber));
    const std::string surname = Trim(TachoTextToUtf8(Text(kSurnameAt, kNameLength), b[kSurnameCodePageAt]));
    const std::string firstNames =
        Trim(TachoTextToUtf8(Text(kFirstNamesAt, kNameLength), b[kFirstNamesCodePageAt]));
    const std::string nation = NationCode(b[0]);
    // This scheme keeps 14 of the 16 characters of the card number: with nation D__ and number
    // 1234567890123456 the name starts D__12345678901234, followed by ten digits of date and time.
    if (extension == "C1B")
        return nation + cardNumber.substr(0, 14) + FormatDateTime("yymmddhhnn", moment) + ".C1B";
    if (extension == "TGD")
        return "C_" + cardNumber.substr(0, 16) + "_" + nation + "_" + FormatDateTime("yyyymmdd", moment) +
               "_" + FormatDateTime("hhnn", moment) + ".TGD";
    return "C_" + FormatDateTime("yyyymmdd", moment) + "_" + FormatDateTime("hhnn", moment) + "_" +
           SafeFileName(UpperCase(FirstCharacter(firstNames))) + "_" + SafeFileName(UpperCase(surname)) +
           "_" + cardNumber + "." + SafeFileName(extension);
}

bool TArchiveFile::BuildImage(std::span<std::uint8_t> buffer, std::size_t& length) const {
    if (buffer.size() < kMinImageCapacity)
        return false;
    std::size_t at = 0;
    for (const auto fid : kImageOrder) {
        const TEf& ef = *FindEf(fid);
        if (!ef.Present)
            continue;
        // The data and its signature are checked together before either is written, as
        // AppendRecord does not check. EF 0520 needs 5 + 143 + 133 = 281 bytes. When the room runs
        // out, records already appended remain in the buffer, but `length` is not set.
        const std::size_t signatureRecord = ef.Signed ? 5 + kSignatureLength : 0;
        if (at + 5 + ef.Size + signatureRecord > buffer.size())
            return false;
        AppendRecord(buffer, at, fid, 0, Data(fid));
        if (ef.Signed)
            AppendRecord(buffer, at, fid, 1, ef.Signature);
    }
    length = at;
    return true;
}

bool TArchiveFile::SaveToFile(const std::string& folder, const std::string& fileName) const {
    const std::filesystem::path path = std::filesystem::path(folder) / fileName;
    // The name has to equal its own safe form, so an unsuitable name is refused rather than
    // silently altered. The test comes before the image is built or anything is written.
    if (fileName.empty() || fileName != SafeFileName(fileName) || !IsPathInside(folder, path))
        return false;
    std::vector<std::uint8_t> image(kCardImageBufferSize);
    std::size_t length = 0;
    if (!BuildImage(image, length))
        return false;
    // Replaced whole, read-only or not: a kill or a full disk keeps the old file.
    return WriteFileAtomic(path.string(),
                           std::string_view(reinterpret_cast<const char*>(image.data()), length));
}

} // namespace qelm
