// Writes the generated fixtures as seed inputs into <corpus folder>/<fuzzer name>/.
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& name,
               const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seed_corpus <corpus folder>\n";
        return 2;
    }
    using namespace qelm::test;
    const std::filesystem::path corpus = argv[1];

    TCardImageBuilder card;
    card.Contents = TCardImageBuilder::TypicalContents();
    TCardImageBuilder wrapped = card; // a day record split at the end of the cyclic buffer
    wrapped.Contents.FirstDayPosition = wrapped.Contents.ActivityStructureLength - 5;
    wrapped.Contents.WithCardDownload = true;
    TVuImageBuilder vu;
    vu.Contents = TVuImageBuilder::TypicalContents();

    for (const char* fuzzer : {"card_decoder", "card_signatures"}) {
        WriteSeed(corpus / fuzzer, "card", card.Build());
        WriteSeed(corpus / fuzzer, "card-wrapped", wrapped.Build());
    }
    for (const char* fuzzer : {"vu_decoder", "vu_signatures"})
        WriteSeed(corpus / fuzzer, "vu", vu.Build());
    return 0;
}
