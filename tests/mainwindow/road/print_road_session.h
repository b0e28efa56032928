#pragma once
// A road session whose program prints on a PDF queue of the test's own.
#include "tests/mainwindow/road/road_session.h"
#include "tests/platform/print/cups_server.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace qelm::test {

class TPrintRoadSession : public TRoadSession {
protected:
    void SetUp() override {
        TRoadSession::SetUp();
        if (IsSkipped())
            return;
        FCups = std::make_unique<TCupsServer>();
        if (!FCups->Failure().empty())
            GTEST_SKIP() << FCups->Failure();
        FEnvironment.insert("CUPS_SERVER", QString::fromStdString(FCups->Socket().string()));
    }
    void TearDown() override {
        TRoadSession::TearDown();
        FCups.reset();
    }

    // Clicks Print once the preview has shown after the mark and built its pages, which enables
    // the button; the one PDF printed.
    std::optional<std::filesystem::path> PrintPreviewed(std::size_t mark) const {
        const auto print = TracedEnabledControl(TracePath(), "TPrintForm", "PrintButton", mark, 60);
        if (!print || !Active("TPrintForm", mark) || !ClickTaken("TPrintForm", *print))
            return std::nullopt;
        const auto pdfs = FCups->WaitForPdfs(1, 90);
        if (pdfs.size() != 1)
            return std::nullopt;
        return pdfs[0];
    }

    std::unique_ptr<TCupsServer> FCups;
};

} // namespace qelm::test
