/*
 * Finds the dates of the first and last daily records in a cyclic buffer, where each record gives
 * its own length and that of the record before it. Both date functions take the buffer's geometry
 * from ReadActivityBuffer and then read through NextCardActivityRecord, which moves a position
 * from record to record. The last date falls back to a forward walk when the newest pointer yields
 * no date; the first date walks backwards only when the oldest pointer is not below the size.
 */
#include "acquisition/card_activity.h"

#include "acquisition/field_values.h"

namespace qelm {

namespace {

constexpr std::size_t PointersSize = 4;
constexpr std::size_t HeaderSize = 12;

std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}

// Copies `count` bytes of the cyclic buffer from `position` on, taken modulo its length.
void CopyCyclic(std::span<const std::uint8_t> buffer, int position, std::size_t count, std::uint8_t* target) {
    const int length = static_cast<int>(buffer.size());
    // The second modulo turns a negative remainder into a place in the buffer: with length 13776,
    // -12 becomes 13764. The buffer must not be empty.
    std::size_t at = static_cast<std::size_t>(((position % length) + length) % length);
    for (std::size_t i = 0; i < count; ++i) {
        target[i] = buffer[at];
        at = at + 1 == buffer.size() ? 0 : at + 1;
    }
}

double RecordDate(const TCardActivityRecord& record) {
    return StoredTimeOrZero(std::span(record.Bytes).subspan<4, 4>(), false);
}

// The buffer geometry of a card: its length from EF 0501 and the two pointers.
struct TActivityBuffer {
    // At most 13776 + 4 = 13780, so it fits 16 bits, and MaxSteps is then 13780 / 12 + 1 = 1149.
    std::uint16_t Size = 0; // buffer length + 4
    int Oldest = 0;
    int Newest = 0;
    // Each record holds at least a header, so one pass round the buffer takes no more steps.
    int MaxSteps() const { return Size / static_cast<int>(HeaderSize) + 1; }
    // A walk that comes round to where it began has read every record once.
    bool SamePlace(int a, int b) const {
        // Compared modulo the length, because NextCardActivityRecord can leave a position equal to
        // the length, which is the same place as 0.
        const int length = Size - static_cast<int>(PointersSize);
        return ((a % length) + length) % length == ((b % length) + length) % length;
    }
};

bool ReadActivityBuffer(std::span<const std::uint8_t> applicationIdentification,
                        std::span<const std::uint8_t> activityData, TActivityBuffer& buffer) {
    if (applicationIdentification.size() < 7 || activityData.size() < PointersSize)
        return false;
    const std::size_t length = Word(applicationIdentification, 5);
    // The length must fit both the standard's limit and the data at hand. The two pointers are not
    // tested here; the callers compare them with Size.
    if (length == 0 || length > CardActivityBufferMaxSize || length + PointersSize > activityData.size())
        return false;
    buffer.Size = static_cast<std::uint16_t>(length + PointersSize);
    buffer.Oldest = Word(activityData, 0);
    buffer.Newest = Word(activityData, 2);
    return true;
}

} // namespace

bool NextCardActivityRecord(std::span<const std::uint8_t> activityData, std::uint16_t size,
                            TCardActivityRecord& record, int& position, int stop, bool backwards) {
    if (size <= PointersSize || size > activityData.size())
        return false;
    const int b = size - static_cast<int>(PointersSize);
    const auto buffer = activityData.subspan(PointersSize, static_cast<std::size_t>(b));
    if (backwards && position < 0)
        position += b;
    if (!backwards && position > b)
        position -= b;
    CopyCyclic(buffer, position, HeaderSize, record.Bytes.data());
    record.PreviousLength = Word(record.Bytes, 0);
    record.Length = Word(record.Bytes, 2);
    // Tested before the body is copied: below 12 the subtraction of the header size would wrap
    // round to a huge count, and above 2894 the copy would pass the end of record.Bytes.
    if (record.Length < HeaderSize || record.Length > CardActivityRecordMaxSize)
        return false;
    if (position > stop && position - record.Length < stop)
        return false;
    CopyCyclic(buffer, position + static_cast<int>(HeaderSize), record.Length - HeaderSize,
               record.Bytes.data() + HeaderSize);
    // With a buffer of 13776 bytes, going back 60 from 20 gives -40, hence 13736; going on 40 from
    // 13770 gives 13810, hence 34.
    if (backwards) {
        position -= record.PreviousLength;
        if (position < 0)
            position += b;
    } else {
        position += record.Length;
        if (position > b)
            position -= b;
    }
    return true;
}

double CardActivityLastDate(std::span<const std::uint8_t> applicationIdentification,
                            std::span<const std::uint8_t> activityData) {
    TActivityBuffer buffer;
    if (!ReadActivityBuffer(applicationIdentification, activityData, buffer))
        return 0;
    TCardActivityRecord record;
    if (buffer.Newest < buffer.Size) {
        int position = buffer.Newest;
        if (NextCardActivityRecord(activityData, buffer.Size, record, position, buffer.Newest, true)) {
            const double date = RecordDate(record);
            if (date != 0)
                return date;
        }
    }
    // The last record that can be read wins, since a break on a failed read keeps the date of the
    // step before.
    double last = 0;
    int position = buffer.Oldest;
    // Damaged lengths could keep the walk from coming back to its start, so the step count bounds
    // it.
    for (int step = 0; step < buffer.MaxSteps(); ++step) {
        if (!NextCardActivityRecord(activityData, buffer.Size, record, position, buffer.Oldest, false))
            break;
        last = RecordDate(record);
        if (buffer.SamePlace(position, buffer.Oldest))
            break;
    }
    return last;
}

double CardActivityFirstDate(std::span<const std::uint8_t> applicationIdentification,
                             std::span<const std::uint8_t> activityData) {
    TActivityBuffer buffer;
    if (!ReadActivityBuffer(applicationIdentification, activityData, buffer))
        return 0;
    TCardActivityRecord record;
    if (buffer.Oldest < buffer.Size) {
        // The record at the oldest pointer is read on its own, so the pointer itself is the stop:
        // measured against the newest pointer, a full buffer whose oldest record follows the
        // newest would always fail.
        int position = buffer.Oldest;
        if (!NextCardActivityRecord(activityData, buffer.Size, record, position, buffer.Oldest, true))
            return 0;
        return RecordDate(record);
    }
    double first = 0;
    int position = buffer.Newest;
    for (int step = 0; step < buffer.MaxSteps(); ++step) {
        if (!NextCardActivityRecord(activityData, buffer.Size, record, position, buffer.Newest, true))
            break;
        first = RecordDate(record);
        // A previous length of 0 leaves the position where it is, so without this test the same
        // record would be read again until the steps ran out.
        if (record.PreviousLength == 0 || buffer.SamePlace(position, buffer.Newest))
            break;
    }
    return first;
}

} // namespace qelm
