#include "WholeFileWriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace saving {

namespace {

// The texts of this file, for translators: the error box shows them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WholeFileWriter)
};

// lupdate reads a function whose return type is qualified (std::...) as a
// member of that namespace, and would file the texts in it under the wrong
// context.
using Failure = std::runtime_error;

Failure cannotCreate(const QString& path)
{
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return Failure(Texts::tr("Cannot create file %1").arg(shownPath).toStdString());
}

Failure streamWriteError()
{
    return Failure(Texts::tr("Stream write error").toStdString());
}

// Thrown by a sink whose write failed, to leave the content writer at
// once; reported as "Stream write error" after the clean-up.
struct StreamFailure {};

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1)
        : m_descriptor(descriptor)
    {
    }
    ~FileDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_descriptor; }
    bool isValid() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

// Holds back, on this thread and while the writer runs, the two signals
// that a failing write raises: SIGXFSZ past the file size limit and
// SIGPIPE on a pipe that nobody reads any more. Their default action ends
// the process; held back, the write returns EFBIG or EPIPE and is reported
// like any other failure. Those raised meanwhile are taken off before the
// signals are let through again. Ignoring them for the whole process would
// do the same here, but would also pass on to every program started from
// this one.
class WriteSignalsHeld {
public:
    WriteSignalsHeld()
    {
        ::sigemptyset(&m_held);
        ::sigaddset(&m_held, SIGXFSZ);
        ::sigaddset(&m_held, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &m_held, &m_previous);
    }
    ~WriteSignalsHeld()
    {
        sigset_t pending;
        ::sigpending(&pending);
        for (const int signal : {SIGXFSZ, SIGPIPE}) {
            if (!::sigismember(&pending, signal) || ::sigismember(&m_previous, signal))
                continue;
            sigset_t one;
            ::sigemptyset(&one);
            ::sigaddset(&one, signal);
            const timespec noWait {};
            ::sigtimedwait(&one, nullptr, &noWait);
        }
        ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    WriteSignalsHeld(const WriteSignalsHeld&) = delete;
    WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

private:
    sigset_t m_held {};
    sigset_t m_previous {};
};

// Set once the program is asked to end (stopStalledWrites()), with the
// event that wakes a write waiting for its reader then. The event is made as
// the program starts: a signal handler could not make it.
std::atomic<bool> g_stopping {false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
const int g_stopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

// How long a write into a pipe or a device may go on taking nothing once
// the program is asked to end: a reader that is only slow finishes, one
// that has stopped reading fails the save.
constexpr int kStalledMilliseconds = 1000;

// Waits until `file` takes bytes again. False once the program is asked to
// end and `file` has then taken nothing for kStalledMilliseconds.
bool awaitRoom(int file)
{
    for (;;) {
        const bool stopping = g_stopping.load();
        pollfd watched[] = {{file, POLLOUT, 0}, {g_stopEvent, POLLIN, 0}};
        const nfds_t count = stopping || g_stopEvent < 0 ? 1 : 2;
        const int ready = ::poll(watched, count, stopping ? kStalledMilliseconds : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        // Room, or an error that the next write reports; otherwise the
        // request to end came during the wait, which goes on, bounded.
        if (watched[0].revents != 0)
            return true;
    }
}

// Writes into a file opened without waiting (a named pipe or a device):
// while it has no room, waits for it, as long as awaitRoom() lets it.
void writeAllAsRoomComes(int file, std::span<const char> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written > 0) {
            bytes = bytes.subspan(std::size_t(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && awaitRoom(file))
            continue;
        throw StreamFailure {};
    }
}

void writeAll(int file, std::span<const char> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw StreamFailure {};
        bytes = bytes.subspan(std::size_t(written));
    }
}

// Runs the content writer into `file` from its current offset.
void produceInto(int file, const ContentWriter& content)
{
    content([file](std::span<const char> bytes) { writeAll(file, bytes); });
}

// Copies `size` bytes from the start of one file to the start of another.
bool copyBytes(int from, int to, off_t size)
{
    constexpr std::size_t bufferBytes = 256 * 1024;
    const auto buffer = std::make_unique_for_overwrite<char[]>(bufferBytes);
    for (off_t offset = 0; offset < size;) {
        const std::size_t wanted = std::size_t(std::min<off_t>(size - offset, off_t(bufferBytes)));
        const ssize_t got = ::pread(from, buffer.get(), wanted, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(to, buffer.get() + done, std::size_t(got - done), offset + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
        offset += got;
    }
    return true;
}

// Where the bytes go: the file that the path leads to, its folder and its
// name there, and what it is when it exists already.
struct Target {
    QString shownPath;
    QByteArray path;
    QByteArray folder;
    QByteArray name;
    std::optional<struct stat> existing;
};

// Follows symbolic links to the file that they lead to, as opening the
// path would, so that the link stays and its file gets the bytes.
QByteArray followLinks(QByteArray path)
{
    // The kernel's own limit on links in a row.
    constexpr int maxLinks = 40;
    for (int hop = 0; hop < maxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray linked(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), linked.data(), std::size_t(linked.size()));
        if (length < 0)
            return path;
        linked.truncate(length);
        if (!linked.startsWith('/'))
            linked.prepend(path.left(path.lastIndexOf('/') + 1));
        path = linked;
    }
    return path;
}

Target targetOf(const QString& path)
{
    Target target;
    target.shownPath = path;
    target.path = followLinks(QFile::encodeName(path));
    const qsizetype slash = target.path.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.path.left(slash);
    target.name = target.path.mid(slash + 1);
    if (target.name.isEmpty())
        throw cannotCreate(path);
    struct stat info {};
    if (::stat(target.path.constData(), &info) == 0)
        target.existing = info;
    else if (errno != ENOENT)
        throw cannotCreate(path);
    return target;
}

// `prefix`, the target's name, `suffix` and six random letters: a name that
// says whose file it is, kept within the longest name a folder takes by
// shortening the target's name (at a character's start).
QByteArray nameBeside(const QByteArray& targetName, const QByteArray& prefix, const QByteArray& suffix)
{
    constexpr int randomLength = 6;
    const qsizetype room = NAME_MAX - prefix.size() - suffix.size() - randomLength;
    qsizetype kept = std::min(targetName.size(), room);
    while (kept > 0 && kept < targetName.size() && (static_cast<unsigned char>(targetName[kept]) & 0xC0) == 0x80)
        --kept;

    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<int> pick(0, int(sizeof letters) - 2);
    QByteArray name = prefix + targetName.left(kept) + suffix;
    for (int i = 0; i < randomLength; ++i)
        name += letters[pick(random)];
    return name;
}

// The new content's file while it has to have a name: hidden, as it holds
// nothing worth finding after a crash.
QByteArray temporaryName(const QByteArray& targetName)
{
    return nameBeside(targetName, ".", ".tintlet-");
}

// The file that takes the new content until it replaces the target, in the
// target's folder so that the replacement is one rename. Where the file
// system can, it has no name until then, so that nothing is left behind
// whatever happens to the process; elsewhere it is named by
// temporaryName(). It is removed when it never replaces the target.
class TemporaryFile {
public:
    TemporaryFile(int folder, QByteArray targetName)
        : m_folder(folder), m_targetName(std::move(targetName))
    {
    }
    ~TemporaryFile()
    {
        if (!m_name.isEmpty() && !m_placed)
            ::unlinkat(m_folder, m_name.constData(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // False, with errno set, when the folder takes no new file.
    bool open()
    {
        // The mode is that of any new file: 0666 less the umask, or what
        // the folder's default ACL gives.
        m_file = std::make_unique<FileDescriptor>(::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (m_file->isValid())
            return true;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = temporaryName(m_targetName);
            m_file = std::make_unique<FileDescriptor>(
                ::openat(m_folder, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666));
            if (m_file->isValid()) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int get() const { return m_file->get(); }

    // Gives the file the target's name, in place of whatever had it. False,
    // with errno set, when the folder refuses.
    bool place(bool replacing)
    {
        if (m_name.isEmpty()) {
            if (!replacing && linkAt(m_targetName)) {
                m_placed = true;
                return true;
            }
            if (!replacing && errno != EEXIST)
                return false;
            // A name cannot be given over an existing one by a link, so the
            // file takes a temporary name, which the rename then moves.
            if (!linkAtTemporaryName())
                return false;
        }
        if (::renameat(m_folder, m_name.constData(), m_folder, m_targetName.constData()) != 0)
            return false;
        m_placed = true;
        return true;
    }

private:
    bool linkAt(const QByteArray& name)
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(get());
        return ::linkat(AT_FDCWD, self.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    }

    bool linkAtTemporaryName()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = temporaryName(m_targetName);
            if (linkAt(name)) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int m_folder;
    QByteArray m_targetName;
    QByteArray m_name;
    std::unique_ptr<FileDescriptor> m_file;
    bool m_placed = false;
};

using Attributes = std::vector<std::pair<QByteArray, QByteArray>>;

// Reads one list of extended attribute names or one value through `get`,
// which works like getxattr: size 0 asks for the length.
std::optional<QByteArray> readSized(const std::function<ssize_t(char*, std::size_t)>& get)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t length = get(nullptr, 0);
        if (length < 0)
            return std::nullopt;
        QByteArray bytes(length, Qt::Uninitialized);
        const ssize_t got = get(bytes.data(), std::size_t(bytes.size()));
        if (got >= 0) {
            bytes.truncate(got);
            return bytes;
        }
        if (errno != ERANGE) // it grew in between: ask again
            return std::nullopt;
    }
    return std::nullopt;
}

// Every extended attribute that this process can see, the access ACL
// (system.posix_acl_access) among them; empty where the file system has
// none.
std::optional<Attributes> attributesOf(const std::function<ssize_t(char*, std::size_t)>& list,
                                       const std::function<ssize_t(const char*, char*, std::size_t)>& get)
{
    const std::optional<QByteArray> names = readSized(list);
    if (!names)
        return errno == ENOTSUP ? std::optional<Attributes>(Attributes {}) : std::nullopt;
    Attributes attributes;
    for (const QByteArray& name : names->split('\0')) {
        if (name.isEmpty())
            continue;
        const auto value = readSized([&](char* out, std::size_t size) { return get(name.constData(), out, size); });
        if (!value)
            return std::nullopt;
        attributes.emplace_back(name, *value);
    }
    return attributes;
}

// Gives the new file the old one's owner and group. False when this
// process may not: it then cannot replace the file without changing it.
bool takeOwner(int file, const struct stat& old)
{
    struct stat now {};
    if (::fstat(file, &now) != 0)
        return false;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return true;
    return ::fchown(file, old.st_uid, old.st_gid) == 0;
}

// Gives the new file the old one's extended attributes (its ACL with them)
// and permissions, exactly: attributes that the new file got from its
// folder and the old one lacks are removed. The permissions come last,
// after the content, because writing clears the set-user-ID and
// set-group-ID bits. False when any of it cannot be done.
bool takeAttributes(int file, const Target& target)
{
    const auto wanted = attributesOf(
        [&](char* out, std::size_t size) { return ::listxattr(target.path.constData(), out, size); },
        [&](const char* name, char* out, std::size_t size) {
            return ::getxattr(target.path.constData(), name, out, size);
        });
    const auto current = attributesOf([&](char* out, std::size_t size) { return ::flistxattr(file, out, size); },
                                      [&](const char* name, char* out, std::size_t size) {
                                          return ::fgetxattr(file, name, out, size);
                                      });
    if (!wanted || !current)
        return false;
    for (const auto& attribute : *current) {
        const QByteArray& name = attribute.first;
        const bool kept = std::any_of(wanted->begin(), wanted->end(), [&](const auto& w) { return w.first == name; });
        if (!kept && ::fremovexattr(file, name.constData()) != 0)
            return false;
    }
    for (const auto& attribute : *wanted) {
        if (std::find(current->begin(), current->end(), attribute) != current->end())
            continue;
        const auto& [name, value] = attribute;
        if (::fsetxattr(file, name.constData(), value.constData(), std::size_t(value.size()), 0) != 0)
            return false;
    }

    const struct stat& old = *target.existing;
    if (::fchmod(file, old.st_mode & 07777) != 0)
        return false;
    // Some bits are dropped without an error (set-group-ID for a group the
    // user is not in), so only the result tells.
    struct stat now {};
    return ::fstat(file, &now) == 0 && now.st_mode == old.st_mode && now.st_uid == old.st_uid
        && now.st_gid == old.st_gid;
}

// In a folder with the sticky bit, only the file's owner, the folder's
// owner and root may replace a file: the rename would be refused.
bool stickyFolderRefusesReplace(const Target& target)
{
    struct stat folder {};
    if (::stat(target.folder.constData(), &folder) != 0 || !(folder.st_mode & S_ISVTX))
        return false;
    const uid_t user = ::geteuid();
    return user != 0 && user != target.existing->st_uid && user != folder.st_uid;
}

enum class Replaced { Yes, CannotKeepTheFile };

// The safe replace: a new file in the target's folder, flushed to the disk
// and then renamed over the target, so that the target is either wholly
// old or wholly new, whatever happens to the process or the machine.
Replaced replace(const Target& target, const ContentWriter& content)
{
    const FileDescriptor folder(::open(target.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    TemporaryFile file(folder.get(), target.name);
    if (!folder.isValid() || !file.open()) {
        if (target.existing)
            return Replaced::CannotKeepTheFile;
        throw cannotCreate(target.shownPath);
    }
    // Asked before any byte is written, as the new file is still empty.
    if (target.existing && !takeOwner(file.get(), *target.existing))
        return Replaced::CannotKeepTheFile;

    try {
        produceInto(file.get(), content);
    } catch (const StreamFailure&) {
        throw streamWriteError();
    }
    if (target.existing && !takeAttributes(file.get(), target))
        return Replaced::CannotKeepTheFile;
    if (::fdatasync(file.get()) != 0)
        throw streamWriteError();

    if (!file.place(target.existing.has_value())) {
        if (target.existing && (errno == EPERM || errno == EACCES))
            return Replaced::CannotKeepTheFile;
        // On Linux a new file without a name only meets the folder's rules
        // for names here, after every byte was written.
        throw cannotCreate(target.shownPath);
    }
    return Replaced::Yes;
}

// The folder where a recovery copy goes when the target's own folder takes
// no new file: the user's state folder ($XDG_STATE_HOME, by default
// ~/.local/state), in a folder of Tintlet's made for it.
QByteArray stateFolder()
{
    QByteArray base = qgetenv("XDG_STATE_HOME");
    if (!base.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/'))
            return {};
        base = home + "/.local/state";
    }
    const QByteArray folder = base + "/tintlet";
    // Made as the XDG rules ask, for the user alone.
    for (qsizetype slash = 1; slash >= 0; slash = folder.indexOf('/', slash + 1))
        ::mkdir(folder.left(slash).constData(), 0700);
    ::mkdir(folder.constData(), 0700);
    return folder;
}

// A copy of the old content of a file written in place, on the disk for as
// long as the write lasts, so that a crash half-way (the program killed,
// the machine down) leaves a way back to it. It lies next to the file,
// visible and named "<name>.tintlet-old-XXXXXX"; where that folder takes no
// new file, in the user's state folder, else in the temporary folder. It
// is removed once the write has ended, in success or with the old content
// put back, and kept when putting it back fails.
class RecoveryCopy {
public:
    // Copies `size` bytes of `from`. Throws StreamFailure when no folder
    // takes the whole copy.
    RecoveryCopy(const Target& target, int from, off_t size)
    {
        // The other folders are looked for only when needed: the state
        // folder is made for the purpose.
        if (make(target.folder, target.name, from, size) || make(stateFolder(), target.name, from, size)
            || make(QFile::encodeName(QDir::tempPath()), target.name, from, size))
            return;
        throw StreamFailure {};
    }
    ~RecoveryCopy()
    {
        if (!m_kept)
            ::unlinkat(m_folder->get(), m_name.constData(), 0);
    }
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Puts the old content back into `to`; false when that fails, and the
    // copy is then kept as the way back.
    bool putBack(int to, off_t size)
    {
        m_kept = !(copyBytes(m_file->get(), to, size) && ::ftruncate(to, size) == 0 && ::fdatasync(to) == 0);
        return !m_kept;
    }

private:
    bool make(const QByteArray& folder, const QByteArray& targetName, int from, off_t size)
    {
        if (folder.isEmpty())
            return false;
        auto folderDescriptor
            = std::make_unique<FileDescriptor>(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folderDescriptor->isValid())
            return false;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = nameBeside(targetName, {}, ".tintlet-old-");
            // Only the user may read it, whoever may read the file.
            auto file = std::make_unique<FileDescriptor>(::openat(
                folderDescriptor->get(), name.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600));
            if (!file->isValid()) {
                if (errno == EEXIST)
                    continue;
                return false;
            }
            // On the disk before the first byte of the file is overwritten.
            if (!copyBytes(from, file->get(), size) || ::fdatasync(file->get()) != 0) {
                ::unlinkat(folderDescriptor->get(), name.constData(), 0);
                return false;
            }
            // Its name too, where the folder can be flushed: a crash of the
            // program needs none of this, one of the machine does.
            const FileDescriptor listing(::openat(folderDescriptor->get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (listing.isValid())
                ::fsync(listing.get());
            m_folder = std::move(folderDescriptor);
            m_file = std::move(file);
            m_name = name;
            return true;
        }
        return false;
    }

    std::unique_ptr<FileDescriptor> m_folder;
    std::unique_ptr<FileDescriptor> m_file;
    QByteArray m_name;
    bool m_kept = false;
};

// Writes over the old file's content, keeping the file itself: its inode,
// links, owner and everything else. A copy of the old content is kept on
// the disk first (RecoveryCopy), and put back when the write fails.
void writeInPlace(const Target& target, const ContentWriter& content)
{
    // Read access too, to keep the copy; without it the old content could
    // not be brought back, so the file is refused.
    const FileDescriptor file(::open(target.path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    struct stat old {};
    if (!file.isValid() || ::fstat(file.get(), &old) != 0)
        throw cannotCreate(target.shownPath);

    try {
        RecoveryCopy copy(target, file.get(), old.st_size);
        try {
            if (::lseek(file.get(), 0, SEEK_SET) != 0)
                throw StreamFailure {};
            produceInto(file.get(), content);
            const off_t end = ::lseek(file.get(), 0, SEEK_CUR);
            if (end < 0 || ::ftruncate(file.get(), end) != 0 || ::fdatasync(file.get()) != 0)
                throw StreamFailure {};
        } catch (...) {
            copy.putBack(file.get(), old.st_size);
            throw;
        }
    } catch (const StreamFailure&) {
        throw streamWriteError();
    }
}

// A named pipe or a device gets the bytes as they come; replacing it by a
// regular file would break whatever uses it.
void writeInto(const Target& target, const ContentWriter& content)
{
    // Not waiting on the open: a pipe that nobody reads would otherwise
    // hold the program for good. Nor in the writes: they wait for room in
    // awaitRoom(), which a request to end the program can cut short, where
    // a blocking write would go on waiting whatever the signal.
    const FileDescriptor file(::open(target.path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isValid())
        throw cannotCreate(target.shownPath);
    try {
        content([&file](std::span<const char> bytes) { writeAllAsRoomComes(file.get(), bytes); });
    } catch (const StreamFailure&) {
        throw streamWriteError();
    }
    // Pipes and character devices keep nothing to flush.
    if (::fdatasync(file.get()) != 0 && errno != EINVAL && errno != EROFS)
        throw streamWriteError();
}

} // namespace

void writeWholeFile(const QString& path, const ContentWriter& content)
{
    const WriteSignalsHeld held;
    const Target target = targetOf(path);
    if (!target.existing) {
        replace(target, content);
        return;
    }
    const mode_t type = target.existing->st_mode & S_IFMT;
    if (type == S_IFDIR)
        throw cannotCreate(path);
    if (type != S_IFREG) {
        writeInto(target, content);
        return;
    }
    // A replacement would be a file of its own, apart from the old one's
    // other names.
    const bool replaceable = target.existing->st_nlink == 1 && !stickyFolderRefusesReplace(target);
    if (replaceable && replace(target, content) == Replaced::Yes)
        return;
    writeInPlace(target, content);
}

void stopStalledWrites() noexcept
{
    const int savedErrno = errno;
    g_stopping = true;
    if (g_stopEvent >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(g_stopEvent, &one, sizeof one);
    }
    errno = savedErrno;
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    writeWholeFile(path, [&bytes](const ByteSink& sink) {
        sink(std::span<const char>(bytes.constData(), std::size_t(bytes.size())));
    });
}

} // namespace saving
