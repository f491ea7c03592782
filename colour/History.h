#pragma once

#include "ColourRef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace colour {

// One colour of the history: when it went in (milliseconds since 1970) and
// an id that tells it apart from every other entry, also one of another
// running Tintlet, so that removing it removes that one alone.
struct HistoryEntry {
    ColourRef colour = 0;
    std::int64_t time = 0;
    std::uint64_t id = 0;

    bool operator==(const HistoryEntry&) const = default;
};

// The colours picked and pasted, newest first, never the same colour twice
// in a row, and no more than a set number: the oldest go when a new one
// would pass it.
class History {
public:
    static constexpr std::size_t kDefaultLimit = 100;
    static constexpr std::size_t kMaximumLimit = 10000;

    explicit History(std::size_t limit = kDefaultLimit);

    const std::vector<HistoryEntry>& entries() const { return m_entries; }
    std::size_t limit() const { return m_limit; }
    // Brought into 1 to kMaximumLimit; the oldest entries beyond it go.
    void setLimit(std::size_t limit);

    // Puts the entry first; nothing when the newest entry has its colour
    // already. Gives whether the history changed.
    bool add(const HistoryEntry& entry);
    bool remove(std::uint64_t id);
    void clear();

    // Entries as they stand in a file, newest first; the limit, the order
    // and the rule against repeats are applied as if each had been added.
    void assign(const std::vector<HistoryEntry>& entries);

private:
    std::vector<HistoryEntry> m_entries;
    std::size_t m_limit;
};

// The history file: a first line "tintlet-history 1", then one line per
// entry, newest first: the time, the id in 16 hex digits, the colour as
// #RRGGBB, separated by single spaces. "1734000000000 00c0ffee0ddf00d5
// #FF0000".
std::string historyFileText(const History& history);

// What is wrong with a damaged history file. The words for each are the
// program's to choose, in the user's language.
enum class HistoryFault {
    TooLarge,        // more than kMaximumHistoryFileBytes
    NotWhole,        // the last line has no line end
    NotHistoryFile,  // the first line is not the header
    NotThreeFields,  // an entry without its three fields
    BadTime,
    BadId,
    BadColour,
    TooManyEntries,  // more than History::kMaximumLimit entries
};

// Why a history file cannot be read: the line (1 for the first; 0 for the
// file as a whole) and what is wrong with it.
struct HistoryFileError {
    std::size_t line = 0;
    HistoryFault fault = HistoryFault::NotHistoryFile;
};

// The entries of a history file's text, or where it is damaged. A file
// that is not whole, or has anything more or less than the lines above, is
// damaged: the history keeps nothing of a file it cannot trust throughout.
std::variant<std::vector<HistoryEntry>, HistoryFileError> parseHistoryFile(std::string_view text);

// The most a history file may hold: its entries at the largest limit, with
// room to spare. A bigger file is damaged.
inline constexpr std::size_t kMaximumHistoryFileBytes = 1 << 20;

} // namespace colour
