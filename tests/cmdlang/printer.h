// A printer and its job for the tests of this folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/harness/readable.h"
#include "tests/harness/writer_rig.h"

namespace pcl5e::test {

constexpr u16 kMailboxOn = Mask(12);
constexpr u32 kJobOffset = Mask(10);
constexpr u32 kRetained = Mask(30);

struct Printer : WriterRig {
    // What a member of CPDLInit writes.
    template <class Writer>
    std::string Sent(Writer writer) {
        return Readable(Run(writer));
    }

    void SetColorClass(u32 colorClass) {
        model.dwModelFlags0 |= Mask(0);
        model.dwModelInfo = (model.dwModelInfo & ~(15U << 26)) | colorClass << 26;
    }
    void SetTray(u16 type) {
        settings.outputTrays.assign(1, {});
        settings.outputTrays[0].wTrayType = type;
    }
    void AskCollation() {
        devMode.dmFields = Mask(15);
        devMode.dmCollate = 1;
    }
    void Scale() { job.dwZoom = 100U << 7 | 99U << 19; }

    // The job's paper, in the device mode and as the selected entry of the list.
    PaperRecord& SetPaper(int code) {
        PaperRecord& paper = settings.papers.at(job.wPaperIndex);
        paper.wPaperCode = code;
        devMode.dmPaperSize = static_cast<i16>(code);
        return paper;
    }

    // Mailboxes named "A", "B" and so on.
    void SetMailboxes(const std::vector<std::string>& binLists) {
        std::vector<u8> records(binLists.size() * 98);
        for (size_t index = 0; index < binLists.size(); ++index) {
            records[index * 98] = 'A' + index % 26;
            std::memcpy(&records[index * 98 + 64], binLists[index].data(), binLists[index].size());
        }
        settings.printerData["WlVMBData"] = records;
        SetMailboxCount(binLists.size());
    }
    void SetMailboxCount(u32 count) {
        settings.printerData["WlVMBCount"] = {u8(count), u8(count >> 8), u8(count >> 16), u8(count >> 24)};
    }
};

struct PrinterTest : Printer, testing::Test {};

}  // namespace pcl5e::test
