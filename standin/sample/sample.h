// The sample job: test pages that between them use every drawing operation and every way of printing text.
#pragma once

#include "standin/job.h"

namespace pcl5e::standin {

// Each draws on a started A4 page at 600 dpi.
void DrawTextPage(Job& job);
void DrawImagesPage(Job& job);
void DrawFiguresPage(Job& job);

// Sets the job's settings and prints it whole. Answers the number of pages.
int PrintSampleJob(Job& job);

}  // namespace pcl5e::standin
