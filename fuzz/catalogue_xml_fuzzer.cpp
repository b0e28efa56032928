// A download-file catalogue, read into card-file and vehicle-unit-file summaries and written back.
#include "archive/catalogue_xml.h"
#include "archive/cfile_table.h"
#include "archive/mfile_table.h"
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The catalogues' own element readers and writers, opened for the fuzz target.
template <class TTable, class TSummary> class TOpenCatalogue : public TTable {
public:
    // Turns each element into a summary and back into an element, in the same order, so that the
    // writer also meets values that only a damaged catalogue can bring in.
    std::vector<qelm::TCatalogueElement>
    RoundTrip(const std::vector<qelm::TCatalogueElement>& elements) const {
        std::vector<qelm::TCatalogueElement> written;
        for (const qelm::TCatalogueElement& element : elements) {
            TSummary summary;
            summary.FileName = element.Text("fn");
            // The base class is a template parameter, so its members are found only through
            // `this->`.
            this->ReadElement(element, summary);
            written.push_back(this->WriteElement(summary));
        }
        return written;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = qelm::fuzz::FuzzFolder() + "CF.zqdb";
    qelm::fuzz::WriteInput(file, data, size);
    std::vector<qelm::TCatalogueElement> elements;
    if (!qelm::ReadCatalogueXml(file, elements))
        return 0;
    // Built once and kept for all inputs; RoundTrip is const and works on local summaries.
    static const TOpenCatalogue<qelm::TCFileTable, qelm::TCFileData> cards;
    static const TOpenCatalogue<qelm::TMFileTable, qelm::TMFileData> vehicleUnits;
    // Both catalogues get the same elements, whichever kind the input resembles, so one seed
    // exercises both readers.
    qelm::CatalogueXmlText("cfiles", cards.RoundTrip(elements));
    qelm::CatalogueXmlText("mfiles", vehicleUnits.RoundTrip(elements));
    return 0;
}
