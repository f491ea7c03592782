/*
 * Keeps the list of picked colours and turns it to and from the text of the history file. History
 * holds the entries newest first and enforces its limit and the no-repeat rule in add(). assign()
 * replays a file's entries through add(), so a loaded file obeys the same rules. historyFileText()
 * writes the header line and one line per entry, and parseHistoryFile() reads that text back,
 * rejecting the whole file at its first damaged line.
 */
#include "History.h"

#include "ColourTexts.h"

#include <algorithm>
#include <charconv>

namespace colour {
namespace {

constexpr std::string_view kHeader = "tintlet-history 1";

std::string hexId(std::uint64_t id)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    // Always 16 lower-case digits, zero-filled on the left and filled from the last digit back: id
    // 255 gives fourteen zeros, then "ff".
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[id & 0xF];
        id >>= 4;
    }
    return text;
}

template <class Number>
bool parseNumber(std::string_view text, Number& value, int base)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must take the whole text: "12a" in base 10 parses 12 but leaves "a", and so fails
    // here.
    return error == std::errc() && end == text.data() + text.size();
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::variant<HistoryEntry, HistoryFault> parseEntry(std::string_view line)
{
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos)
        return HistoryFault::NotThreeFields;
    const std::string_view time = line.substr(0, first);
    const std::string_view id = line.substr(first + 1, second - first - 1);
    const std::string_view colour = line.substr(second + 1);

    HistoryEntry entry;
    // Signs are refused before parsing, so only plain digits make a time.
    if (time.front() == '-' || time.front() == '+' || !parseNumber(time, entry.time, 10))
        return HistoryFault::BadTime;
    if (id.size() != 16 || !std::all_of(id.begin(), id.end(), isHexDigit) || !parseNumber(id, entry.id, 16))
        return HistoryFault::BadId;
    std::uint32_t rgb = 0;
    if (colour.size() != 7 || colour.front() != '#' || !std::all_of(colour.begin() + 1, colour.end(), isHexDigit)
        || !parseNumber(colour.substr(1), rgb, 16))
        return HistoryFault::BadColour;
    // The six digits split into bytes: "#FF0000" gives 0xFF0000, that is red 255, green 0, blue 0.
    entry.colour = packColour(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
    return entry;
}

} // namespace

History::History(std::size_t limit)
    : m_limit(std::clamp<std::size_t>(limit, 1, kMaximumLimit))
{
}

void History::setLimit(std::size_t limit)
{
    m_limit = std::clamp<std::size_t>(limit, 1, kMaximumLimit);
    if (m_entries.size() > m_limit)
        m_entries.resize(m_limit);
}

bool History::add(const HistoryEntry& entry)
{
    // Only the newest entry is compared, so a colour may come back once another lies between.
    if (!m_entries.empty() && m_entries.front().colour == entry.colour)
        return false;
    m_entries.insert(m_entries.begin(), entry);
    if (m_entries.size() > m_limit)
        m_entries.pop_back();
    return true;
}

bool History::remove(std::uint64_t id)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const HistoryEntry& e) { return e.id == id; });
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

void History::clear()
{
    m_entries.clear();
}

void History::assign(const std::vector<HistoryEntry>& entries)
{
    m_entries.clear();
    // Oldest first, so each add() puts the next newer one in front and the result ends newest
    // first. A file's [A, A, B] becomes [A, B], and past the limit pop_back() drops the oldest.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        add(*it);
}

std::string historyFileText(const History& history)
{
    std::string text(kHeader);
    text += '\n';
    for (const HistoryEntry& e : history.entries()) {
        text += std::to_string(e.time);
        text += ' ';
        text += hexId(e.id);
        text += ' ';
        text += hashHexText(redOf(e.colour), greenOf(e.colour), blueOf(e.colour));
        text += '\n';
    }
    return text;
}

std::variant<std::vector<HistoryEntry>, HistoryFileError> parseHistoryFile(std::string_view text)
{
    if (text.size() > kMaximumHistoryFileBytes)
        return HistoryFileError{0, HistoryFault::TooLarge};
    // A file cut short by a crash ends in the middle of a line.
    if (text.empty() || text.back() != '\n')
        return HistoryFileError{1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
                                HistoryFault::NotWhole};
    std::vector<HistoryEntry> entries;
    std::size_t number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // The text ends in a line end, as checked above, so find() always succeeds here and `at`
        // lands exactly on the end.
        const std::size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (number == 1) {
            if (line != kHeader)
                return HistoryFileError{1, HistoryFault::NotHistoryFile};
            continue;
        }
        auto entry = parseEntry(line);
        if (auto* fault = std::get_if<HistoryFault>(&entry))
            return HistoryFileError{number, *fault};
        // Checked before the push, so the error names the first entry line past
        // History::kMaximumLimit entries.
        if (entries.size() == History::kMaximumLimit)
            return HistoryFileError{number, HistoryFault::TooManyEntries};
        entries.push_back(std::get<HistoryEntry>(entry));
    }
    return entries;
}

} // namespace colour
