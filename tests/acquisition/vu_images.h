/*
 * Assembles vehicle unit transfers byte by byte from plain structs, whose defaults let a test set
 * just the fields it cares about. Field helpers append fixed-width pieces to a body, each Build or
 * block function puts them in the order of its transfer, and VuBlock finally adds the two header
 * bytes and a filler signature. Lists are preceded by their count, so the order of the appends is
 * the format itself: moving one line shifts all later fields. Blocks can be joined to form a
 * larger image.
 */
#pragma once

// Unsigned vehicle unit images with chosen contents for the decoder tests.

#include "tests/acquisition/download_images.h"

#include <string>
#include <vector>

namespace qelm::rawimage {

// Takes 18 bytes: type, nation and 16 for the number. The record sizes given below rely on that.
inline TBytes FullCardNumber(std::uint8_t nation, const std::string& number, std::uint8_t cardType = 1) {
    TBytes out{cardType, nation};
    PutText(out, number, 16);
    return out;
}

// Takes width + 1 bytes, the first being code page 1. A width of 35 thus fills 36 bytes.
inline TBytes CodePageText(const std::string& text, std::size_t width, std::uint8_t pad = ' ') {
    TBytes out{1};
    PutText(out, text, width, pad);
    return out;
}

// Adds 130 bytes to the body: 2 of header and 128 of signature. The signature is a constant, so
// these images suit decoding but not signature checks.
inline TBytes VuBlock(std::uint8_t trep, const TBytes& body) {
    TBytes out{0x76, trep};
    Append(out, body);
    out.insert(out.end(), 128, 0x5A); // signature
    return out;
}

struct TVuLock {
    std::uint32_t LockIn = 0, LockOut = 0;
    std::string Company, Address, Card;
};

struct TVuControl {
    std::uint8_t Type = 0x40;
    std::uint32_t Time = 0;
    std::string Card;
};

struct TVuOverview {
    std::uint32_t Current = TimeReal(2025, 8, 29, 10, 15, 30);
    std::uint32_t PeriodBegin = TimeReal(2025, 1, 1);
    std::uint32_t PeriodEnd = TimeReal(2025, 8, 29);
    std::uint32_t Downloaded = TimeReal(2025, 7, 1, 9);
    std::string Company = "  Spedition Beispiel";
    std::vector<TVuLock> Locks;
    std::vector<TVuControl> Controls;

    // The part before the lock count is 491 bytes long: 388 + 17 + 1 + 14 + 12 + 1 + 4 + 18 + 36.
    // A lock then adds 98 bytes and a control 31. With both lists empty the body has 493 bytes and
    // the block 623.
    TBytes Build() const {
        TBytes body(388, 0xC3); // the two certificates
        PutText(body, "WDB9634031L123456", 17);
        body.push_back(0x0D);
        Append(body, CodePageText("B AB 123", 13));
        Put(body, Current, 4);
        Put(body, PeriodBegin, 4);
        Put(body, PeriodEnd, 4);
        body.push_back(0x21);
        Put(body, Downloaded, 4);
        Append(body, FullCardNumber(0x0D, "C000001234567800", 4));
        Append(body, CodePageText(Company, 35, 0));
        // The count is a single byte, so a test may use at most 255 locks; the same limit holds
        // for the controls.
        body.push_back(static_cast<std::uint8_t>(Locks.size()));
        for (const TVuLock& lock : Locks) {
            Put(body, lock.LockIn, 4);
            Put(body, lock.LockOut, 4);
            Append(body, CodePageText(lock.Company, 35));
            Append(body, CodePageText(lock.Address, 35));
            Append(body, FullCardNumber(0x0D, lock.Card, 4));
        }
        body.push_back(static_cast<std::uint8_t>(Controls.size()));
        for (const TVuControl& control : Controls) {
            body.push_back(control.Type);
            Put(body, control.Time, 4);
            Append(body, FullCardNumber(0x0D, control.Card, 3));
            Put(body, TimeReal(2025, 6, 1), 4);
            Put(body, TimeReal(2025, 6, 30), 4);
        }
        return VuBlock(1, body);
    }
};

struct TVuCardInsertion {
    std::string Surname = "Mustermann", FirstNames = "Erika", Card = "DF00001234567890";
    std::uint32_t Inserted = 0, Withdrawn = 0;
    std::uint32_t OdometerInserted = 0, OdometerWithdrawn = 0;
    std::uint8_t Slot = 0;
};

struct TVuPlace {
    std::uint32_t Time = 0;
    std::uint8_t Type = 0, Country = 0x0D, Region = 0x0A;
    std::uint32_t Odometer = 0;
};

struct TVuDay {
    std::uint32_t Date = TimeReal(2025, 8, 4);
    std::uint32_t OdometerMidnight = 120000;
    std::vector<TVuCardInsertion> Cards;
    // Not empty by default: a test that needs a day without changes has to clear the list.
    std::vector<std::uint16_t> Changes{0x0000, 0x1960};
    std::vector<TVuPlace> Places;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> Conditions;

    // A default day has 18 bytes of body: 9 up to the card count, 6 for two changes and their
    // count, 1 for the place count and 2 for the condition count. A card adds 129 bytes, a place
    // 28, a condition 5.
    TBytes Build() const {
        TBytes body;
        Put(body, Date, 4);
        Put(body, OdometerMidnight, 3);
        Put(body, Cards.size(), 2);
        for (const TVuCardInsertion& card : Cards) {
            Append(body, CodePageText(card.Surname, 35));
            Append(body, CodePageText(card.FirstNames, 35));
            Append(body, FullCardNumber(0x0D, card.Card));
            Put(body, TimeReal(2030, 1, 1), 4);
            Put(body, card.Inserted, 4);
            Put(body, card.OdometerInserted, 3);
            body.push_back(card.Slot);
            Put(body, card.Withdrawn, 4);
            Put(body, card.OdometerWithdrawn, 3);
            body.push_back(0x0D);
            Append(body, CodePageText("M XY 42", 13));
            Put(body, TimeReal(2025, 8, 1), 4);
            body.push_back(0);
        }
        Put(body, Changes.size(), 2);
        for (std::uint16_t word : Changes)
            Put(body, word, 2);
        // One byte here, whereas the counts of cards, changes and conditions take two.
        body.push_back(static_cast<std::uint8_t>(Places.size()));
        for (const TVuPlace& place : Places) {
            Append(body, FullCardNumber(0x0D, "DF00001234567890"));
            Put(body, place.Time, 4);
            body.push_back(place.Type);
            body.push_back(place.Country);
            body.push_back(place.Region);
            Put(body, place.Odometer, 3);
        }
        Put(body, Conditions.size(), 2);
        for (const auto& [time, type] : Conditions) {
            Put(body, time, 4);
            body.push_back(type);
        }
        return VuBlock(2, body);
    }
};

// Events and faults with one record of each list.
inline TBytes VuEventsBlock() {
    TBytes body{1};
    // The 82 bytes that fault and event records share. The second card differs from its neighbours
    // in nation and number, and the last is blank, so cards read in the wrong order show up.
    const auto faultFields = [&](std::uint8_t type) {
        body.push_back(type);
        body.push_back(2);
        Put(body, TimeReal(2025, 8, 4, 10), 4);
        Put(body, TimeReal(2025, 8, 4, 11), 4);
        Append(body, FullCardNumber(0x0D, "DF00001234567890"));
        Append(body, FullCardNumber(0x11, "F1"));
        Append(body, FullCardNumber(0x0D, "DF00001234567890"));
        Append(body, FullCardNumber(0, "", 0));
    };
    faultFields(0x31);
    body.push_back(1);
    faultFields(0x05);
    // Events carry this one byte more than faults, which makes 83.
    body.push_back(3); // similar events
    Put(body, TimeReal(2025, 7, 1), 4);
    Put(body, 0, 4);
    body.push_back(2);
    body.push_back(1);
    body.push_back(0x07);
    body.push_back(1);
    Put(body, TimeReal(2025, 8, 4, 12), 4);
    Put(body, TimeReal(2025, 8, 4, 12, 2), 4);
    body.push_back(97);
    body.push_back(91);
    Append(body, FullCardNumber(0x0D, "DF00001234567890"));
    body.push_back(4);
    body.push_back(1);
    Put(body, TimeReal(2025, 8, 4, 12), 4);
    Put(body, TimeReal(2025, 8, 4, 12, 1), 4);
    Append(body, CodePageText("Werkstatt", 35));
    Append(body, CodePageText("Hauptstrasse 1", 35));
    Append(body, FullCardNumber(0x0D, "W000001234567800", 2));
    return VuBlock(3, body);
}

// The two counts are separate so that a block can announce more records than it holds. A record
// takes 64 bytes: with 5 announced and 1 present, a reader would step 322 bytes into a body of 66.
inline TBytes VuSpeedBlock(std::uint16_t announced, std::uint16_t present) {
    TBytes body;
    Put(body, announced, 2);
    for (std::uint16_t i = 0; i < present; ++i) {
        Put(body, TimeReal(2025, 8, 4, 8, i), 4);
        // Speeds vary by record and second: record 0 runs 50, 51, 52, 50 and so on, record 1
        // starts at 51.
        for (int s = 0; s < 60; ++s)
            body.push_back(static_cast<std::uint8_t>(50 + i + s % 3));
    }
    return VuBlock(4, body);
}

// The contents are filler; only the sizes and the count matter. One calibration gives 136 + 1 +
// 167 = 304 bytes of body.
inline TBytes VuTechnicalBlock(std::uint8_t calibrations) {
    TBytes body(136, 0x41);
    body.push_back(calibrations);
    body.insert(body.end(), 167 * std::size_t{calibrations}, 0x42);
    return VuBlock(5, body);
}

} // namespace qelm::rawimage
