#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// An INI file kept as its lines of text, its names matched as in Windows
// INI files: section and key names compare without letter case (and
// without the blanks around them). A value is the raw text after the first
// "=" up to the line end, with no escapes, lists or quoting. Setting a value
// changes only that value in place, or adds the key at the end of its
// section, or the section at the end of the text; every other byte, line
// ends included, stays, and every line of the text stays a line of its own.
class IniText {
public:
    explicit IniText(const std::string &text = {});

    // The value of the first such key in a section of that name.
    std::optional<std::string> value(const std::string &section, const std::string &key) const;
    // A section, key or value holding CR or LF would write lines of its own;
    // it is not stored, and the text stays as it was.
    void setValue(const std::string &section, const std::string &key, const std::string &value);

    std::string text() const;

private:
    struct Line {
        std::string content;
        std::string end; // "\r\n", "\n", "\r", or empty for a last line without one
    };

    std::optional<std::size_t> findKey(const std::string &section, const std::string &key) const;
    // Where a new key of the section goes: after its last key or its header.
    std::optional<std::size_t> insertionPoint(const std::string &section) const;
    void insertLine(std::size_t position, const std::string &content);

    std::vector<Line> lines;
    // For added lines: the text's first line end, else CR LF; CR LF also where
    // that end would join a neighbour's into one.
    std::string lineEnd;
};

} // namespace platform
