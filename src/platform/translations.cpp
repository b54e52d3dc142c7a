// The program's translators: chosen from the desktop's languages, loaded from the built-in translations and Qt's.
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const QString kTranslationFolder = QStringLiteral(":/translations");
const QString kProgramPrefix = QStringLiteral("duvo32_");

struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString language;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

// "pt-BR", "pt_BR.UTF-8", "de_DE@euro" to "pt_BR", "pt_BR", "de_DE".
QString Normalised(QString name)
{
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    return name;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

QStringList ShippedLanguages()
{
    // Matched by hand: a name filter would compile a regular expression, and
    // the library behind it, at every start.
    QStringList languages;
    const QStringList files = QDir(kTranslationFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (file.startsWith(kProgramPrefix) && file.endsWith(QLatin1String(".qm")) &&
            file.size() > kProgramPrefix.size() + 3)
            languages << file.mid(kProgramPrefix.size()).chopped(3);
    return languages;
}

QString ChooseLanguage(const QStringList& preferred, const QStringList& shipped)
{
    for (const QString& entry : preferred) {
        const QString name = Normalised(entry);
        const QString language = name.section(u'_', 0, 0);
        if (name.isEmpty())
            continue;
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") || language == QLatin1String("en"))
            return QString();
        if (shipped.contains(name))
            return name;
        if (shipped.contains(language))
            return language;
        // "pt" alone, or "pt_PT", takes the one Portuguese there is.
        for (const QString& candidate : shipped)
            if (candidate.section(u'_', 0, 0) == language)
                return candidate;
    }
    return QString();
}

bool InstallLanguage(const QString& language)
{
    Installed& installed = Current();
    Remove(installed.program);
    Remove(installed.qt);
    installed.language.clear();
    if (language.isEmpty())
        return true;

    auto program = std::make_unique<QTranslator>();
    if (!program->load(kProgramPrefix + language, kTranslationFolder))
        return false;
    QCoreApplication::installTranslator(program.get());
    installed.program = std::move(program);
    installed.language = language;

    // Qt's own texts: qtbase_pt_BR.qm, or failing that qtbase_pt.qm (load drops the
    // country by itself); none installed is fine.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
    return true;
}

void InstallDesktopLanguage() { InstallLanguage(ChooseLanguage(QLocale::system().uiLanguages(), ShippedLanguages())); }

QString CurrentLanguage() { return Current().language; }
