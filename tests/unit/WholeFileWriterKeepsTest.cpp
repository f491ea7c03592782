// The safe save keeps what the saved-over file was: its owner, group,
// permissions, ACL, extended attributes, links and kind, on real file
// systems (the temporary folder's own, a tmpfs, and a bindfs mount, which
// like most FUSE and network file systems cannot make a file without a
// name), and for a user who is not root.

#include "FileTestSupport.h"

#include "saving/WholeFileWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

extern char** environ;

using saving::ByteSink;
using saving::writeWholeFile;

using namespace filetest;

namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Runs a program to its end; its output goes to the test's. Returns its
// exit status, or -1 when it could not run.
int runProgram(std::vector<std::string> arguments, bool quiet = false)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a file is, apart from its content: everything a save must keep.
struct FileState {
    mode_t mode = 0; // the kind of file too
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    dev_t device = 0;
    std::vector<std::pair<std::string, std::string>> attributes;

    bool operator==(const FileState&) const = default;
};

void PrintTo(const FileState& state, std::ostream* out)
{
    *out << "mode 0" << std::oct << state.mode << std::dec << ", owner " << state.owner << ":" << state.group
         << ", links " << state.links << ", attributes {";
    for (const auto& [name, value] : state.attributes)
        *out << " " << name << " (" << value.size() << " bytes)";
    *out << " }";
}

FileState stateOf(const QString& path)
{
    FileState state;
    struct stat info {};
    if (::lstat(native(path).constData(), &info) != 0)
        return state;
    state.mode = info.st_mode;
    state.owner = info.st_uid;
    state.group = info.st_gid;
    state.links = info.st_nlink;
    state.device = info.st_rdev;
    char names[4096];
    const ssize_t length = ::llistxattr(native(path).constData(), names, sizeof names);
    for (ssize_t at = 0; at < length; at += ssize_t(std::strlen(names + at)) + 1) {
        char value[4096];
        const ssize_t size = ::lgetxattr(native(path).constData(), names + at, value, sizeof value);
        state.attributes.emplace_back(names + at, std::string(value, size < 0 ? 0 : std::size_t(size)));
    }
    std::sort(state.attributes.begin(), state.attributes.end());
    return state;
}

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(native(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The ACL as the system's own tool reads it, a reader apart from ours.
std::string aclText(const QString& path)
{
    const QString out = QDir::tempPath() + "/tintlet-acl-" + QString::number(::getpid());
    const std::string command = "getfacl --omit-header '" + path.toStdString() + "' > '" + out.toStdString() + "'";
    const int status = std::system(command.c_str());
    const QByteArray text = readFile(out);
    QFile::remove(out);
    return status == 0 ? text.toStdString() : "<getfacl failed>";
}

// Lowers this process's file size limit, so that writing past it fails with
// EFBIG as a full disk fails with ENOSPC.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_previous {};
    bool m_active = false;
};

// A file system mounted for one test, unmounted at its end. Mounting needs
// root; where it fails, `error()` says why and the test is skipped.
class Mount {
public:
    enum class Kind { Tmpfs, Bindfs };

    Mount(Kind kind, const QString& where, const std::string& options = {})
        : m_where(native(where))
    {
        QDir().mkpath(where);
        if (kind == Kind::Tmpfs) {
            if (::mount("tmpfs", m_where.constData(), "tmpfs", 0, options.c_str()) == 0)
                m_mounted = true;
            else
                m_error = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        // bindfs shows a folder again through FUSE; what it shows lies in
        // the folder beside the mount point.
        const QString source = where + ".source";
        QDir().mkpath(source);
        if (::geteuid() != 0)
            m_error = "mounting bindfs needs root here";
        else if (runProgram({"bindfs", native(source).toStdString(), m_where.toStdString()}) == 0)
            m_mounted = true;
        else
            m_error = "cannot mount bindfs (is the bindfs package installed, and /dev/fuse there?)";
    }
    ~Mount()
    {
        if (!m_mounted)
            return;
        if (::umount2(m_where.constData(), 0) != 0)
            ::umount2(m_where.constData(), MNT_DETACH);
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    bool isMounted() const { return m_mounted; }
    const std::string& error() const { return m_error; }

private:
    QByteArray m_where;
    bool m_mounted = false;
    std::string m_error;
};

enum class FileSystem { TemporaryFolder, Tmpfs, Bindfs };

std::string nameOf(FileSystem fileSystem)
{
    switch (fileSystem) {
    case FileSystem::TemporaryFolder:
        return "TemporaryFolder";
    case FileSystem::Tmpfs:
        return "Tmpfs";
    case FileSystem::Bindfs:
        return "Bindfs";
    }
    return "?";
}

// A folder on the file system a test asks for, readable by everyone so that
// a test can hand it to an unprivileged user.
class TestFolder {
public:
    explicit TestFolder(FileSystem fileSystem)
        : m_fileSystem(fileSystem)
    {
        ::chmod(native(m_base.path()).constData(), 0755);
        m_path = m_base.path();
        if (fileSystem == FileSystem::TemporaryFolder)
            return;
        m_path = m_base.filePath("mount");
        m_mount = std::make_unique<Mount>(fileSystem == FileSystem::Tmpfs ? Mount::Kind::Tmpfs : Mount::Kind::Bindfs,
                                          m_path, "mode=0755");
        if (!m_mount->isMounted())
            m_skipReason = m_mount->error();
    }

    const QString& path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + "/" + name; }
    // Where the files really lie. bindfs gives each name a node of its own,
    // so one name of a file with two may show content cached from before.
    QString storedPath(const QString& name) const
    {
        return (m_fileSystem == FileSystem::Bindfs ? m_path + ".source" : m_path) + "/" + name;
    }
    const std::string& skipReason() const { return m_skipReason; }

private:
    FileSystem m_fileSystem;
    QTemporaryDir m_base;
    QString m_path;
    std::unique_ptr<Mount> m_mount;
    std::string m_skipReason;
};

#define SKIP_UNLESS_READY(folder)                                                                                      \
    if (!(folder).skipReason().empty())                                                                                \
    GTEST_SKIP() << (folder).skipReason()

// Runs `action` in a child process and returns its error message,
// "<no error>", or what went wrong with the child: for what must not leave
// its traces on the test's own process.
std::string messageInChild(const std::function<void()>& action)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string message = messageOf(action);
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, std::size_t(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? message : "<the child ended by a signal>";
}

// The same as user nobody and group nogroup, with no other groups.
std::string messageAsNobody(const std::function<void()>& action)
{
    return messageInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nogroup, nogroup, nogroup) != 0
            || ::setresuid(nobody, nobody, nobody) != 0)
            throw std::runtime_error("<cannot become nobody>");
        action();
    });
}

// ---------------------------------------------------------------------------
// Saving over a file keeps everything about it but its content.

struct KeepCase {
    const char* name;
    bool needsRoot;
    // Makes the old file at `path` what the case is about.
    std::function<void(const QString& path)> prepare;
};

void PrintTo(const KeepCase& c, std::ostream* out)
{
    *out << c.name;
}

void setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    ASSERT_EQ(::setxattr(native(path).constData(), name, value.constData(), std::size_t(value.size()), 0), 0)
        << name << ": " << std::strerror(errno);
}

const KeepCase keepCases[] = {
    {"AclAndExtendedAttributes", false,
     [](const QString& path) {
         ASSERT_EQ(::chmod(native(path).constData(), 0640), 0);
         ASSERT_EQ(runProgram({"setfacl", "-m", "u:nobody:rw-", native(path).toStdString()}), 0)
             << "setfacl (package acl) could not set the ACL";
         setAttribute(path, "user.origin", "screen of the day");
     }},
    {"ReadOnlyFileOfAnotherUser", true,
     [](const QString& path) {
         ASSERT_EQ(::chown(native(path).constData(), nobody, nogroup), 0);
         ASSERT_EQ(::chmod(native(path).constData(), 0444), 0);
     }},
    {"SetIdBits", true,
     [](const QString& path) {
         ASSERT_EQ(::chown(native(path).constData(), nobody, nogroup), 0);
         ASSERT_EQ(::chmod(native(path).constData(), 06750), 0);
     }},
    {"TrustedAttribute", true, [](const QString& path) { setAttribute(path, "trusted.tag", "kept by root"); }},
    {"HardLink", false,
     [](const QString& path) { ASSERT_EQ(::link(native(path).constData(), native(path + ".link").constData()), 0); }},
};

class WholeFileKeeps : public testing::TestWithParam<std::tuple<KeepCase, FileSystem>> {};

TEST_P(WholeFileKeeps, EverythingButTheContent)
{
    const auto& [c, fileSystem] = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root can make such a file";
    TestFolder folder(fileSystem);
    SKIP_UNLESS_READY(folder);
    const QString path = folder.filePath("shot.bmp");
    ASSERT_TRUE(writeFile(path, patternBytes(70'000, 'o')));
    c.prepare(path);
    if (HasFatalFailure())
        return;
    const FileState before = stateOf(path);
    const std::string aclBefore = aclText(path);
    const QStringList entriesBefore = entriesOf(folder.path());
    const QByteArray bytes = patternBytes(300'000, 'n');

    writeWholeFile(path, bytes);

    EXPECT_TRUE(readFile(path) == bytes) << "the file does not hold exactly the new bytes";
    EXPECT_EQ(stateOf(path), before);
    EXPECT_EQ(aclText(path), aclBefore);
    EXPECT_EQ(entriesOf(folder.path()), entriesBefore);
    if (before.links > 1) {
        EXPECT_TRUE(readFile(folder.storedPath("shot.bmp.link")) == bytes)
            << "the other name still shows the old content";
        EXPECT_EQ(inodeOf(folder.storedPath("shot.bmp.link")), inodeOf(folder.storedPath("shot.bmp")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileKeeps,
                         testing::Combine(testing::ValuesIn(keepCases),
                                          testing::Values(FileSystem::TemporaryFolder, FileSystem::Tmpfs,
                                                          FileSystem::Bindfs)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "On"
                                 + nameOf(std::get<1>(info.param));
                         });

// A named pipe is written to, not replaced: its reader gets every byte.
TEST(WholeFileWritesInto, NamedPipeItsReaderGetsEveryByte)
{
    TestFolder folder(FileSystem::TemporaryFolder);
    const QString path = folder.filePath("pipe");
    ASSERT_EQ(::mkfifo(native(path).constData(), 0600), 0);
    const FileState before = stateOf(path);
    const QByteArray bytes = patternBytes(300'000, 'n');

    QByteArray received;
    std::thread reader([&] {
        QFile pipe(path);
        if (pipe.open(QIODevice::ReadOnly))
            received = pipe.readAll();
    });
    // The writer does not wait for a reader, so it waits for this one.
    std::string message;
    for (int attempt = 0; attempt < 500; ++attempt) {
        message = messageOf([&] { writeWholeFile(path, bytes); });
        if (message == "<no error>")
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();

    EXPECT_EQ(message, "<no error>");
    EXPECT_TRUE(received == bytes) << "the reader got " << received.size() << " bytes";
    EXPECT_EQ(stateOf(path), before);
}

// With nobody reading, the save is refused at once rather than waiting for
// good; a reader that leaves half-way makes a write error, not the end of
// the program by SIGPIPE.
TEST(WholeFileWritesInto, NamedPipeWithoutReaderIsRefused)
{
    TestFolder folder(FileSystem::TemporaryFolder);
    const QString path = folder.filePath("pipe");
    ASSERT_EQ(::mkfifo(native(path).constData(), 0600), 0);

    EXPECT_EQ(messageOf([&] { writeWholeFile(path, "BM data"); }),
              "Cannot create file " + QDir::toNativeSeparators(path).toStdString());

    std::thread reader([&] {
        QFile pipe(path);
        if (pipe.open(QIODevice::ReadOnly))
            pipe.read(1000);
    });
    std::string message;
    for (int attempt = 0; attempt < 500; ++attempt) {
        message = messageOf([&] { writeWholeFile(path, patternBytes(4'000'000, 'n')); });
        if (message != "Cannot create file " + QDir::toNativeSeparators(path).toStdString())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_EQ(message, "Stream write error");
    EXPECT_TRUE(S_ISFIFO(stateOf(path).mode));
}

// A program asked to end (stopStalledWrites(), which cannot be undone, so
// each case runs in a child process) gives up a write into a pipe whose
// reader has stopped reading, while one whose reader reads still gets every
// byte.
TEST(WholeFileWritesInto, NamedPipeOnceTheProgramIsEnding)
{
    TestFolder folder(FileSystem::TemporaryFolder);
    const QString path = folder.filePath("pipe");
    ASSERT_EQ(::mkfifo(native(path).constData(), 0600), 0);
    const QByteArray bytes = patternBytes(4'000'000, 'n');

    const std::string stalled = messageInChild([&] {
        // Open, so the save finds a reader, but never read.
        const int reader = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        std::thread stop([&] {
            // Once the save has filled the pipe and waits for room.
            int queued = 0;
            while (::ioctl(reader, FIONREAD, &queued) == 0 && queued < ::fcntl(reader, F_GETPIPE_SZ))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            saving::stopStalledWrites();
        });
        std::string message = messageOf([&] { writeWholeFile(path, bytes); });
        stop.join();
        ::close(reader);
        throw std::runtime_error(message);
    });
    EXPECT_EQ(stalled, "Stream write error");

    const std::string read = messageInChild([&] {
        saving::stopStalledWrites();
        QByteArray received;
        std::thread reader([&] {
            QFile pipe(path);
            if (pipe.open(QIODevice::ReadOnly))
                received = pipe.readAll();
        });
        std::string message;
        // The writer does not wait for a reader, so it waits for this one.
        while ((message = messageOf([&] { writeWholeFile(path, bytes); }))
               == "Cannot create file " + QDir::toNativeSeparators(path).toStdString())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        reader.join();
        if (message == "<no error>" && received != bytes)
            message = "the reader got " + std::to_string(received.size()) + " bytes";
        throw std::runtime_error(message);
    });
    EXPECT_EQ(read, "<no error>");
    EXPECT_TRUE(S_ISFIFO(stateOf(path).mode));
}

// A device node is written to as it is; as root, saving to a null device
// must not put a regular file in its place.
TEST(WholeFileWritesInto, DeviceNodeStaysADevice)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a device node";
    // A tmpfs of our own, as the temporary folder may forbid device nodes.
    TestFolder folder(FileSystem::Tmpfs);
    SKIP_UNLESS_READY(folder);
    const QString path = folder.filePath("null");
    ASSERT_EQ(::mknod(native(path).constData(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
    const FileState before = stateOf(path);

    writeWholeFile(path, patternBytes(300'000, 'n'));

    EXPECT_EQ(stateOf(path), before);
    EXPECT_EQ(entriesOf(folder.path()), QStringList {"null"});
}

// ---------------------------------------------------------------------------
// Where the file is written in place, a failed write puts the old content
// back, byte for byte.

enum class WriteFailure { FileSizeLimit, FullFileSystem };

class WholeFileInPlaceFails : public testing::TestWithParam<WriteFailure> {};

TEST_P(WholeFileInPlaceFails, PutsTheOldContentBack)
{
    const bool full = GetParam() == WriteFailure::FullFileSystem;
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    QString folder = base.path();
    std::optional<Mount> small;
    if (full) {
        folder = base.filePath("small");
        small.emplace(Mount::Kind::Tmpfs, folder, "size=64k");
        if (!small->isMounted())
            GTEST_SKIP() << small->error();
    }
    const QString path = folder + "/shot.bmp";
    const QByteArray oldBytes = patternBytes(16'000, 'o');
    ASSERT_TRUE(writeFile(path, oldBytes));
    ASSERT_EQ(::link(native(path).constData(), native(folder + "/other.bmp").constData()), 0);
    const FileState before = stateOf(path);

    std::string message;
    {
        std::optional<FileSizeLimit> limit;
        if (!full) {
            limit.emplace(32'000);
            ASSERT_TRUE(limit->isActive());
        }
        message = messageOf([&] { writeWholeFile(path, patternBytes(1'000'000, 'n')); });
    }

    EXPECT_EQ(message, "Stream write error");
    EXPECT_TRUE(readFile(path) == oldBytes) << "the old content was not put back";
    EXPECT_TRUE(readFile(folder + "/other.bmp") == oldBytes);
    EXPECT_EQ(stateOf(path), before);
    EXPECT_EQ(entriesOf(folder), (QStringList {"other.bmp", "shot.bmp"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, WholeFileInPlaceFails,
                         testing::Values(WriteFailure::FileSizeLimit, WriteFailure::FullFileSystem),
                         [](const auto& info) {
                             return std::string(info.param == WriteFailure::FileSizeLimit ? "FileSizeLimit"
                                                                                          : "FullFileSystem");
                         });

// ---------------------------------------------------------------------------
// A write in place killed half-way leaves a way back: a copy of the old
// content, named for the program, next to the file; where the file's folder
// takes no new file, in the user's state folder.

struct KilledCase {
    const char* name;
    bool readOnlyFolder; // the write then runs as nobody
};

void PrintTo(const KilledCase& c, std::ostream* out)
{
    *out << c.name;
}

class WholeFileInPlaceKilled : public testing::TestWithParam<KilledCase> {};

TEST_P(WholeFileInPlaceKilled, LeavesACopyOfTheOldContent)
{
    const KilledCase& c = GetParam();
    if (c.readOnlyFolder && ::geteuid() != 0)
        GTEST_SKIP() << "making a folder nobody may write and becoming nobody need root";
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    ::chmod(native(base.path()).constData(), 0755);
    const QString folder = base.filePath("pictures");
    const QString state = base.filePath("state");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QDir().mkdir(state));
    const QString path = folder + "/shot.bmp";
    const QByteArray oldBytes = patternBytes(6'000'000, 'o');
    ASSERT_TRUE(writeFile(path, oldBytes));
    QStringList entries {"shot.bmp"};
    if (c.readOnlyFolder) {
        ASSERT_EQ(::chown(native(path).constData(), nobody, nogroup), 0);
        ASSERT_EQ(::chown(native(state).constData(), nobody, nogroup), 0);
    } else {
        // Another name for the file makes it written in place.
        ASSERT_EQ(::link(native(path).constData(), native(folder + "/other.bmp").constData()), 0);
        entries.prepend("other.bmp");
    }

    // The child is killed as the second MiB of the new content starts.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_STATE_HOME", native(state).constData(), 1);
        if (c.readOnlyFolder
            && (::setgroups(0, nullptr) != 0 || ::setresgid(nogroup, nogroup, nogroup) != 0
                || ::setresuid(nobody, nobody, nobody) != 0))
            ::_exit(2);
        const QByteArray piece = patternBytes(1 << 20, 'n');
        try {
            writeWholeFile(path, [&](const ByteSink& sink) {
                sink(std::span<const char>(piece.constData(), std::size_t(piece.size())));
                ::kill(::getpid(), SIGKILL);
                sink(std::span<const char>(piece.constData(), std::size_t(piece.size())));
            });
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the write was not killed half-way";

    const QString copyFolder = c.readOnlyFolder ? state + "/tintlet" : folder;
    QStringList copies = entriesOf(copyFolder);
    for (const QString& entry : entries)
        copies.removeAll(entry);
    ASSERT_EQ(copies.size(), 1) << "no copy of the old content, or several, in " << copyFolder.toStdString() << ": "
                                << copies.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^shot\.bmp\.tintlet-old-[A-Za-z0-9]{6}$)").match(copies[0]).hasMatch())
        << copies[0].toStdString();
    EXPECT_TRUE(readFile(copyFolder + "/" + copies[0]) == oldBytes) << "the copy is not the old content";
    if (c.readOnlyFolder) {
        EXPECT_EQ(entriesOf(folder), entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileInPlaceKilled,
                         testing::Values(KilledCase {"NextToTheFile", false},
                                         KilledCase {"InTheStateFolderBesideAReadOnlyFolder", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A user who is not root saves where the folder is not theirs to write.

struct UnprivilegedCase {
    const char* name;
    mode_t folderMode; // the folder is root's
    uid_t fileOwner;
    gid_t fileGroup;
    mode_t fileMode;
};

void PrintTo(const UnprivilegedCase& c, std::ostream* out)
{
    *out << c.name;
}

const UnprivilegedCase unprivilegedCases[] = {
    {"WritableFileInReadOnlyFolder", 0755, nobody, nogroup, 0644},
    {"GroupWritableFileOfAnotherUserInStickySharedFolder", 01777, 0, nogroup, 0664},
    // The folder would take a new file, but it would be nobody's, not root's.
    {"GroupWritableFileOfAnotherUserInWritableFolder", 0777, 0, nogroup, 0664},
};

class WholeFileAsUser : public testing::TestWithParam<UnprivilegedCase> {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "making another user's file and becoming nobody need root";
        const UnprivilegedCase& c = GetParam();
        m_folder = m_base.filePath("shared");
        ASSERT_TRUE(QDir().mkdir(m_folder));
        ::chmod(native(m_base.path()).constData(), 0755);
        ASSERT_EQ(::chmod(native(m_folder).constData(), c.folderMode), 0);
        m_path = m_folder + "/shot.bmp";
        ASSERT_TRUE(writeFile(m_path, m_oldBytes));
        ASSERT_EQ(::chown(native(m_path).constData(), c.fileOwner, c.fileGroup), 0);
        ASSERT_EQ(::chmod(native(m_path).constData(), c.fileMode), 0);
        m_before = stateOf(m_path);
        m_inode = inodeOf(m_path);
    }

    QTemporaryDir m_base;
    QString m_folder;
    QString m_path;
    const QByteArray m_oldBytes = patternBytes(16'000, 'o');
    FileState m_before;
    ino_t m_inode = 0;
};

TEST_P(WholeFileAsUser, SavesOverTheFileKeepingIt)
{
    const QByteArray bytes = patternBytes(300'000, 'n');

    EXPECT_EQ(messageAsNobody([&] { writeWholeFile(m_path, bytes); }), "<no error>");

    EXPECT_TRUE(readFile(m_path) == bytes) << "the file does not hold the new bytes";
    EXPECT_EQ(stateOf(m_path), m_before);
    EXPECT_EQ(inodeOf(m_path), m_inode);
    EXPECT_EQ(entriesOf(m_folder), QStringList {"shot.bmp"});
}

TEST_P(WholeFileAsUser, FailedSaveLeavesTheOldContent)
{
    const std::string message = messageAsNobody([&] {
        FileSizeLimit limit(32'000);
        if (!limit.isActive())
            throw std::runtime_error("cannot lower the file size limit");
        writeWholeFile(m_path, patternBytes(1'000'000, 'n'));
    });

    EXPECT_EQ(message, "Stream write error");
    EXPECT_TRUE(readFile(m_path) == m_oldBytes) << "the old content was not put back";
    EXPECT_EQ(stateOf(m_path), m_before);
    EXPECT_EQ(entriesOf(m_folder), QStringList {"shot.bmp"});
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileAsUser, testing::ValuesIn(unprivilegedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Temporary files: none with a name where the file system can do without;
// elsewhere one hidden name that says whose it is, removed on failure.

class WholeFileTemporary : public testing::TestWithParam<FileSystem> {};

TEST_P(WholeFileTemporary, IsHiddenAndNamedForTheProgram)
{
    TestFolder folder(GetParam());
    SKIP_UNLESS_READY(folder);
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "new file");
        // Long names too: the temporary name is shortened to fit.
        for (const QString& name : {QStringLiteral("shot.bmp"), QString(250, u'n') + ".bmp"}) {
            const QString path = folder.filePath(name);
            if (existing) {
                ASSERT_TRUE(writeFile(path, "old"));
            }
            QStringList during;
            writeWholeFile(path, [&](const ByteSink& sink) {
                sink(std::span<const char>("BM", 2));
                during = entriesOf(folder.path());
                sink(std::span<const char>("data", 4));
            });
            EXPECT_EQ(readFile(path), "BMdata");
            EXPECT_EQ(entriesOf(folder.path()), QStringList {name});
            QFile::remove(path);

            during.removeAll(name);
            if (GetParam() != FileSystem::Bindfs) {
                EXPECT_EQ(during, QStringList {}) << "a temporary file had a name where none is needed";
                continue;
            }
            ASSERT_EQ(during.size(), 1) << "no temporary file, or several";
            const QString expectedStart = "." + name.left(name.size() > 200 ? 200 : name.size());
            EXPECT_TRUE(QRegularExpression(R"(^\..+\.tintlet-[A-Za-z0-9]{6}$)").match(during[0]).hasMatch())
                << during[0].toStdString();
            EXPECT_TRUE(during[0].startsWith(expectedStart)) << during[0].toStdString();
        }
    }
}

TEST_P(WholeFileTemporary, IsRemovedWhenTheContentFails)
{
    TestFolder folder(GetParam());
    SKIP_UNLESS_READY(folder);
    const QString path = folder.filePath("shot.bmp");
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "new file");
        if (existing) {
            ASSERT_TRUE(writeFile(path, "old"));
        }
        const QStringList before = entriesOf(folder.path());
        EXPECT_THROW(writeWholeFile(path,
                                      [](const ByteSink& sink) {
                                          sink(std::span<const char>("BM", 2));
                                          throw std::length_error("too large");
                                      }),
                     std::length_error);
        EXPECT_EQ(entriesOf(folder.path()), before);
        if (existing) {
            EXPECT_EQ(readFile(path), "old");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(On, WholeFileTemporary,
                         testing::Values(FileSystem::TemporaryFolder, FileSystem::Tmpfs, FileSystem::Bindfs),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
