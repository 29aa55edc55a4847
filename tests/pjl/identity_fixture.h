// A host for the writers of the job's identity.
#pragma once

#include <gmock/gmock.h>

#include "tests/harness/driver_family.h"
#include "tests/harness/writer_rig.h"

namespace pcl5e::test {

// The machine's clock stands at 5 March 2024, 14:07:09.250.
class IdentityTest : public testing::Test, protected WriterRig {
protected:
    IdentityTest() { InstallMachineSettings(); }

    // What a writer of a new object sends.
    template <class Writer>
    std::string Sent(Writer writer) {
        CPDLInit fresh;
        return RunWriter(fresh, writer, host);
    }
};

inline std::string QuotedLine(const std::string& variable, const std::string& text) {
    return "@PJL SET " + variable + "=\"" + text + "\"\r\n";
}

inline std::string LoginLines(const std::string& id, const std::string& password) {
    return QuotedLine("KLOGINID", id) + QuotedLine("KLOGINPWD", password);
}

inline std::string WholeTrace() {
    std::string trace;
    for (const std::string& line : Machine().debuggerLines) trace += line;
    return trace;
}

}  // namespace pcl5e::test
