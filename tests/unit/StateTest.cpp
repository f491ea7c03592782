// The history and settings files on a real file system: where they live,
// what two writers sharing them keep, and what happens to a damaged file.

#include "state/CopyFormats.h"
#include "state/HistoryStore.h"
#include "state/Settings.h"
#include "state/StateFolders.h"

#include "colour/ColourFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace state;
using colour::ColourRef;
using colour::packColour;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file differs from any
// non-empty expectation instead of failing here.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from this helper; the calling test goes on after a
// failed open.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Keeps the order history() holds, which the tests show to be newest first.
std::vector<ColourRef> colours(const HistoryStore& store)
{
    std::vector<ColourRef> out;
    for (const colour::HistoryEntry& e : store.history().entries())
        out.push_back(e.colour);
    return out;
}

// The names in a folder that start with `prefix`.
QStringList filesStartingWith(const QString& folder, const QString& prefix)
{
    // QDir::Hidden is included so that names starting with a dot are listed too.
    return QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
}

// Sets a variable, or unsets it for a null value, for one scope, and puts back the earlier state
// on destruction; m_had records whether the variable was set at all, because qgetenv alone gives
// an empty array both for an unset variable and for one set to empty.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        // QByteArray() is null but QByteArray("") is not, which lets the loop below test an unset
        // variable and an empty one separately.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Points at the caller's string, which must outlive this object; the tests pass string
    // literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(StateFolders, FollowTheXdgVariablesAndTheirDefaults)
{
    {
        EnvironmentVariable state("XDG_STATE_HOME", "/tmp/some state");
        EnvironmentVariable config("XDG_CONFIG_HOME", "/tmp/some config");
        // Each folder is the variable's value with "/tintlet" appended; a value containing a space
        // is used as it stands.
        EXPECT_EQ(historyFolder(), QStringLiteral("/tmp/some state/tintlet"));
        EXPECT_EQ(settingsFolder(), QStringLiteral("/tmp/some config/tintlet"));
    }
    // Unset, empty and relative values all mean the default under home.
    for (const QByteArray& value : {QByteArray(), QByteArray(""), QByteArray("relative/path")}) {
        EnvironmentVariable state("XDG_STATE_HOME", value);
        EnvironmentVariable config("XDG_CONFIG_HOME", value);
        EXPECT_EQ(historyFolder(), QDir::homePath() + QStringLiteral("/.local/state/tintlet"));
        EXPECT_EQ(settingsFolder(), QDir::homePath() + QStringLiteral("/.config/tintlet"));
    }
}

TEST(HistoryStore, WritesEachChangeAndReadsItBackInANewRun)
{
    QTemporaryDir dir;
    // Two levels below the temporary folder and not there yet, so the store has to make the
    // folders itself.
    const QString folder = dir.path() + QStringLiteral("/state/tintlet");
    {
        HistoryStore store(folder);
        int changes = 0;
        // Only real changes fire onChanged: the repeated red does not, so three adds give two
        // calls.
        store.onChanged = [&changes] { ++changes; };
        store.reload(); // no file yet: nothing is made
        EXPECT_FALSE(QFile::exists(store.filePath()));
        store.add(packColour(255, 0, 0));
        store.add(packColour(255, 0, 0)); // no repeat in a row
        store.add(packColour(12, 200, 7));
        EXPECT_EQ(changes, 2);
        EXPECT_FALSE(store.lastError());
        // The folder is its owner's alone.
        EXPECT_EQ(QFile::permissions(folder) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
        // The file starts with a header line that gives the format's name and version.
        EXPECT_TRUE(fileBytes(store.filePath()).startsWith("tintlet-history 1\n"));
        // The lock is gone once a write is done.
        EXPECT_TRUE(filesStartingWith(folder, QStringLiteral("history.lock")).isEmpty());
    }
    HistoryStore again(folder);
    again.reload();
    // Newest first: the green was added last.
    EXPECT_EQ(colours(again), (std::vector<ColourRef>{packColour(12, 200, 7), packColour(255, 0, 0)}));

    // Removing one entry and clearing reach the file too.
    again.remove(again.history().entries().front().id);
    HistoryStore third(folder);
    third.reload();
    EXPECT_EQ(colours(third), (std::vector<ColourRef>{packColour(255, 0, 0)}));
    third.clear();
    HistoryStore fourth(folder);
    fourth.reload();
    EXPECT_TRUE(colours(fourth).empty());
}

TEST(HistoryStore, TwoWritersKeepEachOthersEntries)
{
    QTemporaryDir dir;
    HistoryStore a(dir.path(), 500);
    HistoryStore b(dir.path(), 500);
    // Each add merges with what the file holds at that moment, so b keeps a's 1, and a's next add
    // brings in b's 2, giving 3, 2, 1.
    a.add(1);
    b.add(2); // b had not read a's entry; it is kept
    a.add(3);
    EXPECT_EQ(colours(a), (std::vector<ColourRef>{3, 2, 1}));

    // b removes a's entry by its id; a's later entries stay.
    b.reload();
    // back() is the oldest entry, the 1 that a added.
    b.remove(b.history().entries().back().id);
    a.add(4);
    // a's add takes in b's removal of 1 and keeps its own later entries.
    EXPECT_EQ(colours(a), (std::vector<ColourRef>{4, 3, 2}));

    // Clearing removes what the clearing store has seen, not what another
    // added after.
    b.reload();
    a.add(5);
    // b's reload saw 4, 3 and 2 but not 5, so its clear removes only those three.
    b.clear();
    EXPECT_EQ(colours(b), (std::vector<ColourRef>{5}));

    // Writers at the same moment, each in its own thread: every entry of
    // both is in the file once both are done.
    QTemporaryDir shared;
    // Each thread builds its own store on the shared folder and adds 60 consecutive values; each
    // add's read, merge and write must not interleave with the other thread's, or entries would be
    // lost.
    auto writer = [&shared](ColourRef first) {
        HistoryStore store(shared.path(), 500);
        for (ColourRef c = first; c < first + 60; ++c)
            store.add(c);
    };
    std::thread one(writer, 1000), two(writer, 2000);
    one.join();
    two.join();
    HistoryStore reader(shared.path(), 500);
    reader.reload();
    std::vector<ColourRef> all = colours(reader);
    // Sorted, as the order in which the two threads' adds land varies from run to run.
    std::sort(all.begin(), all.end());
    std::vector<ColourRef> expected;
    for (ColourRef c = 1000; c < 1060; ++c)
        expected.push_back(c);
    for (ColourRef c = 2000; c < 2060; ++c)
        expected.push_back(c);
    EXPECT_EQ(all, expected);
}

TEST(HistoryStore, ADamagedFileIsKeptAsideAndReportedOnce)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/history");
    const QByteArray damaged = "tintlet-history 1\n1734000000000 00c0ffee0ddf00d5 #FF00\n";
    writeBytes(path, damaged);

    HistoryStore store(dir.path());
    store.reload();
    EXPECT_TRUE(store.history().entries().empty());
    // takeDamageReport hands over the report and clears it, so the second call finds none.
    const auto report = store.takeDamageReport();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->reason.contains(QStringLiteral("line 2")));
    EXPECT_EQ(fileBytes(report->keptAs), damaged);
    // The damaged file is renamed beside the history file, with ".damaged-" and a suffix after its
    // name.
    EXPECT_TRUE(report->keptAs.startsWith(path + QStringLiteral(".damaged-")));
    EXPECT_FALSE(store.takeDamageReport()); // once

    // The store goes on with a new file; the damaged one is untouched.
    store.add(7);
    EXPECT_EQ(colours(store), std::vector<ColourRef>{7});
    // The kept copy stays the same byte for byte after the store writes its new file.
    EXPECT_EQ(fileBytes(report->keptAs), damaged);

    // A second damaged file gets a name of its own beside the first.
    writeBytes(path, "not a history\n");
    HistoryStore other(dir.path());
    other.reload();
    const auto second = other.takeDamageReport();
    ASSERT_TRUE(second);
    // The second kept file gets a name of its own, so the first is not overwritten.
    EXPECT_NE(second->keptAs, report->keptAs);
    EXPECT_EQ(filesStartingWith(dir.path(), QStringLiteral("history.damaged-")).size(), 2);
}

TEST(HistoryStore, AFailedWriteKeepsTheStepForTheNextOne)
{
    // The store's folder cannot be made while a file stands in its place.
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/tintlet");
    // A regular file where the folder should be makes every write fail.
    writeBytes(folder, "in the way");
    HistoryStore store(folder);
    store.add(1);
    store.add(2);
    ASSERT_TRUE(store.lastError());
    EXPECT_TRUE(store.lastError()->contains(folder));
    // Entries whose write failed stay in memory, in order.
    EXPECT_EQ(colours(store), (std::vector<ColourRef>{2, 1})); // shown meanwhile
    QFile::remove(folder);
    // With the obstacle gone, this add writes all three entries and clears lastError.
    store.add(3);
    EXPECT_FALSE(store.lastError());
    HistoryStore again(folder);
    again.reload();
    EXPECT_EQ(colours(again), (std::vector<ColourRef>{3, 2, 1}));
}

TEST(HistoryStore, WhatIsNoRegularFileIsKeptAsideNotRead)
{
    // A folder, or a named pipe that would never answer a read, in the
    // file's place.
    for (const char* kind : {"folder", "pipe"}) {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/history");
        if (QByteArray(kind) == "folder")
            ASSERT_TRUE(QDir().mkdir(path));
        else
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        HistoryStore store(dir.path());
        store.add(5);
        const auto report = store.takeDamageReport();
        ASSERT_TRUE(report) << kind;
        EXPECT_TRUE(report->reason.contains(QStringLiteral("regular"))) << kind;
        EXPECT_TRUE(QFileInfo::exists(report->keptAs)) << kind;
        EXPECT_EQ(colours(store), std::vector<ColourRef>{5}) << kind;
        // Setting the entry aside gives a damage report, not a write error; the new entry is still
        // saved.
        EXPECT_FALSE(store.lastError()) << kind;
    }
}

TEST(HistoryStore, AnUnreadableFileIsKeptAsideNotWrittenOver)
{
    // Permission bits do not stop root, so the file would read normally and the test would show
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/history");
    writeBytes(path, "tintlet-history 1\n");
    // Writable by its owner but not readable: the store cannot know its entries, so it sets the
    // file aside instead of writing over it.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    HistoryStore store(dir.path());
    store.add(5);
    const auto report = store.takeDamageReport();
    ASSERT_TRUE(report);
    EXPECT_TRUE(QFile::exists(report->keptAs));
    EXPECT_EQ(colours(store), std::vector<ColourRef>{5});
}

TEST(HistoryStore, TheCommandLinesAddUsesTheUsualFolderAndSize)
{
    QTemporaryDir dir;
    // Both variables point into the temporary folder, so addToHistory and the settings never touch
    // the user's own files.
    EnvironmentVariable state("XDG_STATE_HOME", dir.path().toUtf8() + "/state");
    EnvironmentVariable config("XDG_CONFIG_HOME", dir.path().toUtf8() + "/config");
    // A historySize of 2 in the settings file makes addToHistory keep only the two newest entries,
    // 3 and 2.
    SettingsStore(settingsFolder()).update([](Settings& s) { s.historySize = 2; });
    addToHistory(1);
    addToHistory(2);
    addToHistory(3);
    HistoryStore store(historyFolder(), 100);
    store.reload();
    EXPECT_EQ(colours(store), (std::vector<ColourRef>{3, 2}));
}

TEST(Settings, DefaultsUntilChangedAndEachWritersChangeKept)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/config/tintlet");
    SettingsStore a(folder), b(folder);
    // Before any update both stores hold default-constructed Settings, and no file is made.
    EXPECT_EQ(a.settings(), Settings{});
    EXPECT_EQ(b.settings(), Settings{});
    EXPECT_FALSE(QFile::exists(a.filePath()));

    a.update([](Settings& s) { s.historySize = 25; });
    // b read the defaults before a wrote; its change keeps a's.
    EXPECT_EQ(b.settings().historySize, 100);
    // b's update is applied to the file's current contents, so a's historySize of 25 survives
    // beside b's template, as c reads.
    b.update([](Settings& s) { s.templates.push_back({QStringLiteral("swift"), QStringLiteral("UIColor({rf})")}); });
    SettingsStore c(folder);
    EXPECT_EQ(c.settings().historySize, 25);
    ASSERT_EQ(c.settings().templates.size(), 1u);
    EXPECT_EQ(c.settings().templates[0].text, QStringLiteral("UIColor({rf})"));

    // The file reads back as what was written.
    Settings full;
    full.templates = {{QStringLiteral("a"), QStringLiteral("{hex}")}, {QStringLiteral("b-2"), QStringLiteral("{{{r}}}")}};
    full.historySize = 10000;
    full.lastFormat = QStringLiteral("b-2");
    full.magnifierZoom = 32;
    // A fully set Settings survives settingsFileText and then parseSettingsFile unchanged;
    // historySize 10000 and zoom 32 lie in the accepted ranges, while zoom 64 is refused below.
    EXPECT_EQ(parseSettingsFile(settingsFileText(full)).settings, full);
}

TEST(Settings, ADamagedFileGivesDefaultsAOneLineWarningAndIsKeptAside)
{
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each case pairs a file's text with a fragment its fault message must contain; none of them
    // may give settings. A template may not take a built-in's name such as "hex", nor repeat
    // another template's name.
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "not a JSON object"},
        {"{\"version\": 2}", "not version 1"},
        {"{\"version\": 1, \"historySize\": 0}", "historySize"},
        {"{\"version\": 1, \"historySize\": 1.5}", "historySize"},
        {"{\"version\": 1, \"historySize\": \"100\"}", "historySize"},
        {"{\"version\": 1, \"magnifierZoom\": 64}", "magnifierZoom"},
        {"{\"version\": 1, \"templates\": {}}", "templates"},
        {"{\"version\": 1, \"templates\": [{\"name\": \"x\"}]}", "without a name or a text"},
        {"{\"version\": 1, \"templates\": [{\"name\": \"x\", \"template\": \"{nope}\"}]}", "\"x\" is not valid"},
        {"{\"version\": 1, \"templates\": [{\"name\": \"hex\", \"template\": \"{r}\"}]}", "\"hex\" is not valid"},
        {"{\"version\": 1, \"templates\": [{\"name\": \"x\", \"template\": \"{r}\"}, {\"name\": \"x\", \"template\": \"{g}\"}]}",
         "\"x\" is not valid"},
        {"{\"version\": 1, \"lastFormat\": 3}", "lastFormat"},
    };
    for (const Case& c : cases) {
        const SettingsReading reading = parseSettingsFile(c.text);
        EXPECT_FALSE(reading.settings) << c.text;
        EXPECT_TRUE(reading.fault.contains(QString::fromUtf8(c.fault))) << c.text << " -> " << reading.fault.toStdString();
    }
    // A format that is gone is no damage: it falls back to the first.
    EXPECT_EQ(parseSettingsFile("{\"version\": 1, \"lastFormat\": \"gone\"}").settings->lastFormat, QStringLiteral("hex"));

    QTemporaryDir dir;
    SettingsStore store(dir.path());
    // historySize -4 is out of range, so reading falls back to the defaults.
    writeBytes(store.filePath(), "{\"version\": 1, \"historySize\": -4}");
    testing::internal::CaptureStderr();
    // The file was written after the store was built, yet settings() finds its damage, so
    // settings() reads the file at the time of the call.
    EXPECT_EQ(store.settings(), Settings{});
    const std::string warning = testing::internal::GetCapturedStderr();
    // Exactly one newline: the warning is a single line.
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find("tintlet: the settings file"), std::string::npos) << warning;
    EXPECT_NE(warning.find("defaults"), std::string::npos) << warning;
    const QStringList aside = filesStartingWith(dir.path(), QStringLiteral("settings.json.damaged-"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(fileBytes(dir.path() + QLatin1Char('/') + aside[0]), QByteArray("{\"version\": 1, \"historySize\": -4}"));
    // Writing afterwards makes a new file beside the kept one.
    store.update([](Settings& s) { s.magnifierZoom = 4; });
    EXPECT_EQ(SettingsStore(dir.path()).settings().magnifierZoom, 4);
    EXPECT_EQ(filesStartingWith(dir.path(), QStringLiteral("settings.json.damaged-")).size(), 1);
}

TEST(Settings, TemplatesAreRefusedForTheirNameOrText)
{
    // An existing user template named "mine", which the candidates' names are checked against.
    const std::vector<UserTemplate> others = {{QStringLiteral("mine"), QStringLiteral("{r}")}};
    struct Case {
        UserTemplate candidate;
        std::optional<TemplateFault> fault;
    };
    // One valid candidate, then one per fault: an empty name, a name with a space, a built-in
    // name, a name already taken, an unknown placeholder, and empty text.
    const Case cases[] = {
        {{QStringLiteral("swift_2"), QStringLiteral("UIColor({rf}, {gf}, {bf})")}, std::nullopt},
        {{QString(), QStringLiteral("{r}")}, TemplateFault::EmptyName},
        {{QStringLiteral("has space"), QStringLiteral("{r}")}, TemplateFault::BadName},
        {{QStringLiteral("oklch"), QStringLiteral("{r}")}, TemplateFault::BuiltInName},
        {{QStringLiteral("mine"), QStringLiteral("{g}")}, TemplateFault::TakenName},
        {{QStringLiteral("x"), QStringLiteral("{red}")}, TemplateFault::BadText},
        {{QStringLiteral("x"), QString()}, TemplateFault::BadText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(templateFault(c.candidate, others), c.fault) << c.candidate.name.toStdString();
}

TEST(CopyFormats, TheTableThenTheUsersTemplates)
{
    Settings settings;
    settings.templates = {{QStringLiteral("swift"), QStringLiteral("UIColor(red: {rf}, green: {gf}, blue: {bf})")}};
    // The built-in table comes first, in its order, and the user's templates follow, so the list
    // has one entry more than the table.
    const std::vector<CopyFormat> formats = copyFormats(settings);
    ASSERT_EQ(formats.size(), colour::colourFormats().size() + 1);
    EXPECT_EQ(formats.front().name, QStringLiteral("hex"));
    EXPECT_EQ(formats.front().label, QStringLiteral("#RRGGBB"));
    EXPECT_TRUE(formats.front().builtIn);
    EXPECT_EQ(formats.back().name, QStringLiteral("swift"));
    EXPECT_FALSE(formats.back().builtIn);

    const auto swift = findCopyFormat(settings, QStringLiteral("swift"));
    ASSERT_TRUE(swift);
    // {rf}, {gf} and {bf} print each channel as a fraction of 255 with no trailing zeros: 255
    // gives 1 and 51 gives 0.2.
    EXPECT_EQ(swift->print(packColour(255, 0, 51)), "UIColor(red: 1, green: 0, blue: 0.2)");
    // Built-in formats are found by name like the user's own.
    EXPECT_EQ(findCopyFormat(settings, QStringLiteral("oklch"))->print(packColour(255, 0, 0)), "oklch(62.8% 0.25768 29.23)");
    EXPECT_FALSE(findCopyFormat(settings, QStringLiteral("nope")));
}
