#pragma once

#include <functional>
#include <span>

class QByteArray;
class QString;

namespace saving {

// Takes a file's bytes in order, a piece at a time.
using ByteSink = std::function<void(std::span<const char> bytes)>;

// Produces a file's whole content, in order, through the sink it is given.
using ContentWriter = std::function<void(const ByteSink& sink)>;

// Puts the content into the file at `path`, whole or not at all, and keeps
// what the file was: a failure leaves an existing file with its old content
// byte for byte, and no partial or temporary file behind.
//
// A new file, or one whose owner, group, permissions, ACL and extended
// attributes a new file can be given, is written to a temporary file in the
// same folder, flushed to the disk and only then put in the target's place
// under its name. A temporary file that must have a name (on file systems
// that cannot make one without) is called ".<name>.tintlet-XXXXXX".
//
// A file that the replacement would change in another way (other hard
// links to it, an owner this process may not give, a folder the user may
// not write) is written in place instead, after a copy of its old content
// is kept on the disk, which is put back when the write fails. The copy,
// readable by the user alone, lies next to the file as
// "<name>.tintlet-old-XXXXXX" (where that folder takes no new file, in
// $XDG_STATE_HOME/tintlet, by default ~/.local/state/tintlet, else in the
// temporary folder) for as long as the write lasts, so that a crash
// half-way leaves a way back; it is removed when the write ends, and kept
// only when the old content could not be put back. A target that is no
// regular file (a named pipe, a device) is written to as it is.
//
// A symbolic link is followed: the file it leads to is written.
//
// Throws std::runtime_error with "Cannot create file <absolute path>" when
// the file cannot be made or opened there (folder missing or not writable,
// name refused), and with "Stream write error" when writing or replacing
// fails afterwards (disk full, file size limit). Exceptions from `content`
// pass through, after the same clean-up. `content` may be asked for twice,
// giving the same bytes each time: a replace that turns out unable to keep
// the file as it was is done again in place. Neither a file size limit nor a
// pipe without reader ends the process: the write just fails.
void writeWholeFile(const QString& path, const ContentWriter& content);
void writeWholeFile(const QString& path, const QByteArray& bytes);

// For a program asked to end: from now on, a write into a named pipe or a
// device whose reader has taken nothing for a second gives up, and its save
// fails as any failed write does, so that a stalled reader cannot keep the
// program from ending. A reader that is only slow still gets every byte.
// Safe to call from a signal handler, on any thread; it cannot be undone.
void stopStalledWrites() noexcept;

} // namespace saving
