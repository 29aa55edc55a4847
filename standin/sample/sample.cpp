// The sample job's settings and the order of its pages.
#include "standin/sample/sample.h"

namespace pcl5e::standin {

int PrintSampleJob(Job& job) {
    using DrawPage = void (*)(Job&);
    const std::vector<DrawPage> pages = {
        DrawTextPage,
        DrawImagesPage,
        DrawFiguresPage,
    };

    job.device.documentName = u"Printer test pages";
    job.StartDoc();
    for (const DrawPage draw : pages) {
        job.StartPage();
        draw(job);
        job.EndPage();
    }
    job.EndDoc();
    return static_cast<int>(pages.size());
}

}  // namespace pcl5e::standin
