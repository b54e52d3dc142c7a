// The help files: Duvo32.hlp well-formed, its topics, its links, its copy beside the program; each translation the same topics.
#include "files.h"
#include "helpviewer.h"
#include "resourceids.h"
#include "toolbar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One section element of the help file, filled in by Parse while that section is open.
struct Topic {
    QString id;
    QString heading;  // the first <h1>
    // The href of each link in the order of the file, with the leading # and with repeats kept.
    QStringList links;
};

struct HelpFile {
    QString error;                 // empty when the file is well-formed
    // Keyed by the data-context number. The map is sorted by key, so comparing the keys of two
    // files does not depend on the order of their sections.
    QMap<unsigned long, Topic> topics;
    QSet<QString> ids;             // every id of every element
    QStringList elements;          // every element name used
    // Parse only counts breaches of the layout and reads on; the tests require these counts to be
    // zero.
    int sectionsInSections = 0;
    int sectionsOutsideBody = 0;
    int duplicateContexts = 0;
};

// Reads the file as XML, which a well-formed HTML file written the documented way is.
HelpFile Parse(const QByteArray& content)
{
    HelpFile help;
    QXmlStreamReader xml(content);
    // The names of the elements now open, outermost first. It tells where in the tree a section
    // stands.
    QStringList open;
    // Points at the map entry of the section being read, and is null outside sections, so that
    // headings and links elsewhere are ignored.
    Topic* topic = nullptr;
    bool inHeading = false;
    // atEnd is also true after a parse error, so a malformed file ends the loop too. What was read
    // up to there is kept, and the error is recorded below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            help.elements << name;
            const QString id = xml.attributes().value(QStringLiteral("id")).toString();
            if (!id.isEmpty())
                help.ids.insert(id);
            if (name == QLatin1String("section")) {
                if (topic)
                    ++help.sectionsInSections;
                // The section itself is pushed further down, so open holds just its ancestors
                // here. They must be two, the root and body: a section inside a div in the body
                // would find three and be counted.
                if (open.size() != 2 || open.at(1) != QLatin1String("body"))
                    ++help.sectionsOutsideBody;
                // A missing or unreadable number gives 0, so such a section is filed as context 0
                // and counts as a duplicate if the contents page is there already.
                const unsigned long context = xml.attributes().value(QStringLiteral("data-context")).toULong();
                if (help.topics.contains(context))
                    ++help.duplicateContexts;
                // This creates the entry or takes up an existing one. For a duplicate the id is
                // replaced and the links are added to the earlier ones, which is why duplicates
                // are counted before this line.
                topic = &help.topics[context];
                topic->id = id;
            } else if (topic && name == QLatin1String("h1") && topic->heading.isEmpty()) {
                inHeading = true;
            } else if (topic && name == QLatin1String("a")) {
                topic->links << xml.attributes().value(QStringLiteral("href")).toString();
            }
            open << name;
        } else if (xml.isEndElement()) {
            // The reader reports an end only for an element that is open and reports a mismatch as
            // an error, so the list is never empty here.
            const QString name = open.takeLast();
            if (name == QLatin1String("section"))
                topic = nullptr;
            if (name == QLatin1String("h1"))
                inHeading = false;
        } else if (xml.isCharacters() && inHeading && topic) {
            // Text is appended because a heading can arrive in several pieces, for example when
            // part of it stands in an inline element.
            topic->heading += xml.text();
        }
    }
    if (xml.hasError())
        help.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return help;
}

const QString kSource = QStringLiteral(DUVO_HELP_SOURCE);

}  // namespace

class TestHelpFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wellFormedUtf8Html();
    void topicsAreFlatAndNumbered();
    void programContextsExist_data();
    void programContextsExist();
    void linksReachTopics();
    void contentsLinksEveryTopic();
    void copyBesideProgram();
    void translationsHoldTheSameTopics_data();
    void translationsHoldTheSameTopics();
    void everyLanguageHasItsHelp();

private:
    QByteArray content;
    HelpFile help;
};

// Reads and parses the English file once. The other tests only read content and help, and the
// translations are measured against them.
void TestHelpFile::initTestCase()
{
    content = QByteArray::fromStdString(ReadFile(kSource));
    QVERIFY2(!content.isEmpty(), qPrintable(kSource));
    help = Parse(content);
}

void TestHelpFile::wellFormedUtf8Html()
{
    QVERIFY2(help.error.isEmpty(), qPrintable(help.error));
    QVERIFY(content.startsWith("<!DOCTYPE html>"));
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    // The decoder does its work when its result is turned into a QString, so hasError means
    // something only after this line.
    const QString text = decode(content);
    QVERIFY(!decode.hasError());
    QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    // value(0) gives an empty string when no element was read, so the comparison fails where an
    // index would go out of range.
    QCOMPARE(help.elements.value(0), QStringLiteral("html"));
    // Only elements that the help window's rich text shows as intended.
    static const QSet<QString> shown{
        "html", "head", "meta", "title", "style", "body", "section", "h1", "h2", "p", "a", "b", "i",
        "em", "strong", "kbd", "code", "br", "ul", "ol", "li", "table", "tr", "th", "td", "img"};
    for (const QString& element : help.elements)
        QVERIFY2(shown.contains(element), qPrintable(element));
    // Pictures are the program's own, drawn by the help window: the toolbar's, by their place in
    // the strip, at the button's size.
    static const QRegularExpression picture(
        R"re(<img src="picture:toolbar/(\d+)" width="16" height="15" alt=""/>)re");
    // The pattern accepts one exact spelling of the tag. Comparing the number of matches with the
    // number of img elements then catches a picture written any other way, such as with another
    // size or source.
    qsizetype pictures = 0;
    for (const QRegularExpressionMatch& m : picture.globalMatch(text)) {
        ++pictures;
        // The places in the strip count from 0, so the count itself is already out of range.
        QVERIFY2(m.captured(1).toInt() < kToolbarPictureCount, qPrintable(m.captured(0)));
    }
    QCOMPARE(pictures, help.elements.count(QStringLiteral("img")));
}

void TestHelpFile::topicsAreFlatAndNumbered()
{
    QVERIFY(!help.topics.isEmpty());
    QCOMPARE(help.sectionsInSections, 0);
    QCOMPARE(help.sectionsOutsideBody, 0);
    QCOMPARE(help.duplicateContexts, 0);
    for (auto it = help.topics.cbegin(); it != help.topics.cend(); ++it) {
        // The id and the data-context attribute must carry the same number: context 12 needs the
        // id topic-12. Links go by the id and the program by the number, so a mismatch would lead
        // them to different topics.
        QCOMPARE(it.value().id, QStringLiteral("topic-%1").arg(it.key()));
        QVERIFY2(!it.value().heading.trimmed().isEmpty(), qPrintable(it.value().id));
    }
}

void TestHelpFile::programContextsExist_data()
{
    QTest::addColumn<unsigned long>("context");
    QTest::addColumn<QString>("heading");
    // Help Topics and F1 open the contents; the Help menu, the options sheet's Help button
    // and help on a menu item, a toolbar button or a key open the others.
    QTest::newRow("contents") << kHelpContentsContext << "Duvo32 Help";
    QTest::newRow("how to play") << IDH_HOW_TO_PLAY << "How to play";
    QTest::newRow("keyboard shortcuts") << IDH_KEYBOARD << "Keyboard shortcuts";
    QTest::newRow("Game Rules page") << IDH_RULE_PAGE << "Game Options: the Game Rules page";
    QTest::newRow("Select Deck page") << IDH_BACK_PAGE << "Game Options: the Select Deck page";
    QTest::newRow("Sounds page") << IDH_SOUND_PAGE << "Game Options: the Sounds page";
    QTest::newRow("menus and bars") << IDH_MENUS_AND_BARS << "Menus, toolbar and status bar";
}

void TestHelpFile::programContextsExist()
{
    QFETCH(unsigned long, context);
    QFETCH(QString, heading);
    // Checked first because value() returns an empty topic for an unknown context, which would
    // show up only as a wrong heading.
    QVERIFY(help.topics.contains(context));
    QCOMPARE(help.topics.value(context).heading, heading);
}

void TestHelpFile::linksReachTopics()
{
    for (const Topic& topic : help.topics) {
        for (const QString& link : topic.links) {
            QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(topic.id + ": " + link));
            // mid(1) drops the #. The target may be the id of any element, so a link into the
            // middle of a topic is accepted as well.
            QVERIFY2(help.ids.contains(link.mid(1)), qPrintable(topic.id + ": " + link));
        }
    }
}

void TestHelpFile::contentsLinksEveryTopic()
{
    const QStringList links = help.topics.value(kHelpContentsContext).links;
    // The contents page need not link to itself. Any other topic it leaves out fails, so a new
    // topic has to be added to the contents too.
    for (const Topic& topic : help.topics)
        if (topic.id != QLatin1String("topic-0"))
            QVERIFY2(links.contains(QLatin1Char('#') + topic.id), qPrintable(topic.id));
}

// The build puts the help file beside the program, where an installed or a
// built Duvo32 looks first.
void TestHelpFile::copyBesideProgram()
{
    QCOMPARE(QByteArray::fromStdString(ReadFile(QStringLiteral(DUVO_HELP_BUILD_COPY))), content);
}

void TestHelpFile::translationsHoldTheSameTopics_data()
{
    QTest::addColumn<QString>("language");
    const QDir folder = QFileInfo(kSource).dir();
    // The pattern needs a second dot, so the English Duvo32.hlp does not match. The part between
    // the dots is the language: Duvo32.pt_BR.hlp gives pt_BR. A language without a file adds no
    // row here; everyLanguageHasItsHelp looks for those.
    for (const QString& name : folder.entryList({QStringLiteral("Duvo32.*.hlp")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << name.section(u'.', 1, 1);
}

// A translated help file opens at the same context numbers, links the same topics from each
// topic, shows the same pictures and is copied beside the program like the English one.
void TestHelpFile::translationsHoldTheSameTopics()
{
    QFETCH(QString, language);
    const QString path = QFileInfo(kSource).dir().filePath(QStringLiteral("Duvo32.%1.hlp").arg(language));
    const QByteArray translated = QByteArray::fromStdString(ReadFile(path));
    const HelpFile other = Parse(translated);
    QVERIFY2(other.error.isEmpty(), qPrintable(other.error));
    QVERIFY(translated.startsWith("<!DOCTYPE html>"));
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decode(translated);
    QVERIFY(!decode.hasError());
    // File names write the language with an underscore and HTML with a hyphen, so pt_BR must
    // appear as pt-BR. The replacement works on a copy, because language is needed unchanged for
    // the path of the build copy below.
    QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\">").arg(QString(language).replace(u'_', u'-'))));
    QCOMPARE(other.sectionsInSections, 0);
    QCOMPARE(other.sectionsOutsideBody, 0);
    QCOMPARE(other.duplicateContexts, 0);
    // With equal keys established, each lookup in the loop below finds a real topic and not an
    // empty default.
    QCOMPARE(other.topics.keys(), help.topics.keys());
    for (auto it = help.topics.cbegin(); it != help.topics.cend(); ++it) {
        const Topic& topic = other.topics.value(it.key());
        QCOMPARE(topic.id, it.value().id);
        QVERIFY2(!topic.heading.trimmed().isEmpty(), qPrintable(topic.id));
        // A heading equal to the English one is taken as left untranslated. The contents page is
        // exempt.
        QVERIFY2(topic.heading != it.value().heading || it.key() == kHelpContentsContext,
                 qPrintable(topic.id + ": " + topic.heading));
        // Sorted, because a translation may move links about within its sentences. Repeats still
        // count: a topic linked twice in English must be linked twice here.
        QStringList links = topic.links, englishLinks = it.value().links;
        links.sort();
        englishLinks.sort();
        QCOMPARE(links, englishLinks);
    }
    // The pictures shown, comments aside.
    static const QRegularExpression picture(QStringLiteral("<img [^>]*>"));
    // The shortest match ends each comment at its own closing mark; a greedy one would swallow the
    // text between two comments. The option lets the dot match line breaks, so comments over
    // several lines go too.
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    QStringList pictures, englishPictures;
    // remove() edits the string it is called on, so it gets a copy. Unlike the links, the pictures
    // are compared in order and with their whole tag, attributes included.
    for (const QRegularExpressionMatch& m : picture.globalMatch(QString(text).remove(comment)))
        pictures << m.captured();
    for (const QRegularExpressionMatch& m : picture.globalMatch(QString::fromUtf8(content).remove(comment)))
        englishPictures << m.captured();
    QCOMPARE(pictures, englishPictures);
    QCOMPARE(QByteArray::fromStdString(ReadFile(QFileInfo(QStringLiteral(DUVO_HELP_BUILD_COPY)).dir().filePath(
                 QStringLiteral("Duvo32.%1.hlp").arg(language)))),
             translated);
}

// Each language the program is translated into has its help file.
void TestHelpFile::everyLanguageHasItsHelp()
{
    const QStringList translations = QDir(QStringLiteral(DUVO_TS_DIR)).entryList({QStringLiteral("duvo32_*.ts")}, QDir::Files);
    // With a wrong folder the loop would run no pass and the test would succeed without checking
    // anything.
    QVERIFY(!translations.isEmpty());
    for (const QString& ts : translations) {
        // Cuts off the 7 characters of "duvo32_" and the 3 of ".ts": duvo32_pt_BR.ts leaves pt_BR.
        const QString language = ts.mid(7).chopped(3);
        QVERIFY2(QFileInfo(kSource).dir().exists(QStringLiteral("Duvo32.%1.hlp").arg(language)), qPrintable(language));
    }
}

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
