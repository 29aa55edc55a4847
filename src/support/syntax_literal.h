// What keeps outside text apart from the words of a printer language.
#pragma once

#include <string_view>

namespace pcl5e {

// A piece of syntax. Only a constant converts to it, so outside text in its place does not compile.
class SyntaxLiteral {
public:
    consteval SyntaxLiteral(const char* text) : m_text(text) {}
    constexpr std::string_view Text() const { return m_text; }

private:
    std::string_view m_text;
};

}  // namespace pcl5e
