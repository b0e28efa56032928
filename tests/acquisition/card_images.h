/*
 * Builds the EFs of a driver card byte by byte and joins them into a download image. The plain
 * structs hold the contents in readable form, and one function for each EF lays them out as
 * big-endian fields of fixed width. TCardImage ties them together: its defaults give a valid card,
 * and Build reads the fields at the time of the call, so a test changes them first.
 */
#pragma once

// Unsigned driver card images with chosen contents for the card decoder tests.

#include "tests/acquisition/download_images.h"

#include <string>
#include <vector>

namespace qelm::rawimage {

// One day becomes a record of 12 bytes plus 2 for each change word; the words are written as they
// are.
struct TCardDay {
    std::uint32_t Date = 0; // TimeReal of 00:00 UTC
    std::vector<std::uint16_t> Changes;
};

// The cyclic activity buffer of EF 0504 with `days` placed one after another
// from `start`, wrapping round the end; the oldest pointer is `start`.
inline TBytes ActivityData(std::size_t bufferLength, std::size_t start, const std::vector<TCardDay>& days) {
    TBytes ring(bufferLength);
    std::size_t at = start;
    std::size_t newest = start;
    // The first day gets 0 as its previous length, which marks it as the record without a
    // predecessor.
    std::size_t previous = 0;
    for (const TCardDay& day : days) {
        TBytes record;
        Put(record, previous, 2);
        Put(record, 12 + 2 * day.Changes.size(), 2);
        Put(record, day.Date, 4);
        Put(record, 0x0001, 2);
        Put(record, 100, 2);
        for (std::uint16_t word : day.Changes)
            Put(record, word, 2);
        // Written byte by byte, so a record, even its header, may be split at the end of the ring.
        // More days than fit overwrite the earliest ones, while the oldest pointer still says
        // start. With any days at all, bufferLength must not be 0.
        for (std::size_t i = 0; i < record.size(); ++i)
            ring[(at + i) % bufferLength] = record[i];
        newest = at;
        previous = record.size();
        at = (at + record.size()) % bufferLength;
    }
    TBytes out;
    Put(out, start, 2);
    Put(out, newest, 2);
    Append(out, ring);
    return out;
}

// Ten bytes: the buffer length is at 5–6 and the number of vehicle records at 7–8, where the tests
// patch them. The length is not tied to the actual activity data, so a test can make the two
// disagree.
inline TBytes ApplicationIdentification(std::size_t bufferLength, std::size_t vehicleRecords = 200) {
    TBytes out{0x01, 0x00, 0x00, 12, 24};
    Put(out, bufferLength, 2);
    Put(out, vehicleRecords, 2);
    out.push_back(112);
    return out;
}

struct TCardHolder {
    std::uint8_t Nation = 0x0D;
    std::string CardNumber = "DF00001234567890";
    std::string Surname = "Mustermann";
    std::string FirstNames = "Erika";
    // Two decimal digits in each byte: 0x19750815 is 15 August 1975.
    std::uint32_t BirthBcd = 0x19750815;
    std::uint32_t Expiry = TimeReal(2030, 6, 30, 23, 59, 59);
};

inline TBytes Identification(const TCardHolder& holder) {
    TBytes out;
    out.push_back(holder.Nation);
    PutText(out, holder.CardNumber, 16, 0);
    out.push_back(1);
    PutText(out, "  Kraftfahrt-Bundesamt", 35);
    Put(out, TimeReal(2025, 7, 1), 4);
    Put(out, TimeReal(2025, 7, 2), 4);
    Put(out, holder.Expiry, 4);
    // The code page bytes differ, 1 for the surname and 2 for the first names, so that mixing them
    // up shows.
    out.push_back(1);
    PutText(out, holder.Surname, 35);
    out.push_back(2);
    PutText(out, holder.FirstNames, 35, 0);
    Put(out, holder.BirthBcd, 4);
    PutText(out, "de", 2);
    return out;
}

// A FirstUse of 0 makes an entry that the summary passes over as unused.
struct TCardVehicle {
    std::uint32_t FirstUse = 0;
    std::uint32_t LastUse = 0;
    std::uint8_t Nation = 0x0D;
    std::string Registration;
    std::uint32_t OdometerBegin = 1000;
    std::uint32_t OdometerEnd = 1200;
};

inline TBytes VehiclesUsed(const std::vector<TCardVehicle>& vehicles) {
    TBytes out;
    // The index of the newest record, which is the last in the list. An empty list needs its own
    // case, because size() − 1 would wrap round.
    Put(out, vehicles.empty() ? 0 : vehicles.size() - 1, 2);
    for (const TCardVehicle& v : vehicles) {
        Put(out, v.OdometerBegin, 3);
        Put(out, v.OdometerEnd, 3);
        Put(out, v.FirstUse, 4);
        Put(out, v.LastUse, 4);
        out.push_back(v.Nation);
        out.push_back(1);
        PutText(out, v.Registration, 13);
        Put(out, 0x0001, 2);
    }
    return out;
}

inline TBytes LicenceInfo() {
    TBytes out{1};
    PutText(out, "Landratsamt", 35);
    out.push_back(0x0D);
    PutText(out, "B072RRE2I55", 16);
    return out;
}

// A card image with the EFs every decoder needs, in the order a card reader writes them.
struct TCardImage {
    TCardHolder Holder;
    std::size_t BufferLength = 200;
    std::size_t RingStart = 0;
    // Records of 16 and 14 bytes, well within the 200-byte ring. The tests expect these two dates
    // as first and last activity.
    std::vector<TCardDay> Days{{TimeReal(2025, 8, 4), {0x0000, 0x1960}}, {TimeReal(2025, 8, 5), {0x01E0}}};
    std::vector<TCardVehicle> Vehicles{{TimeReal(2025, 8, 4, 8), TimeReal(2025, 8, 4, 16), 0x0D, "B AB 123"}};

    TBytes Build() const {
        // There is no 0x0522 record, and the tests count on that. The zero-filled EFs matter only
        // by their presence and size.
        return Concat(
            {CardRecord(0x0002, TBytes(25)), CardRecord(0x0501, ApplicationIdentification(BufferLength)),
             CardRecord(0x0520, Identification(Holder)), CardRecord(0xC100, TBytes(194)),
             CardRecord(0x0521, LicenceInfo()), CardRecord(0x0502, TBytes(144)),
             CardRecord(0x0503, TBytes(48)), CardRecord(0x0504, ActivityData(BufferLength, RingStart, Days)),
             CardRecord(0x0504, TBytes(128), 1), CardRecord(0x0505, VehiclesUsed(Vehicles)),
             CardRecord(0x0506, TBytes(11)), CardRecord(0x0508, TBytes(46))});
    }
};

} // namespace qelm::rawimage
