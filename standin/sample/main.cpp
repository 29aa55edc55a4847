// Loads the module as the driver core does and prints the sample job to a file.
#include <fstream>
#include <iostream>

#include "standin/loaded_module.h"
#include "standin/sample/sample.h"

using namespace pcl5e;

// Takes the paths of the module and of the job file, and lets the module print into a Device held
// in memory. The file is opened after the whole job is printed, so an exception while printing
// leaves it untouched and ends in exit code 1.
int wmain(int argc, wchar_t** argv) try {
    if (argc != 3) throw std::runtime_error("usage: sample MODULE.dll JOB.pcl");
    const standin::LoadedModule module(argv[1]);
    const std::filesystem::path jobFile = argv[2];

    standin::Device device;
    const auto pdl = module.Create<CApiPDL>("CPdlPcl5e");
    if (!pdl) throw std::runtime_error("the module gave no PDL object");
    standin::Job job(device, *pdl);
    standin::SetUpSampleJob(device);
    standin::PrintSampleJob(job);

    std::ofstream file(jobFile, std::ios::binary);
    // The flush brings out a failed write here, before success is reported.
    if (!(file << device.output).flush()) throw std::runtime_error("cannot write " + jobFile.string());
    std::cout << "Wrote " << std::size(standin::kSamplePages) << " test pages, " << device.output.size()
              << " bytes of PJL, VERBALINE and PCL 5e, to " << jobFile.string() << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "sample: " << error.what() << '\n';
    return 1;
}
