#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

namespace platform {

// The user's language, and the catalogues that speak it: the program's own
// (tintlet_LANG.qm) and Qt's (qtbase_LANG.qm, for its dialogs and standard
// buttons). The texts in the code are the English ones; in an English or C
// locale nothing is loaded and they are shown as they stand.
//
// Make one first thing in main(): it chooses and loads before any
// application object exists, so the command line's answers and the line
// that says there is no display can be translated too. install() then
// hands the catalogues to the application object for tr() and
// QCoreApplication::translate().
class Translations {
public:
    // Takes the first of `languages` (the user's, in their order of
    // preference) that English or a catalogue in `folder` answers.
    explicit Translations(const QString& folder = installedFolder(), const QStringList& languages = userLanguages());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language chosen, as the catalogues are named ("de", "pt_BR"), or
    // empty when the program speaks English.
    const QString& language() const { return m_language; }

    // Makes tr() and QCoreApplication::translate() use the catalogues. Once,
    // after the application object is made.
    void install();

    // A text in the chosen language, also before install().
    QString translate(const char* context, const char* sourceText) const;

    // Beside the program: ../share/tintlet/translations from the folder of
    // the running executable, which is where the installation puts the
    // catalogues under any prefix, and where the build puts them beside
    // its own app/tintlet.
    static QString installedFolder();

    // The languages the user asks for, in their order of preference, as
    // Qt reads them (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG): "de-AT",
    // "pt-BR", "en"... None where the messages locale (LC_ALL, else
    // LC_MESSAGES, else LANG) is C or POSIX or not set: there LANGUAGE does
    // not count, as for every gettext program.
    static QStringList userLanguages();

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    bool m_installed = false;
};

// Which catalogue to use, from the languages the user asks for in their
// order of preference and `available`, which says whether a catalogue of a
// language exists. A language is tried as given, then with its last part
// dropped ("de-AT", then "de"). English, the language of the texts
// themselves, ends the search: it needs no catalogue. Empty when nothing
// fits.
QString chooseLanguage(const QStringList& languages, const std::function<bool(const QString&)>& available);

} // namespace platform
