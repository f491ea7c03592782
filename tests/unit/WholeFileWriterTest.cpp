/*
 * Tests saving::writeWholeFile in three parameterized suites. The first checks that successful
 * saves write the exact bytes with the right mode. The second checks that failures to create the
 * file throw a message naming the absolute path. The third checks that writes failing part-way
 * leave the old file untouched. Each test runs in its own QTemporaryDir and compares the folder's
 * entries before and after, so stray files fail the test. RAII helpers change process-wide state
 * (umask, current folder, file size limit, a mount) and restore it when they leave scope.
 */
#include "FileTestSupport.h"

#include "saving/WholeFileWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using saving::writeWholeFile;

using namespace filetest;

namespace {

// Keeps the setuid, setgid and sticky bits as well as the permission bits; a failed stat gives 0,
// which matches no expected mode in the cases.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Sets the process umask for its own lifetime and puts back the mask that ::umask returned;
// copying is deleted so the restore happens exactly once.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask)
        : m_previous(::umask(mask))
    {
    }
    ~UmaskScope() { ::umask(m_previous); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t m_previous;
};

// ---------------------------------------------------------------------------

struct SaveCase {
    const char* name;
    std::optional<QByteArray> existing;
    // Applied only when `existing` holds a value; ignored for new files.
    mode_t existingMode;
    mode_t umask;
    // For a new file this is 0666 with the umask cleared, e.g. 0666 & ~027 = 0640; for a replaced
    // file it is the old mode whatever the umask.
    mode_t expectedMode;
};

// Lets gtest print a failing parameter by its name rather than dumping the optional byte array.
void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class WholeFileSaves : public testing::TestWithParam<SaveCase> {};

TEST_P(WholeFileSaves, WritesEveryByteAndNothingElse)
{
    const SaveCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("shot.bmp");
    if (c.existing) {
        ASSERT_TRUE(writeFile(path, *c.existing));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.existingMode), 0);
    }
    // 300,000 bytes lies between the 3-byte and 1,000,000-byte existing files, so the cases cover
    // a replacement that both grows and shrinks the file.
    const QByteArray bytes = patternBytes(300'000, 'p');

    {
        // The umask is narrowed only around the save, so setting up and reading back use the usual
        // mask.
        UmaskScope mask(c.umask);
        writeWholeFile(path, bytes);
    }

    EXPECT_TRUE(readFile(path) == bytes) << "the file does not hold exactly the bytes given";
    EXPECT_EQ(modeOf(path), c.expectedMode) << std::oct << "mode 0" << modeOf(path);
    // Any leftover temporary or backup file beside the target would show up here as an extra
    // entry.
    EXPECT_EQ(entriesOf(folder.path()), QStringList {"shot.bmp"});
}

const SaveCase saveCases[] = {
    {"NewFileUsesTheUmask", std::nullopt, 0, 027, 0640},
    {"NewFileWithPermissiveUmask", std::nullopt, 0, 0, 0666},
    {"ReplacesLongerFileKeepingItsMode", patternBytes(1'000'000, 'o'), 0604, 022, 0604},
    {"ReplacesShorterFileKeepingItsMode", QByteArray("old"), 0751, 077, 0751},
};

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileSaves, testing::ValuesIn(saveCases),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

struct CreateFailureCase {
    const char* name;
    // Prepares the folder and returns the path to save to, relative to it;
    // returns an empty string with `skipReason` set when the case cannot
    // fail on this machine.
    std::function<QString(const QString& folder, std::string& skipReason)> prepare;
};

void PrintTo(const CreateFailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class WholeFileCannotCreate : public testing::TestWithParam<CreateFailureCase> {};

TEST_P(WholeFileCannotCreate, NamesTheAbsolutePathAndLeavesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::string skipReason;
    // An empty path means the case cannot fail for this user, and the reason has been filled in
    // for the skip.
    const QString relativePath = GetParam().prepare(folder.path(), skipReason);
    if (relativePath.isEmpty())
        GTEST_SKIP() << skipReason;
    const QStringList before = entriesOf(folder.path());

    // Saving by a relative path shows that the message names the absolute one.
    const QString previousCurrent = QDir::currentPath();
    // Running inside the folder makes the relative path resolve there; the previous folder is
    // restored before the checks, so a failing EXPECT does not leave the process elsewhere.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const std::string message = messageOf([&] { writeWholeFile(relativePath, "BM data"); });
    QDir::setCurrent(previousCurrent);

    // E.g. folder /tmp/x and "missing/shot.bmp" give "Cannot create file /tmp/x/missing/shot.bmp".
    const QString absolutePath = QDir::toNativeSeparators(folder.path() + "/" + relativePath);
    EXPECT_EQ(message, "Cannot create file " + absolutePath.toStdString());
    // Compared with the snapshot rather than an empty list, because cases such as FolderIsAFile
    // create entries of their own.
    EXPECT_EQ(entriesOf(folder.path()), before);
}

const CreateFailureCase createFailureCases[] = {
    {"FolderMissing", [](const QString&, std::string&) { return QStringLiteral("missing/shot.bmp"); }},
    // A regular file in the place of the folder stops root as well.
    {"FolderIsAFile",
     [](const QString& folder, std::string&) {
         writeFile(folder + "/file.txt", "text");
         return QStringLiteral("file.txt/shot.bmp");
     }},
    {"NameTooLong", [](const QString&, std::string&) { return QString(300, 'n') + ".bmp"; }},
    {"TargetIsAFolder",
     [](const QString& folder, std::string&) {
         // A folder of that name cannot be opened for writing as a file.
         QDir(folder).mkdir("shot.bmp");
         return QStringLiteral("shot.bmp");
     }},
    {"FolderNotWritable",
     [](const QString& folder, std::string& skipReason) {
         QDir(folder).mkdir("locked");
         const QByteArray locked = QFile::encodeName(folder + "/locked");
         ::chmod(locked.constData(), 0555);
         // Root passes the access check despite mode 0555, so the case would not fail and is
         // skipped.
         if (::access(locked.constData(), W_OK) == 0) {
             skipReason = "permissions do not stop this user (root); FolderIsAFile covers the failure";
             return QString();
         }
         return QStringLiteral("locked/shot.bmp");
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileCannotCreate, testing::ValuesIn(createFailureCases),
                         [](const testing::TestParamInfo<CreateFailureCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// A write that fails part-way, as on a full disk.

// Lowers this process's file size limit, so that writing past it fails with
// EFBIG as a full disk fails with ENOSPC. Needs no privileges.
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // back without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN); // otherwise the kernel ends the process
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        // Stays false if setrlimit refuses, e.g. when the requested size exceeds the hard limit.
        m_active = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_active = false;
};

// A 64 KiB file system of its own, so the disk really fills. Mounting needs
// root; elsewhere the mount fails and the case is skipped.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder)
        : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        // If this fails, errno is read at once into m_error before other calls can change it.
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") == 0)
            m_mounted = true;
        else
            m_error = std::strerror(errno);
    }
    ~SmallFileSystem()
    {
        // A lazy detach unmounts even while something still holds the file system open.
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const { return m_mounted; }
    const std::string& error() const { return m_error; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    std::string m_error;
};

enum class WriteFailure { FileSizeLimit, FullFileSystem };

std::string nameOf(WriteFailure failure)
{
    return failure == WriteFailure::FileSizeLimit ? "FileSizeLimit" : "FullFileSystem";
}

void PrintTo(WriteFailure failure, std::ostream* out)
{
    *out << nameOf(failure);
}

class WholeFileWriteFails : public testing::TestWithParam<WriteFailure> {};

TEST_P(WholeFileWriteFails, KeepsTheOldFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    QString folder = base.path();
    // Declared after `base`, so it is destroyed first and the tmpfs is detached before
    // QTemporaryDir removes the folder.
    std::optional<SmallFileSystem> smallFileSystem;
    if (GetParam() == WriteFailure::FullFileSystem) {
        folder = base.filePath("small");
        smallFileSystem.emplace(folder);
        if (!smallFileSystem->isMounted())
            GTEST_SKIP() << "cannot mount a 64 KiB tmpfs here (" << smallFileSystem->error()
                         << "); the FileSizeLimit case covers the failing write";
    }
    const QString path = folder + "/shot.bmp";
    // 16,000 bytes fit under both the 32,000-byte limit and the 64 KiB file system, while the
    // 1,000,000 new bytes overflow both.
    const QByteArray oldBytes = patternBytes(16'000, 'o');
    ASSERT_TRUE(writeFile(path, oldBytes));
    const QByteArray newBytes = patternBytes(1'000'000, 'n');

    std::string message;
    {
        std::optional<FileSizeLimit> limit;
        if (GetParam() == WriteFailure::FileSizeLimit) {
            // The limit is set after the old file is written and ends with the block, so only the
            // save itself is limited and the checks below can read and list freely.
            limit.emplace(32'000);
            ASSERT_TRUE(limit->isActive());
        }
        message = messageOf([&] { writeWholeFile(path, newBytes); });
    }

    // The same message is expected whether the kernel reported EFBIG from the size limit or ENOSPC
    // from the full tmpfs.
    EXPECT_EQ(message, "Stream write error");
    EXPECT_TRUE(readFile(path) == oldBytes) << "the old file was changed";
    EXPECT_EQ(entriesOf(folder), QStringList {"shot.bmp"});
}

INSTANTIATE_TEST_SUITE_P(Ways, WholeFileWriteFails,
                         testing::Values(WriteFailure::FileSizeLimit, WriteFailure::FullFileSystem),
                         [](const testing::TestParamInfo<WriteFailure>& info) { return nameOf(info.param); });

} // namespace
