// Splits a printer stream into items that account for every byte, and refuses one that a printer would misread.
// It follows the rules of the four languages and shares no code with the module's writers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace pcl5e::test {

// With what an item of each kind holds.
enum class ItemKind {
    Uel,           // name "UEL"
    PjlLine,       // name "SET DUPLEX", "JOB NAME", "COMMENT"; text: the value, without quotes and escapes
    BlockStart,    // name "!R!"
    BlockCommand,  // name "STAK", "CMNT"; parameters, numbers; text: all between the mnemonic and ";"
    BlockEnd,      // name "EXIT"
    Escape,        // name "E", "&lO", "*bW", "(X"; a number; text: its data. A symbol set: name "(", text "19U"
    GlCommand,     // name "PA"; numbers; steps for PE; text: the label of LB or the terminator of DT
    Text,          // name "text"; text; codes: one or two bytes each, by the text parsing method in force
    FormFeed,      // name "FF"
};

// One point of a polyline-encoded command.
struct PenStep {
    i64 x = 0;
    i64 y = 0;
    bool penUp = false;
    bool absolute = false;

    bool operator==(const PenStep&) const = default;
};

// Each part of a combined escape is an item of its own: <ESC>&l2x1O gives "&lX" and "&lO".
struct StreamItem {
    ItemKind kind = ItemKind::Text;
    size_t offset = 0;
    std::string bytes;
    std::string name;
    std::string text;
    std::vector<f64> numbers;
    std::vector<std::string> parameters;
    std::vector<PenStep> steps;
    std::vector<u16> codes;
    bool hasSign = false;  // which makes a cursor move relative

    f64 Number(size_t index = 0, f64 otherwise = 0) const {
        return index < numbers.size() ? numbers[index] : otherwise;
    }
};

struct Stream {
    std::vector<StreamItem> items;  // up to the fault, if there is one
    std::string error;              // empty, or "offset 12: reason, at: <the bytes there>"

    std::vector<StreamItem> All(std::string_view name) const;
    std::vector<StreamItem> All(ItemKind kind) const;
    std::optional<StreamItem> First(std::string_view name) const;
    size_t Count(std::string_view name) const;
    // The first number of every item of that name.
    std::vector<f64> Values(std::string_view name) const;
    std::vector<std::string> Names() const;
};

enum class Language { Pcl, HpGl2 };

// One or more whole jobs: nothing may be left open at the end.
Stream ReadJob(std::string_view bytes);

// A piece of a job, such as the content of a page or some header lines. It may end in HP-GL/2 or in a raster graphic.
Stream ReadFragment(std::string_view bytes, Language start = Language::Pcl);

// "offset 12: reason, at: <the bytes there>"
std::string DescribeFault(size_t offset, std::string_view reason, std::string_view bytesThere);

}  // namespace pcl5e::test
