// A rig for the header writers, and tables of cases to run on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <string>

#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/readable.h"
#include "tests/harness/writer_rig.h"

namespace pcl5e::test {

struct LineRig : WriterRig {
    using WriterRig::WriterRig;

    // What a member of CPDLInit writes, readable, and without the "@PJL SET " that most lines start with.
    template <class Writer>
    std::string Lines(Writer writer) {
        constexpr std::string_view kHead = "@PJL SET ";
        std::string lines = Readable(Run(writer));
        for (size_t at = 0; (at = lines.find(kHead, at)) != std::string::npos;) lines.erase(at, kHead.size());
        return lines;
    }

    // The same for a test's own way to the lines that it is about.
    template <std::invocable<LineRig&> Excerpt>
    std::string Lines(Excerpt excerpt) {
        return excerpt(*this);
    }
};

// The line of an unquoted value, or nothing for an empty one.
inline std::string LineOf(const std::string& name, const std::string& value, const char* end = " \r\n") {
    return value.empty() ? "" : name + "=" + value + end;
}

// Those of the lines that start with one of the heads.
inline std::string Only(std::string_view lines, std::initializer_list<std::string_view> heads) {
    std::string kept;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, std::min(lines.find('\n'), lines.size() - 1) + 1);
        lines.remove_prefix(line.size());
        if (std::any_of(heads.begin(), heads.end(), [&](auto head) { return line.starts_with(head); })) kept += line;
    }
    return kept;
}

// The lines of the current family's header that start with `head`.
inline auto HeaderLines(std::string_view head) {
    return [head](LineRig& r) { return Only(r.Lines(&CPDLInit::SendPJLJobHeader), {head}); };
}

struct LineCase {
    void (*setUp)(LineRig&);
    std::string lines;
};

// Each case runs on a new rig, after `common`.
template <class Writer>
void ExpectLines(Writer writer, void (*common)(LineRig&), std::initializer_list<LineCase> cases) {
    int row = 0;
    for (const LineCase& each : cases) {
        LineRig rig;
        if (common) common(rig);
        if (each.setUp) each.setUp(rig);
        ++row;
        EXPECT_EQ(rig.Lines(writer), each.lines) << "row " << row;
    }
}

}  // namespace pcl5e::test
