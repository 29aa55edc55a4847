// Prints a job on the printer model and writes each page as a picture: JOB.pcl gives JOB-1.png, JOB-2.png, ...
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tests/harness/page_renderer.h"

namespace {

using namespace pcl5e;

// Each pixel is the gray of a square of dots.
bool WritePicture(const std::string& path, const test::PrintedPage& page, int pixelsPerInch) {
    // Dots per pixel along one side: 600 dpi at 150 pixels per inch gives 4. The lower bound of 1
    // avoids a division by zero when more pixels than dots are asked for.
    const int side = std::max(1, page.resolution / pixelsPerInch);
    // Rounds up, so that a last, partly filled square still gets its pixel: 10 dots at side 4 make
    // 3 pixels.
    const int width = (page.dots.Width() + side - 1) / side;
    const int height = (page.dots.Height() + side - 1) / side;
    std::vector<int> ink(static_cast<size_t>(width) * height);
    const test::DotBox box = page.dots.InkBounds();
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (page.dots.Ink(x, y)) ++ink[static_cast<size_t>(y / side) * width + x / side];
        }
    }
    std::vector<u8> gray;
    // No ink gives 255, white, and a full square 0, black; 4 of 16 dots give 255 - 63 = 192.
    for (const int count : ink) gray.push_back(static_cast<u8>(255 - 255 * count / (side * side)));
    return stbi_write_png(path.c_str(), width, height, 1, gray.data(), width) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int pixelsPerInch = argc > 2 ? std::atoi(argv[2]) : 150;
    // Without an argument the empty name cannot be opened, and the usage text follows.
    const std::ifstream file(argc > 1 ? argv[1] : "", std::ios::binary);
    if (!file || pixelsPerInch <= 0) {
        std::cerr << "usage: preview JOB.pcl [PIXELS_PER_INCH]\n";
        return 2;
    }
    std::ostringstream job;
    job << file.rdbuf();
    const test::Printout printout = test::PrintJob(job.str());
    const std::string stem = std::filesystem::path(argv[1]).replace_extension().string();
    for (size_t i = 0; i < printout.pages.size(); ++i) {
        const std::string path = stem + "-" + std::to_string(i + 1) + ".png";
        if (!WritePicture(path, printout.pages[i], pixelsPerInch)) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
        std::cout << path << '\n';
    }
    // Pages are written even when the job had an error, which is reported only now, with exit code
    // 1.
    if (printout.error.empty()) return 0;
    std::cerr << argv[1] << ": " << printout.error << '\n';
    return 1;
}
