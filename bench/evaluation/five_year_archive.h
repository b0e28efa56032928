#pragma once

// An archive in a temporary data folder holding the five-year driver: the settings point at it,
// the 20 quarterly card files lie in its card-file folder, the data provider has loaded it and the
// driver cache exists. Built once per process.

#include "archive/data_provider.h"

#include <memory>

namespace qelm {

inline constexpr const char* FiveYearDriverKey = "013_DF000001234560";

class TFiveYearArchive {
public:
    TFiveYearArchive();
    ~TFiveYearArchive();
    std::unique_ptr<TXeltDataProvider> Provider;

private:
    struct TFolder;
    std::unique_ptr<TFolder> FFolder;
};

TFiveYearArchive& FiveYearArchive();

} // namespace qelm
