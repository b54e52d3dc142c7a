// The translations: every text of the sources translated in every shipped language, its markers kept; the language chosen from the desktop's.
#include "menu.h"
#include "translations.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file. Context, source and comment together form the key everyTextTranslated
// looks a translation up by; numerus tells it whether to ask for several plural forms or just one.
struct SourceText {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
};

// The text of the element the reader is on; lupdate writes characters XML cannot hold as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml)
{
    // The reader must stand on the element's start tag and is left on its end tag, so a caller's
    // loop goes on with whatever follows. The end tag of a nested byte element has another name
    // and does not stop the loop. A byte value of "xd" loses its x and is read as hexadecimal d,
    // which is 13, a carriage return. At a parse error the loop ends with the text gathered so
    // far.
    QString text;
    const QString name = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).toString().remove(u'x').toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == name)
            break;
    }
    return text;
}

// Every text the sources mark for translation, as lupdate finds it there now.
QList<SourceText> ReadSourceTexts(const QString& tsPath)
{
    // A file that cannot be opened gives an empty list and no error of its own; the minimum count
    // in initTestCase turns that into a failure.
    QList<SourceText> texts;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    // Set by a context's name element and kept for all messages up to the next name, since the
    // messages do not repeat it.
    QString context;
    // Replaced as a whole at each message start tag, so a comment from one message cannot linger
    // in the next that has none.
    SourceText current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = ElementText(xml);
            else if (xml.name() == QLatin1String("message"))
                current = {context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            else if (xml.name() == QLatin1String("source"))
                current.source = ElementText(xml);
            else if (xml.name() == QLatin1String("comment"))
                current.comment = ElementText(xml);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored only at the end tag, when both source and comment have been seen, in
            // whichever order they came.
            texts << current;
        }
    }
    return texts;
}

// The %1 ... %99 and %n markers of a text, sorted.
QStringList Markers(const QString& text)
{
    // At most two digits are taken, so "%100" yields "%10". Built once and shared by all calls.
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting lets a translation reorder its markers: "%1 of %2" and "%2 von %1" both give %1, %2.
    // Repeats stay in the list, so a marker used twice in the source must be used twice in the
    // translation too.
    found.sort();
    return found;
}

// The number of mnemonic marks: "&x" counts, "&&" is a plain ampersand.
int Mnemonics(const QString& text)
{
    int count = 0;
    // Stops one character short, because each mark is judged by the character after it; a lone "&"
    // at the very end counts for nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            ++count;
        // Steps over the character after the mark, so the second half of "&&" is not taken for a
        // new mark. In "&&&File" the first pair is skipped and the third "&" counts, giving 1.
        ++i;
    }
    return count;
}

// The first access key of a text in lower case, so that "&File" and "&find" are seen to clash. A
// null QChar means the text has none. The scan steps over "&&" just as Mnemonics does.
QChar MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Runs the program as a player would start it from a terminal, with the given locale variables.
QString ProgramOutput(const QStringList& arguments, const QStringList& environment)
{
    QProcess program;
    // The rest of the environment is inherited; the locale variables are taken out first, so the
    // settings of the machine running the tests cannot decide the language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"),
                                QStringLiteral("LANG")})
        env.remove(name);
    // Split at the first "=" only: "LANG=de_DE.UTF-8" sets LANG to de_DE.UTF-8, and a further "="
    // would stay in the value.
    for (const QString& setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    // Lets the program start on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DUVO_PROGRAM), arguments);
    // Also false when the program could not be started. The text returned then matches no expected
    // description, so the test fails and shows it.
    if (!program.waitForFinished(60000))
        return QStringLiteral("(did not finish)");
    return QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after every data row, so a language installed by menuAccessKeysDistinct
    // does not carry over into the next row or test.
    void cleanup() { InstallLanguage(QString()); }
    void shippedAreTheTranslationSources();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void menuAccessKeysDistinct_data();
    void menuAccessKeysDistinct();
    void languageChosen_data();
    void languageChosen();
    void programFollowsTheDesktop_data();
    void programFollowsTheDesktop();

private:
    // Holds the scan made by initTestCase; the directory is deleted along with the test object.
    QTemporaryDir work;
    // Filled once by initTestCase, before the other tests run, and only read afterwards.
    QList<SourceText> sourceTexts;
};

void TestTranslations::initTestCase()
{
    QVERIFY(work.isValid());
    // A fresh scan, so a text added to the sources without updating the translations shows up here.
    const QString scanned = work.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    // Error output joins the normal output, so readAll below can show either kind as the reason
    // for a failure.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(DUVO_LUPDATE), {QStringLiteral("-locations"), QStringLiteral("none"),
                                                QStringLiteral("-silent"), QStringLiteral(DUVO_SOURCE_DIR),
                                                QStringLiteral("-ts"), scanned});
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    sourceTexts = ReadSourceTexts(scanned);
    // With an empty list everyTextTranslated would loop over nothing and pass, so a scan that
    // found too little has to fail here.
    QVERIFY2(sourceTexts.size() > 100, qPrintable(QString::number(sourceTexts.size())));
}

// Each .ts file in the source tree is built into the program, and nothing else is.
void TestTranslations::shippedAreTheTranslationSources()
{
    // The language is what remains of the file name without its seven-character prefix and the
    // ".ts": "duvo32_pt_BR.ts" gives "pt_BR". Both lists are sorted, so only their contents
    // matter.
    QStringList sources;
    for (const QString& file : QDir(QStringLiteral(DUVO_TS_DIR)).entryList({QStringLiteral("duvo32_*.ts")}, QDir::Files))
        sources << file.mid(7).chopped(3);
    sources.sort();
    QStringList shipped = ShippedLanguages();
    shipped.sort();
    QCOMPARE(shipped, sources);
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    // Asked directly and never installed: a QTranslator returns an empty string for a text it
    // lacks, whereas tr() would fall back to the source text and hide the gap.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("duvo32_") + language, QStringLiteral(":/translations")));
    // Faults are collected, so one run names every bad text of the language instead of stopping at
    // the first.
    QStringList faults;
    for (const SourceText& text : sourceTexts) {
        // These arrays must outlive the translate calls below, which receive pointers into them.
        const QByteArray context = text.context.toUtf8(), source = text.source.toUtf8(), comment = text.comment.toUtf8();
        const char* disambiguation = text.comment.isEmpty() ? nullptr : comment.constData();
        // Every plural form: one, two, five, twenty-two cover the languages shipped.
        const QList<int> counts = text.numerus ? QList<int>{1, 2, 5, 22} : QList<int>{-1};
        // The count -1 asks for a text without plural forms.
        for (int n : counts) {
            const QString translated = translator.translate(context.constData(), source.constData(), disambiguation, n);
            const QString where = QStringLiteral("%1 \"%2\"").arg(text.context, text.source);
            if (translated.isEmpty()) {
                faults << where + QStringLiteral(": no translation");
                break;
            }
            // The translator itself leaves %n in place, so it can be compared here. Every plural
            // form must keep it: a singular that spells out "one" instead of %n is reported.
            if (Markers(translated) != Markers(text.source))
                faults << where + QStringLiteral(": markers %1 in \"%2\"").arg(Markers(translated).join(u' '), translated);
            if (Mnemonics(text.source) != Mnemonics(translated))
                faults << where + QStringLiteral(": %1 access keys in \"%2\"").arg(Mnemonics(translated)).arg(translated);
            // The key named after a menu item's tab, and the prompt/tooltip line of a command.
            if (text.source.section(u'\t', 1) != translated.section(u'\t', 1))
                faults << where + QStringLiteral(": shortcut column \"%1\"").arg(translated.section(u'\t', 1));
            if (text.source.count(u'\n') != translated.count(u'\n'))
                faults << where + QStringLiteral(": %1 lines in \"%2\"").arg(translated.count(u'\n') + 1).arg(translated);
        }
    }
    // Control characters are written out as escapes, so each fault stays on one line of the joined
    // message.
    for (QString& fault : faults)
        fault.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::menuAccessKeysDistinct_data()
{
    QTest::addColumn<QString>("language");
    // The empty name stands for the untranslated texts, whose access keys are held to the same
    // rule.
    QTest::newRow("English") << QString();
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Two items of one menu with the same access key leave the second out of reach of its key.
void TestTranslations::menuAccessKeysDistinct()
{
    QFETCH(QString, language);
    QVERIFY(InstallLanguage(language));
    QStringList faults;
    // Each call starts with an empty map, so the same key may serve in different menus. On a clash
    // the first owner stays in the map, and a third item with that key is reported against it.
    auto check = [&faults](const QStringList& texts) {
        QMap<QChar, QString> taken;
        for (const QString& text : texts) {
            const QChar key = MnemonicOf(text);
            if (key.isNull())
                faults << QStringLiteral("\"%1\" has no access key").arg(text);
            else if (taken.contains(key))
                faults << QStringLiteral("\"%1\" and \"%2\" share the key %3").arg(taken[key], text, key);
            else
                taken.insert(key, text);
        }
    };
    // The menu titles are gathered along the way and checked last as a group of their own, apart
    // from the items.
    QStringList bar;
    for (const MenuPopup& popup : MainMenu()) {
        bar << MenuText(popup.text);
        QStringList items;
        // Entries with id 0 are left out and need no access key.
        for (const MenuItem& item : popup.items)
            if (item.id != 0)
                items << MenuText(item.text);
        check(items);
    }
    check(bar);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::languageChosen_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    const QStringList C{QStringLiteral("C")};
    // An empty result means that no translation is to be used and the English source texts stay.
    QTest::newRow("C locale") << C << QString();
    QTest::newRow("nothing set") << QStringList() << QString();
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // Neither preference names pt_BR exactly; the language part alone is enough for a match.
    QTest::newRow("Portuguese takes the Portuguese there is") << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("encoding and modifier") << QStringList{"nl_NL.UTF-8@euro"} << "nl";
    QTest::newRow("English first wins over a later German") << QStringList{"en-GB", "de-DE"} << QString();
    QTest::newRow("an unshipped language gives way to the next") << QStringList{"sv-SE", "fr-FR"} << "fr";
    QTest::newRow("only unshipped languages") << QStringList{"sv-SE", "fi-FI"} << QString();
    QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
}

void TestTranslations::languageChosen()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    // A fixed list, not ShippedLanguages(), so the expected choices hold whatever languages are
    // built in.
    const QStringList shipped{"de", "es", "fr", "it", "nl", "pl", "pt_BR"};
    QCOMPARE(ChooseLanguage(preferred, shipped), chosen);
}

void TestTranslations::programFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("description");
    // Left empty in rows that check only the program's own description.
    QTest::addColumn<QString>("qtText");  // a line of Qt's own help text
    const QString english = QStringLiteral("Card memory game for one player.");
    const QString englishQt = QStringLiteral("Displays help on commandline options.");
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << english << englishQt;
    QTest::newRow("nothing set") << QStringList() << english << englishQt;
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << english << englishQt;
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << QStringLiteral("Gedächtnisspiel mit Karten für einen Spieler.")
                                 << QStringLiteral("Zeigt Hilfe zu den Kommandozeilenoptionen an.");
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}
                                           << QStringLiteral("Jeu de mémoire avec des cartes, pour un joueur.") << QString();
    QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LC_ALL=pl_PL.UTF-8"}
                                             << QStringLiteral("Gra pamięciowa w karty dla jednego gracza.") << QString();
    // Swedish is not among the languages expected to be shipped, so the list must move on to
    // Italian, and it must win over the English in LANG.
    QTest::newRow("LANGUAGE list") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=sv:it"}
                                   << QStringLiteral("Gioco di memoria con le carte per un giocatore.") << QString();
    QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"}
                                          << QStringLiteral("Jogo da memória com cartas para um jogador.") << QString();
}

// The command-line help, as the first text a player may read, in the desktop's language, Qt's lines too.
void TestTranslations::programFollowsTheDesktop()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, description);
    QFETCH(QString, qtText);
    const QString output = ProgramOutput({QStringLiteral("--help")}, environment);
    // The line break pins the description to the end of its line, so a longer sentence that merely
    // begins the same way does not pass.
    QVERIFY2(output.contains(description + u'\n'), qPrintable(output));
    if (!qtText.isEmpty())
        QVERIFY2(output.contains(qtText), qPrintable(output));
}

// Needs no display: the menu is checked as data, and the program itself runs as a separate
// process.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
