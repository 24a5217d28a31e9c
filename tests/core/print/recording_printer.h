#pragma once
// A printer for tests.
#include <string>
#include <vector>

#include "core/print/printer.h"
#include "support/recording_surface.h"
#include "tests/core/print/page_fixture.h"

namespace tabulon::testing_print {

// A printer whose pages are recording surfaces; it logs the job's calls and can be told to
// fail a page.
class RecordingPrinter : public Printer {
public:
    PrinterDeviceMetrics metrics{850, 1100, 100, 100};
    std::vector<std::string> calls;
    std::vector<RecordingSurface> pages;
    int failEndPage = 0;  // 1-based page whose EndPage fails; 0 = none

    PrinterDeviceMetrics Metrics() const override { return metrics; }
    bool BeginJob(std::string_view name) override
    {
        calls.push_back("BeginJob " + std::string(name));
        return true;
    }
    Surface* BeginPage() override
    {
        calls.push_back("BeginPage");
        pages.emplace_back();
        return &pages.back();
    }
    bool EndPage() override
    {
        calls.push_back("EndPage");
        return int(pages.size()) != failEndPage;
    }
    bool EndJob() override
    {
        calls.push_back("EndJob");
        return true;
    }
    void AbortJob() override { calls.push_back("AbortJob"); }
    std::string ErrorText() const override { return "out of paper"; }

    // The texts of the first label of each page.
    std::vector<std::string> FirstLabels() const
    {
        std::vector<std::string> out;
        for (const auto& p : pages) {
            const auto cells = DrawnCells(p.log);
            out.push_back(cells.empty() ? "" : cells.front().texts);
        }
        return out;
    }
    IntRect FirstClip(size_t page) const { return DrawnCells(pages.at(page).log).at(0).clip; }
};

} // namespace tabulon::testing_print
