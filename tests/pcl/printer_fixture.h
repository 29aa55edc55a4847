// A command writer on a host that shows where each of its writes ends.
#pragma once

#include <gtest/gtest.h>

#include "pcl/pcl5e_printer.h"
#include "standin/device.h"
#include "tests/harness/readable.h"

namespace pcl5e::test {

class WriteMarkingDevice : public standin::Device {
    void Append(const void* data, u32 size) override { output.append(static_cast<const char*>(data), size) += '|'; }
};

class PrinterTest : public testing::Test {
protected:
    PrinterTest() { printer.SetHost(&host); }

    // What has reached the host, with "|" after each write.
    std::string Writes() { return Readable(host.TakeOutput()); }

    // All that has been written, pending or not.
    std::string Pcl() {
        printer.EndEscape();
        printer.FlushBuffer();
        std::string text = Writes();
        std::erase(text, '|');
        return text;
    }

    WriteMarkingDevice host;
    CPcl5ePrinter printer;
};

}  // namespace pcl5e::test
