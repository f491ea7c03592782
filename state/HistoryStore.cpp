/*
 * Holds the history as m_base, the file as last read or written, plus m_pending, the steps this
 * store has made but not yet written. The history shown is m_base with the pending steps applied.
 * Each public change appends a step and calls sync. sync takes a lock file, rereads the file,
 * moves a damaged one aside, applies the pending steps and writes the whole result, clearing the
 * steps only when the write succeeds. A failure keeps the steps and sets lastError, so the next
 * sync tries them again.
 */
#include "HistoryStore.h"

#include "KeptAside_p.h"
#include "Settings.h"
#include "StateFolders.h"

#include "saving/WholeFileWriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cstdio>
#include <stdexcept>

namespace state {
namespace {

// How long a write waits for another program's write to end. Writes take
// milliseconds; a lock held longer than this belongs to a program that
// hangs, and the step waits for the next write instead.
constexpr int kLockWaitMs = 3000;

// The texts of this file, for translators.
struct Texts {
    // Gives tr the context "HistoryStore" for the texts below.
    Q_DECLARE_TR_FUNCTIONS(HistoryStore)
};

QString faultText(colour::HistoryFault fault)
{
    switch (fault) {
    case colour::HistoryFault::TooLarge:
        // Uses the same byte limit that sync passes to readSmallFile.
        return Texts::tr("larger than %1 bytes").arg(colour::kMaximumHistoryFileBytes);
    case colour::HistoryFault::NotWhole:
        return Texts::tr("the file does not end with a whole line");
    case colour::HistoryFault::NotHistoryFile:
        return Texts::tr("not a Tintlet history file");
    case colour::HistoryFault::NotThreeFields:
        return Texts::tr("not three fields");
    case colour::HistoryFault::BadTime:
        return Texts::tr("bad time");
    case colour::HistoryFault::BadId:
        return Texts::tr("bad id");
    case colour::HistoryFault::BadColour:
        return Texts::tr("bad colour");
    case colour::HistoryFault::TooManyEntries:
        return Texts::tr("more than %1 entries").arg(colour::History::kMaximumLimit);
    }
    // Reached only for a value outside the enumerators listed above.
    return {};
}

} // namespace

HistoryStore::HistoryStore(QString folder, std::size_t limit)
    : m_folder(std::move(folder)), m_base(limit), m_history(limit)
{
}

QString HistoryStore::filePath() const
{
    return m_folder + QStringLiteral("/history");
}

colour::HistoryEntry HistoryStore::newEntry(colour::ColourRef colour)
{
    // The id is a random 64-bit number from the system generator, so entries added in the same
    // millisecond by separate programs are unlikely to share one.
    return {colour, QDateTime::currentMSecsSinceEpoch(), QRandomGenerator::system()->generate64()};
}

bool HistoryStore::reload()
{
    return sync();
}

void HistoryStore::add(colour::ColourRef colour)
{
    m_pending.push_back({Step::Kind::Add, {newEntry(colour)}, {}});
    sync();
}

void HistoryStore::addAll(std::span<const colour::ColourRef> colours)
{
    // An empty list adds no step and does not touch the file.
    if (colours.empty())
        return;
    Step step{Step::Kind::Add, {}, {}};
    for (colour::ColourRef c : colours)
        step.entries.push_back(newEntry(c));
    m_pending.push_back(std::move(step));
    sync();
}

void HistoryStore::remove(std::uint64_t id)
{
    m_pending.push_back({Step::Kind::Remove, {}, {id}});
    sync();
}

void HistoryStore::clear()
{
    Step step{Step::Kind::Clear, {}, {}};
    // Takes the ids shown now, so entries that another program writes before this step is written
    // are kept.
    for (const colour::HistoryEntry& e : m_history.entries())
        step.ids.push_back(e.id);
    m_pending.push_back(std::move(step));
    sync();
}

void HistoryStore::setLimit(std::size_t limit)
{
    // An unchanged limit skips the sync and its file access.
    if (limit == m_base.limit())
        return;
    m_base.setLimit(limit);
    // The file is cut to the new size with the next write.
    sync();
}

std::optional<HistoryStore::DamageReport> HistoryStore::takeDamageReport()
{
    // Hands over the report and leaves nothing behind, so each damage is reported once.
    return std::exchange(m_damage, std::nullopt);
}

void HistoryStore::apply(const Step& step, colour::History& history) const
{
    switch (step.kind) {
    case Step::Kind::Add:
        // Oldest first, so that the first entry ends up newest.
        for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it)
            history.add(*it);
        break;
    case Step::Kind::Remove:
    case Step::Kind::Clear:
        for (std::uint64_t id : step.ids)
            history.remove(id);
        break;
    }
}

colour::History HistoryStore::withPendingSteps(colour::History history) const
{
    // Steps are applied in the order they were made.
    for (const Step& step : m_pending)
        apply(step, history);
    return history;
}

bool HistoryStore::sync()
{
    // Kept so that finish can tell whether the history shown changed.
    const std::vector<colour::HistoryEntry> before = m_history.entries();
    // Ends the sync: the history shown is the file's with this store's
    // steps on top, written or still pending.
    auto finish = [&](std::optional<QString> error) {
        if (error)
            m_lastError = std::move(error);
        // Recomputed on every return path, so a failed write still shows this store's pending
        // steps on top of the last base.
        m_history = withPendingSteps(m_base);
        const bool changed = m_history.entries() != before;
        if (changed && onChanged)
            onChanged();
        return changed;
    };

    // Reading makes nothing: a folder is made for the first write.
    if (m_pending.empty() && !QFileInfo(m_folder).isDir()) {
        m_base = colour::History(m_base.limit());
        return finish(std::nullopt);
    }
    if (!makeFolder(m_folder))
        return finish(Texts::tr("Cannot create the folder %1").arg(QDir::toNativeSeparators(m_folder)));
    QLockFile lock(m_folder + QStringLiteral("/history.lock"));
    // LockFailedError means another process holds the lock; any other error means the lock file
    // itself could not be made.
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            return finish(Texts::tr("The history is locked by another program"));
        return finish(Texts::tr("Cannot write in the folder %1").arg(QDir::toNativeSeparators(m_folder)));
    }

    const QString path = filePath();
    const FileRead read = readSmallFile(path, static_cast<qint64>(colour::kMaximumHistoryFileBytes));
    // Stays empty when the file does not exist, or when it is damaged and moved aside.
    colour::History current(m_base.limit());
    if (read.exists) {
        QString reason = read.error;
        if (reason.isEmpty()) {
            const auto parsed =
                colour::parseHistoryFile(std::string_view(read.bytes.constData(), std::size_t(read.bytes.size())));
            if (const auto* error = std::get_if<colour::HistoryFileError>(&parsed))
                reason = Texts::tr("line %1: %2").arg(error->line).arg(faultText(error->fault));
            else
                current.assign(std::get<std::vector<colour::HistoryEntry>>(parsed));
        }
        if (!reason.isEmpty()) {
            const std::optional<QString> aside = keepAside(path);
            // Returning here skips the assignment below, so m_base keeps the value it had and the
            // pending steps stay.
            if (!aside) {
                // A file that can be neither read nor moved is left alone:
                // writing would destroy it.
                return finish(Texts::tr("The history file %1 is damaged (%2) and cannot be moved aside")
                                  .arg(QDir::toNativeSeparators(path), reason));
            }
            m_damage = DamageReport{reason, *aside};
        }
    }
    // What is on disk now, including entries other programs wrote since the last sync.
    m_base = current;

    // A sync with no steps, such as reload, only reads.
    if (m_pending.empty())
        return finish(std::nullopt);
    // The steps go on top of the file as just read, not on top of the old base, so entries that
    // others wrote in the meantime are kept.
    const colour::History written = withPendingSteps(current);
    try {
        const std::string text = colour::historyFileText(written);
        saving::writeWholeFile(path, QByteArray(text.data(), qsizetype(text.size())));
    } catch (const std::exception& e) {
        return finish(Texts::tr("Cannot write the history file %1: %2")
                          .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(e.what())));
    }
    // Cleared only after the write succeeded, and the base becomes exactly what was written.
    m_pending.clear();
    m_base = written;
    m_lastError.reset();
    return finish(std::nullopt);
}

void addToHistory(colour::ColourRef colour)
{
    // Short-lived stores: the settings give the limit, and the history store writes the one colour
    // during add.
    SettingsStore settings(settingsFolder());
    HistoryStore store(historyFolder(), static_cast<std::size_t>(settings.settings().historySize));
    store.add(colour);
    if (const auto damage = store.takeDamageReport())
        std::fprintf(stderr, "tintlet: %s\n",
                     qPrintable(Texts::tr("the history file was damaged (%1); it was kept as %2 and a new one begun")
                                    .arg(damage->reason, QDir::toNativeSeparators(damage->keptAs))));
    // Damage is reported first on stderr; only a failed write throws.
    if (store.lastError())
        throw std::runtime_error(store.lastError()->toStdString());
}

} // namespace state
