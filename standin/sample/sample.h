// The sample job: test pages that between them use every drawing operation and every way of printing text.
#pragma once

#include "standin/job.h"

namespace pcl5e::standin {

// Each draws on a started A4 page at 600 dpi.
void DrawTextPage(Job& job);
void DrawImagesPage(Job& job);
void DrawFiguresPage(Job& job);

inline constexpr void (*kSamplePages[])(Job&) = {DrawTextPage, DrawImagesPage, DrawFiguresPage};

// Makes the host describe an office printer of the current family, and a user's job for it.
void SetUpSampleJob(Device& host);

// The whole document, for a host that has been set up.
void PrintSampleJob(Job& job);

}  // namespace pcl5e::standin
