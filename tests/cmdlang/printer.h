// A printer and its job for the tests of this folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/pdl_init.h"
#include "standin/device.h"
#include "tests/harness/raw_records.h"
#include "tests/harness/readable.h"
#include "tests/harness/run_writer.h"

namespace pcl5e::test {

constexpr u16 kMailboxOn = Mask(12);
constexpr u32 kJobOffset = Mask(10);
constexpr u32 kRetained = Mask(30);

struct Printer {
    standin::Device host;
    CPDLInit init{PdlId::Pcl};
    standin::Settings& settings = host.settings;
    JobSettings& job = settings.job;
    MdBase& model = settings.model;
    DriverSettings& driver = settings.driver;
    DEVMODEW& devMode = settings.devMode;

    // What a member of CPDLInit writes.
    template <class Writer>
    std::string Sent(Writer writer) {
        return Readable(RunWriter(init, writer, host));
    }

    void SetModel(u32 modelClass, u16 series) { SetModelId(model, modelClass, series); }
    void SetColorClass(u32 colorClass) {
        model.dwModelFlags0 |= Mask(0);
        model.dwModelInfo = (model.dwModelInfo & ~(15U << 26)) | colorClass << 26;
    }
    void SetLandscape(bool landscape = true) { host.pageInfo.dwPageFlags = (landscape ? 2 : 1) << 4; }
    void SetOutput(u16 type) {
        settings.outputOption.emplace();
        settings.outputOption->wOutputType = type;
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
