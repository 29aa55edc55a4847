// Follows the printer from one language to the next and has each item read by that language's rules.
#include "tests/harness/stream_reader.h"

#include <algorithm>

#include "tests/harness/printer/stream_syntax.h"
#include "tests/harness/readable.h"

namespace pcl5e::test {
namespace {

using namespace syntax;

constexpr std::string_view kUel = "\x1B%-12345X";
constexpr std::string_view kOpener = "!R!";
constexpr char kDefaultLabelTerminator = '\x03';

bool StartsTwoByteCode(int parsingMethod, int byte) {
    switch (parsingMethod) {
        case 21: return byte >= 0x21;
        case 31: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        case 38: return byte >= 0x80;
        default: return false;
    }
}

StreamItem Plain(ItemKind kind, std::string_view name) {
    StreamItem item;
    item.kind = kind;
    item.name = name;
    return item;
}

class Reader {
public:
    Reader(std::string_view bytes, bool isFragment, Language start)
        : m_bytes(bytes), m_input{bytes}, m_isFragment(isFragment) {
        m_state.inGl = start == Language::HpGl2;
    }

    Stream Read() {
        size_t start = 0;
        try {
            for (; !m_input.AtEnd(); start = Offset()) {
                StreamItem item = ReadItem();
                item.offset = start;
                item.bytes = m_bytes.substr(start, Offset() - start);
                m_stream.items.push_back(std::move(item));
            }
            Require(m_openGroup.empty(), "an escape that does not end");
            Require(m_openBlocks == 0, "a block that is not closed");
            Require(m_isFragment || !m_state.inRaster, "a raster graphic that is not ended");
            Require(m_isFragment || !m_state.inGl, "the job ends in HP-GL/2");
        } catch (const Malformed& fault) {
            m_stream.error = DescribeFault(start, fault.reason, m_bytes.substr(start));
        }
        return std::move(m_stream);
    }

private:
    // What a printer reset forgets.
    struct State {
        bool inGl = false;
        bool inRaster = false;
        int parsingMethod = 0;
        char labelTerminator = kDefaultLabelTerminator;
    };

    size_t Offset() const { return m_bytes.size() - m_input.rest.size(); }

    StreamItem ReadItem() {
        if (!m_openGroup.empty()) return ReadParameter();
        if (m_openBlocks > 0) return ReadInBlock();
        if (m_input.Accept(kUel)) {
            Reset();
            return Plain(ItemKind::Uel, "UEL");
        }
        if (m_input.Peek() == kEscape) return ReadEscape();
        if (m_state.inGl) return ReadGl();
        Require(!m_state.inRaster, "more data than the count says, or text inside a raster graphic");
        if (m_input.Accept(kOpener)) return OpenBlock();
        if (m_input.rest.starts_with("@PJL")) {
            Require(AwaitsPjl() || (m_isFragment && Offset() == 0), "a PJL line outside the job's header or trailer");
            return ReadPjlLine(m_input);
        }
        Require(!AwaitsPjl(), "text among the PJL lines");
        return m_input.Accept("\f") ? Plain(ItemKind::FormFeed, "FF") : ReadText();
    }

    bool AwaitsPjl() const {
        if (m_stream.items.empty()) return false;
        const StreamItem& last = m_stream.items.back();
        return last.kind == ItemKind::Uel || (last.kind == ItemKind::PjlLine && last.name != "ENTER LANGUAGE");
    }

    void Reset() {
        Require(!m_state.inRaster, "a raster graphic that is not ended");
        m_state = {};
    }

    StreamItem OpenBlock() {
        ++m_openBlocks;
        return Plain(ItemKind::BlockStart, kOpener);
    }

    StreamItem ReadInBlock() {
        m_input.TakeAnyOf(" \t\r\n");
        if (m_input.Accept(kOpener)) {
            // The custom colour-matching block stands whole inside the job block; no other block nests.
            Require(m_openBlocks == 1 && m_input.rest.starts_with("SMNT"), "a block that is not closed");
            return OpenBlock();
        }
        StreamItem item = ReadBlockCommand(m_input);
        if (item.kind == ItemKind::BlockEnd) {
            --m_openBlocks;
            if (!m_input.Accept(" ")) m_input.Accept("\n");
        }
        return item;
    }

    StreamItem ReadEscape() {
        m_input.Take(1);
        if (m_input.Accept("E")) {
            Reset();
            return Plain(ItemKind::Escape, "E");
        }
        Require(m_input.Peek() >= '!' && m_input.Peek() <= '/', "unknown escape");
        m_openGroup = m_input.Take(1);
        if (m_input.Peek() >= '`' && m_input.Peek() <= '~') m_openGroup += m_input.Take(1);
        return ReadParameter();
    }

    StreamItem ReadParameter() {
        StreamItem item;
        if (!ReadEscapeParameter(m_input, m_openGroup, item)) m_openGroup.clear();
        Require(!m_state.inGl || item.name == "%A", "a PCL command inside HP-GL/2");
        const bool isRasterData = item.name.starts_with("*b");
        Require(!m_state.inRaster || isRasterData || item.name == "*rC", "a raster graphic that is not ended");
        Require(m_isFragment || m_state.inRaster || item.name != "*bW", "a row outside a raster graphic");
        if (item.name == "%A" || item.name == "%B") m_state.inGl = item.name == "%B";
        if (item.name == "*rA" || item.name == "*rC") m_state.inRaster = item.name == "*rA";
        if (item.name == "&tP") m_state.parsingMethod = static_cast<int>(item.Number());
        return item;
    }

    StreamItem ReadGl() {
        StreamItem item = ReadGlCommand(m_input, m_state.labelTerminator, m_isFragment);
        if (item.name == "IN" || item.name == "DF" || item.name == "DT") {
            m_state.labelTerminator = item.text.empty() ? kDefaultLabelTerminator : item.text.front();
        }
        return item;
    }

    StreamItem ReadText() {
        // Text needs a cursor move or a font selection after these, so what follows directly is their surplus.
        const std::string_view last = m_stream.items.empty() ? std::string_view() : m_stream.items.back().name;
        Require(last != ")sW" && last != "*cW" && last != "*bW", "more data than the count says");
        StreamItem item = Plain(ItemKind::Text, "text");
        while (!m_input.AtEnd() && m_input.Peek() != kEscape && m_input.Peek() != '\f' &&
               !m_input.rest.starts_with(kOpener)) {
            int code = m_input.Peek();
            item.text += m_input.Take(1);
            if (StartsTwoByteCode(m_state.parsingMethod, code)) {
                Require(m_input.Peek() >= ' ', "a two-byte code without its second byte");
                code = code * 256 + m_input.Peek();
                item.text += m_input.Take(1);
            }
            item.codes.push_back(static_cast<u16>(code));
        }
        return item;
    }

    std::string_view m_bytes;
    Input m_input;
    bool m_isFragment;
    State m_state;
    std::string m_openGroup;
    int m_openBlocks = 0;
    Stream m_stream;
};

template <typename Predicate>
std::vector<StreamItem> Filtered(const std::vector<StreamItem>& items, Predicate wanted) {
    std::vector<StreamItem> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found), wanted);
    return found;
}

}  // namespace

std::vector<StreamItem> Stream::All(std::string_view name) const {
    return Filtered(items, [name](const StreamItem& item) { return item.name == name; });
}

std::vector<StreamItem> Stream::All(ItemKind kind) const {
    return Filtered(items, [kind](const StreamItem& item) { return item.kind == kind; });
}

std::optional<StreamItem> Stream::First(std::string_view name) const {
    for (const StreamItem& item : items) {
        if (item.name == name) return item;
    }
    return std::nullopt;
}

size_t Stream::Count(std::string_view name) const {
    return Values(name).size();
}

std::vector<f64> Stream::Values(std::string_view name) const {
    std::vector<f64> values;
    for (const StreamItem& item : items) {
        if (item.name == name) values.push_back(item.Number());
    }
    return values;
}

std::vector<std::string> Stream::Names() const {
    std::vector<std::string> names;
    for (const StreamItem& item : items) names.push_back(item.name);
    return names;
}

Stream ReadJob(std::string_view bytes) {
    return Reader(bytes, false, Language::Pcl).Read();
}

Stream ReadFragment(std::string_view bytes, Language start) {
    return Reader(bytes, true, start).Read();
}

std::string DescribeFault(size_t offset, std::string_view reason, std::string_view bytesThere) {
    constexpr size_t kBytesShown = 60;
    return "offset " + std::to_string(offset) + ": " + Readable(reason) +
           ", at: " + Readable(bytesThere.substr(0, kBytesShown));
}

}  // namespace pcl5e::test
