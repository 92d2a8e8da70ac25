/*
 * Cuts a text once into lines that each keep their own line end, so joining them again gives back
 * the same bytes. Reading and setting a value both search the lines afresh, so there is no index
 * to keep in step with them. Setting tries three places in turn: the line of an existing key, the
 * end of the section's keys, then a new section at the end of the text. Added lines go through
 * insertLine, which keeps the neighbouring line ends apart.
 */
#include "platform/IniText.h"

#include <algorithm>

namespace platform {

namespace {

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // A character other than a blank or tab exists here, so the search from the back cannot fail.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameName(const std::string &a, const std::string &b)
{
    // Folds only A to Z, whatever the locale; bytes outside ASCII must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// "[name]": the section's name.
std::optional<std::string> sectionOf(const std::string &content)
{
    const std::string line = trimmed(content);
    // The length check keeps a lone "[" from serving as both brackets; "[]" is a section with an
    // empty name.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return trimmed(line.substr(1, line.size() - 2));
}

// "name=value", not commented out: the key's name.
std::optional<std::string> keyOf(const std::string &content)
{
    const std::string line = trimmed(content);
    const auto equals = content.find('=');
    if (line.empty() || line.front() == ';' || line.front() == '#' || equals == std::string::npos)
        return std::nullopt;
    // Blanks before the "=" belong to neither side: "a = 1" has the key "a", while its value is "
    // 1" with the blank.
    std::string key = trimmed(content.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return key;
}

bool holdsLineEnd(const std::string &text) { return text.find_first_of("\r\n") != std::string::npos; }

} // namespace

IniText::IniText(const std::string &text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const auto stop = text.find_first_of("\r\n", start);
        if (stop == std::string::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        // A CR as the very last character compares unequal here, since only one character is left,
        // and counts as an end of length 1. "a\r\nb" gives "a" with CR LF and "b" with no end; a
        // text closing with a line end gets no extra empty line.
        const std::size_t endLength = text.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(start, stop - start), text.substr(stop, endLength)});
        start = stop + endLength;
    }
    lineEnd = !lines.empty() && !lines.front().end.empty() ? lines.front().end : "\r\n";
}

std::optional<std::size_t> IniText::findKey(const std::string &section, const std::string &key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i].content)) {
            // Set anew at each header, so a key in a later section of the same name is found too,
            // unlike in insertionPoint.
            inSection = sameName(*name, section);
            continue;
        }
        const auto name = keyOf(lines[i].content);
        if (inSection && name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniText::insertionPoint(const std::string &section) const
{
    std::optional<std::size_t> point;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i].content)) {
            if (point)
                break; // only the first section of that name
            if (sameName(*name, section))
                point = i + 1;
        } else if (point && keyOf(lines[i].content)) {
            // Moves past keys only, so blank lines and comments after the last key stay below the
            // new one. With "[a]", "x=1", "", "[b]" the point goes from 1 to 2, and the new key
            // lands before the blank line.
            point = i + 1;
        }
    }
    return point;
}

void IniText::insertLine(std::size_t position, const std::string &content)
{
    // A last line without line end gets one before anything follows it.
    if (position == lines.size() && !lines.empty() && lines.back().end.empty())
        lines.back().end = lineEnd;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position), Line{content, lineEnd});
    // A lone CR followed by a blank LF line reads back as one CR LF, so one
    // line would be lost; CR LF never joins with the end before or after it.
    const auto joins = [this](std::size_t first) {
        return first + 1 < lines.size() && lines[first].end == "\r" && lines[first + 1].content.empty() &&
               lines[first + 1].end == "\n";
    };
    // The new line can meet a neighbour on either side: as a blank LF line after a lone CR, or
    // with its own lone CR before a blank LF line. Changing the new line's end settles both and
    // leaves the existing lines alone.
    if ((position > 0 && joins(position - 1)) || joins(position))
        lines[position].end = "\r\n";
}

std::optional<std::string> IniText::value(const std::string &section, const std::string &key) const
{
    const auto index = findKey(section, key);
    if (!index)
        return std::nullopt;
    const std::string &content = lines[*index].content;
    // findKey returns only lines holding a "=", so the search here cannot fail.
    return content.substr(content.find('=') + 1);
}

void IniText::setValue(const std::string &section, const std::string &key, const std::string &value)
{
    if (holdsLineEnd(section) || holdsLineEnd(key) || holdsLineEnd(value))
        return;
    if (const auto index = findKey(section, key)) {
        std::string &content = lines[*index].content;
        // Keeps everything up to the "=", so the key's spelling and blanks stay as the file has
        // them.
        content.replace(content.find('=') + 1, std::string::npos, value);
        return;
    }
    const std::string line = key + "=" + value;
    if (const auto point = insertionPoint(section)) {
        insertLine(*point, line);
        return;
    }
    // A new section, set off by a blank line from what comes before.
    if (!lines.empty() && !trimmed(lines.back().content).empty())
        insertLine(lines.size(), {});
    insertLine(lines.size(), "[" + section + "]");
    insertLine(lines.size(), line);
}

std::string IniText::text() const
{
    std::string text;
    for (const Line &line : lines)
        text += line.content + line.end;
    return text;
}

} // namespace platform
