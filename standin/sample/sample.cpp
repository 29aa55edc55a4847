// The sample job's settings and the order of its pages.
#include "standin/sample/sample.h"

namespace pcl5e::standin {

void SetUpSampleJob(Device& host) {
    host.documentName = u"Printer test pages";

    // The host is the side that writes these records, so it is here that their bits are numbers.
    MdBase& model = host.settings.model;
    model.dwModelFlags0 = 1U << 16;    // a duplex unit
    model.dwModelInfo = 1U << 20;      // a VERBALINE reset at the end
    model.dwModelFlags4 = 1U << 0      // a finisher, and with it adaptive raster compression
                          | 1U << 6    // job and user name, though the job is not stored
                          | 1U << 11   // in UTF-8
                          | 1U << 18;  // a job reference id
    model.wJobNameSize = 40;

    DriverSettings& driver = host.settings.driver;
    driver.dwJobOptions = 1U << 3     // the job's name on the printer's panel
                          | 1U << 6;  // the information comment and page accounting
    StoreText(driver.szUserName, "Test user");
}

void PrintSampleJob(Job& job) {
    job.StartDoc();
    for (const auto draw : kSamplePages) {
        job.StartPage();
        draw(job);
        job.EndPage();
    }
    job.EndDoc();
}

}  // namespace pcl5e::standin
