// What a job that the printer keeps is labelled with, alike in VERBALINE and in PJL.
#pragma once

#include <algorithm>
#include <string>

#include "host/job_settings.h"
#include "platform/clock.h"
#include "support/numbers.h"

namespace pcl5e {

// The year has a width of four, filled with blanks, where the other fields are filled with zeros.
inline std::string DateText(const platform::DateTime& time) {
    constexpr size_t kYearWidth = 4;
    std::string year = Decimal(time.year);
    year.insert(0, kYearWidth - std::min(year.size(), kYearWidth), ' ');
    return " " + Decimal(time.month, 2) + "/" + Decimal(time.day, 2) + "/" + year + " " + Decimal(time.hour, 2) + ":" +
           Decimal(time.minute, 2);
}

// Eight places go round the sheet, two to a side, so a landscape page moves the barcode on by two.
inline u32 BarcodePlace(const JobSettings& job, bool landscape) {
    constexpr u32 kWithText = 128;
    if (!job.HasBarcode()) return job.BarcodePosition();
    const u32 place = landscape ? (job.BarcodePosition() + 2) % 8 : job.BarcodePosition();
    return job.HasBarcodeText() ? place + kWithText : place;
}

}  // namespace pcl5e
