// The help window and WinHelp: topics of the HTML help file shown in a QTextBrowser.
#include "helpviewer.h"

#include "helpaccessible.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const QString kTopicScheme = QStringLiteral("help");
const QString kPictureScheme = QStringLiteral("picture");

HelpPictureSource& PictureSource()
{
    static HelpPictureSource source;
    return source;
}

// The one help window of the process; hidden, not destroyed, when closed, so
// that it opens again where the player left it.
QPointer<HelpViewer> theViewer;

// The folders a bare help file name is looked for in, in order.
QStringList HelpSearchFolders()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // An installed program lies in <prefix>/games or <prefix>/bin, its data in <prefix>/share/duvo32.
    QStringList folders{programDir, QDir::cleanPath(programDir + QStringLiteral("/../share/duvo32"))};
#ifdef DUVO_HELP_SOURCE_DIR
    folders << QStringLiteral(DUVO_HELP_SOURCE_DIR);
#endif
    return folders;
}

// The names a help file is looked for under: the one in the program's language
// first ("Duvo32.de.hlp" for "Duvo32.hlp"), then the name itself.
QStringList HelpFileNames(const QString& helpFileName)
{
    QStringList names;
    if (const QString language = CurrentLanguage(); !language.isEmpty()) {
        const qsizetype dot = helpFileName.lastIndexOf(u'.');
        names << (dot > 0 ? helpFileName.left(dot) + u'.' + language + helpFileName.mid(dot)
                          : helpFileName + u'.' + language);
    }
    names << helpFileName;
    return names;
}

QUrl TopicUrl(unsigned long context)
{
    QUrl url;
    url.setScheme(kTopicScheme);
    url.setPath(QString::number(context));
    return url;
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// The browser asks its owner for every topic page it is sent to.
class TopicBrowser : public QTextBrowser {
public:
    explicit TopicBrowser(std::function<QString(const QUrl&)> pageFor, QWidget* parent)
        : QTextBrowser(parent), pageFor(std::move(pageFor)) {}

    // Tab and Shift+Tab select the next or previous link; a screen reader,
    // which follows the focus and not the selection, is told its text.
    bool focusNextPrevChild(bool next) override
    {
        if (!QTextBrowser::focusNextPrevChild(next))
            return false;
        const QTextCursor cursor = textCursor();
        if (hasFocus() && cursor.hasSelection() && cursor.charFormat().isAnchor())
            AnnounceInHelp(window(), QCoreApplication::translate("HelpViewer", "%1, link.").arg(cursor.selectedText().simplified()));
        return true;
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == kTopicScheme)
            return pageFor(name);
        if (name.scheme() == kPictureScheme) {
            const HelpPictureSource& source = PictureSource();
            return source && type == QTextDocument::ImageResource
                ? QVariant(source(name.path(), devicePixelRatioF(), palette()))
                : QVariant();
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    std::function<QString(const QUrl&)> pageFor;
};

}  // namespace

void SetHelpPictureSource(HelpPictureSource source) { PictureSource() = std::move(source); }

QString FindHelpFile(const QString& helpFileName)
{
    if (helpFileName.isEmpty())
        return QString();
    if (helpFileName.contains(QLatin1Char('/'))) {
        const QFileInfo info(helpFileName);
        return info.isFile() ? info.absoluteFilePath() : QString();
    }
    for (const QString& name : HelpFileNames(helpFileName)) {
        for (const QString& folder : HelpSearchFolders()) {
            const QFileInfo info(QDir(folder).filePath(name));
            if (info.isFile())
                return info.absoluteFilePath();
        }
    }
    return QString();
}

bool WinHelp(const QString& helpFileName, unsigned command, unsigned long data)
{
    switch (command) {
    case HELP_QUIT:
        if (theViewer)
            theViewer->close();
        return true;
    case HELP_CONTEXT:
        return HelpViewer::Open()->ShowTopic(FindHelpFile(helpFileName), helpFileName, data);
    case HELP_CONTENTS:
    case HELP_FINDER:
        return HelpViewer::Open()->ShowTopic(FindHelpFile(helpFileName), helpFileName, kHelpContentsContext);
    default:
        return false;
    }
}

HelpViewer* HelpViewer::Instance() { return theViewer && theViewer->isVisible() ? theViewer.data() : nullptr; }

HelpViewer* HelpViewer::Open()
{
    if (!theViewer) {
        theViewer = new HelpViewer;
        // The window goes with the application object, before the widget system.
        qAddPostRoutine([] { delete theViewer.data(); });
    }
    return theViewer;
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_QuitOnClose, false);  // the game ends with its own window, not with help
    setWindowTitle(tr("Duvo32 Help"));

    auto makeButton = [this](const QString& text, QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(this);
        button->setText(text);
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        return button;
    };
    contentsButton = makeButton(tr("&Contents"), QStyle::SP_DirHomeIcon);
    backButton = makeButton(tr("&Back"), QStyle::SP_ArrowBack);
    forwardButton = makeButton(tr("&Forward"), QStyle::SP_ArrowForward);
    contentsButton->setObjectName(QStringLiteral("contentsButton"));
    backButton->setObjectName(QStringLiteral("backButton"));
    forwardButton->setObjectName(QStringLiteral("forwardButton"));
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);

    InstallHelpTextAccessibility();
    browser = new TopicBrowser([this](const QUrl& url) { return TopicPage(url); }, this);
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setOpenLinks(false);  // topic links are followed here, other links outside
    browser->setFrameShape(QFrame::NoFrame);
    browser->document()->setDocumentMargin(12);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 4, 6, 4);
    buttons->addWidget(contentsButton);
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addStretch();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(line);
    layout->addWidget(browser);

    connect(contentsButton, &QToolButton::clicked, this, [this] { browser->setSource(TopicUrl(kHelpContentsContext)); });
    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpViewer::OnAnchorClicked);
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpViewer::OnSourceChanged);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    // A comfortable reading size, kept inside the screen, at its right-hand side.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int width = std::min(600, area.width() * 9 / 10);
    const int height = std::min(680, area.height() * 9 / 10);
    resize(width, height);
    move(area.right() + 1 - width - std::min(24, area.width() / 40), area.top() + std::min(48, area.height() / 16));
}

bool HelpViewer::ShowTopic(const QString& path, const QString& requestedName, unsigned long context)
{
    const bool reopened = !isVisible();
    const bool loaded = LoadFile(path);
    missingName = loaded ? QString() : requestedName;
    unsigned long shown = context;
    if (loaded && context == kHelpContentsContext && !topics.contains(context) && !topics.isEmpty())
        shown = topics.firstKey();  // a file without a contents topic opens at its first one
    const QUrl url = TopicUrl(shown);
    if (browser->source().adjusted(QUrl::RemoveFragment) == url)
        browser->reload();  // the file may have changed since the topic was shown
    else
        browser->setSource(url);
    if (reopened)
        browser->clearHistory();  // a window opened anew starts a new history

    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    return loaded && topics.contains(shown);
}

// Reads the help file: its <style> and its topics, <section> elements whose
// data-context attribute is the context number.
bool HelpViewer::LoadFile(const QString& path)
{
    filePath.clear();
    styleSheet.clear();
    topics.clear();
    anchors.clear();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    text.remove(comment);

    static const QRegularExpression style(QStringLiteral("<style[^>]*>(.*?)</style>"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::CaseInsensitiveOption);
    if (const auto match = style.match(text); match.hasMatch())
        styleSheet = match.captured(1);

    static const QRegularExpression section(QStringLiteral("<section\\b([^>]*)>(.*?)</section>"),
                                            QRegularExpression::DotMatchesEverythingOption |
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression contextAttribute(QStringLiteral("\\bdata-context\\s*=\\s*\"(\\d+)\""));
    static const QRegularExpression idAttribute(QStringLiteral("\\bid\\s*=\\s*\"([^\"]+)\""));
    for (auto it = section.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QString attributes = match.captured(1);
        const auto contextMatch = contextAttribute.match(attributes);
        if (!contextMatch.hasMatch())
            continue;
        bool ok = false;
        const unsigned long context = contextMatch.captured(1).toULong(&ok);
        if (!ok || topics.contains(context))
            continue;  // the first topic of a number wins
        topics.insert(context, match.captured(2));
        if (const auto idMatch = idAttribute.match(attributes); idMatch.hasMatch())
            anchors.insert(idMatch.captured(1), context);
    }
    filePath = path;
    return true;
}

// The page for "help:<number>": the topic with the file's style, or a message.
QString HelpViewer::TopicPage(const QUrl& url)
{
    auto page = [this](const QString& body) {
        return QStringLiteral("<html><head><style>%1</style></head><body>%2</body></html>").arg(styleSheet, body);
    };
    if (filePath.isEmpty()) {
        QString folders;
        for (const QString& folder : HelpSearchFolders())
            folders += QStringLiteral("<li>%1</li>").arg(Escaped(QDir::toNativeSeparators(folder)));
        return page(tr("<h1>Help file not found</h1>"
                       "<p>The help file <b>%1</b> could not be found or read, so this help cannot be shown.</p>"
                       "<p>It was looked for in these folders:</p><ul>%2</ul>"
                       "<p>Reinstalling Duvo32 puts it back.</p>")
                        .arg(Escaped(missingName), folders));
    }
    bool ok = false;
    const unsigned long context = url.path().toULong(&ok);
    if (ok && topics.contains(context))
        return page(topics.value(context));
    QString contentsLink;
    if (topics.contains(kHelpContentsContext))
        contentsLink = tr("<p>See the <a href=\"%1\">contents</a> for the topics there are.</p>")
                           .arg(TopicUrl(kHelpContentsContext).toString());
    return page(tr("<h1>Topic not found</h1>"
                   "<p>The help file <b>%1</b> has no topic with the context number %2.</p>%3")
                    .arg(Escaped(QFileInfo(filePath).fileName()), Escaped(url.path()), contentsLink));
}

void HelpViewer::OnAnchorClicked(const QUrl& url)
{
    // The browser hands links on resolved against the topic on show, so a link
    // "#topic-200" arrives as "help:300#topic-200".
    const QString fragment = url.fragment();
    if (anchors.contains(fragment)) {
        browser->setSource(TopicUrl(anchors.value(fragment)));
        return;
    }
    if (url.scheme() == kTopicScheme || (url.scheme().isEmpty() && url.path().isEmpty())) {
        if (url.adjusted(QUrl::RemoveFragment) == browser->source().adjusted(QUrl::RemoveFragment) || url.path().isEmpty())
            browser->scrollToAnchor(fragment);  // a place within the topic on show
        else
            browser->setSource(url);
        return;
    }
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http") ||
        url.scheme() == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}

void HelpViewer::OnSourceChanged(const QUrl& url)
{
    bool ok = false;
    const unsigned long context = url.path().toULong(&ok);
    currentContext = (!filePath.isEmpty() && ok && topics.contains(context)) ? long(context) : -1;
}
