// The text side of the printer model: the fonts it holds, the one selected, and the characters printed with it.
#pragma once

#include "tests/harness/printer/sheet.h"

namespace pcl5e::test::printer {

class Typesetter {
public:
    Typesetter(Sheet& sheet, Printout& printout) : m_sheet(sheet), m_printout(printout) {}

    void Reset();
    // False for an escape that is not about fonts.
    bool Run(const StreamItem& escape);
    // A character is whole once something other than a continuation block follows.
    void FinishCharacter();
    // Moves the cursor past a character of a device font; downloaded ones are placed one by one.
    void Print(u16 code, Spot& cursor, const Paint& paint);

private:
    struct State {
        int fontId = 0;
        u16 code = 0;
        int direction = 0;
        FontAttributes attributes;
        std::optional<int> selectedId;  // none for a device font
        std::shared_ptr<SoftFont> selected;
    };

    bool SetAttribute(const StreamItem& escape);
    void Delete(int id);
    void DownloadHeader(std::string_view header);
    void DownloadBlock(std::string_view block);
    SoftFont& DownloadFont();
    void CountMemory(size_t size);
    void PaintBitmap(const PrintedCharacter& character, const Paint& paint);

    Sheet& m_sheet;
    Printout& m_printout;
    State m_state;
    std::map<int, std::shared_ptr<SoftFont>> m_fonts;
    size_t m_memory = 0;
    std::string m_character;
    u16 m_characterCode = 0;
    int m_blocks = 0;
};

}  // namespace pcl5e::test::printer
