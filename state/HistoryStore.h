#pragma once

#include "colour/History.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace state {

// The history as it lives on disk, in a file "history" of its folder,
// shared with every other Tintlet running for the same user.
//
// Every change (a colour added, one removed, all cleared) is kept as a
// step and written at once: under a lock file, the store reads the file as
// it stands, applies its own steps on top, and writes the result whole
// through the whole-file writer. So two programs that add at the same time
// both keep their entries. A removal removes that entry alone, by its id;
// clearing removes the entries this store has seen.
//
// A file that cannot be read, or is damaged, is moved aside under another
// name (never written over), and the store goes on from an empty history;
// damageReport() says so, once.
//
// A step that cannot be written (a full disk, a folder that cannot be
// made, a lock held too long) stays pending and goes with the next write;
// lastError() says why.
class HistoryStore {
public:
    explicit HistoryStore(QString folder, std::size_t limit = colour::History::kDefaultLimit);

    const QString& folder() const { return m_folder; }
    QString filePath() const;

    // Reads the file again, picking up what other programs wrote, and
    // writes this store's pending steps if there are any. Gives whether the
    // history as shown changed.
    bool reload();

    const colour::History& history() const { return m_history; }

    void add(colour::ColourRef colour);
    // Adds the colours as one step, so that the first ends up newest: for
    // an import, whose file lists its colours in the history's order.
    void addAll(std::span<const colour::ColourRef> colours);
    void remove(std::uint64_t id);
    void clear();
    void setLimit(std::size_t limit);

    // Why the last write failed, or nothing when it did not.
    const std::optional<QString>& lastError() const { return m_lastError; }

    // Set once when a damaged or unreadable file was found and moved
    // aside: the reason and where the file now is. Taking it clears it.
    struct DamageReport {
        QString reason;
        QString keptAs;
    };
    std::optional<DamageReport> takeDamageReport();

    // Called after every change of the history as shown.
    std::function<void()> onChanged;

private:
    struct Step {
        enum class Kind { Add, Remove, Clear } kind;
        std::vector<colour::HistoryEntry> entries; // Add: newest first
        std::vector<std::uint64_t> ids;            // Remove, Clear
    };

    void apply(const Step& step, colour::History& history) const;
    colour::History withPendingSteps(colour::History history) const;
    bool sync();
    colour::HistoryEntry newEntry(colour::ColourRef colour);

    QString m_folder;
    // The file as last read or written, and what is shown: that with the
    // pending steps on top.
    colour::History m_base;
    colour::History m_history;
    std::vector<Step> m_pending;
    std::optional<QString> m_lastError;
    std::optional<DamageReport> m_damage;
};

// For the command line: adds one colour to the history in its usual
// folder, with the size the settings give, as a running Tintlet would.
// Throws std::runtime_error with the reason when it cannot be written.
void addToHistory(colour::ColourRef colour);

} // namespace state
