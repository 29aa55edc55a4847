// The wording of the stand-in host's string resources.
#include "standin/english_strings.h"

namespace pcl5e::standin {

std::map<u32, std::u16string> EnglishStrings() {
    std::map<u32, std::u16string> strings = {
        {67, u"PCL 5e Settings"},
        {129, u"Print text as black"},
        {193, u"Defined mailboxes:"},
        {194, u"Choose Mailboxes"},
        {915, u"OK"},
        {916, u"Cancel"},

        {2200, u"Printing on both sides by hand"},
        {2201, u"Long-edge binding"},
        {2202, u"1. Wait until the first sides are printed."},
        {2203, u"2. Take the stack, with this sheet on it."},
        {2204, u"3. Put it in the tray as the arrows show."},
        {2205, u"4. Tell the printer to go on."},
        {2207, u"Feed with the arrows first."},
        {2208, u"Keep this sheet with the stack."},
        {2209, u"Short-edge binding"},
    };
    // The guide page's second series, for a printer that draws the sheet itself.
    for (u32 index = 0; index < 10; ++index) strings[8920 + index] = strings[2200 + index];
    return strings;
}

}  // namespace pcl5e::standin
