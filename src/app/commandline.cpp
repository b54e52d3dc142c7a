// The command line: help and version through QCommandLineParser, ignored arguments in one
// line, and one line instead of Qt's abort when no window system can be opened.
#include "commandline.h"

#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {
void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Card memory game for one player."));
    // Single-dash words are whole option names, as in Qt's own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// What Qt said while the window system was being opened, to be passed on once it is open.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no window system it could open; it would abort next. The application
        // object under construction already takes translators.
        InstallDesktopLanguage();
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(QCoreApplication::translate("CommandLine",
                                                            "a graphical display is needed, and none could be opened")));
        std::fflush(stderr);
        ::_exit(1);
    }
    const std::lock_guard lock(heldMutex);
    heldMessages.push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}
}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Qt's own options and anything unknown are no error here: only what is asked for counts.
    parser.parse(arguments);
    QString asked;
    for (const char* name : {"version", "help", "help-all"})
        if (asked.isEmpty() && parser.isSet(QString::fromLatin1(name)))
            asked = QStringLiteral("--") + QString::fromLatin1(name);
    if (asked.isEmpty())
        return std::nullopt;

    // The usage line names the program as started; Qt's options are listed by the application
    // object of the widgets, here on the offscreen platform, which needs no display.
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* appArgv[] = {argv[0], platformOption, offscreen, nullptr};
    static int appArgc = 3;
    static int coreArgc = 1;
    std::unique_ptr<QCoreApplication> application;
    if (asked == QStringLiteral("--help-all"))
        application = std::make_unique<QApplication>(appArgc, appArgv);
    else
        application = std::make_unique<QCoreApplication>(coreArgc, appArgv);
    InstallDesktopLanguage();
    QCommandLineParser printer;
    DescribeOptions(printer);
    // Prints the text and ends the process with 0.
    printer.process(QStringList{arguments.value(0), asked});
    return 0;
}

void ReportIgnoredArguments(const QStringList& arguments)
{
    QStringList ignored;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        ignored << QStringLiteral("'%1'").arg(arguments[i]);
    if (ignored.isEmpty())
        return;
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QCoreApplication::translate("CommandLine", "ignoring what it does not know: %1")
                                .arg(ignored.join(QLatin1Char(' ')))));
}

DisplayRequired::DisplayRequired() { previousHandler = qInstallMessageHandler(HoldMessage); }

DisplayRequired::~DisplayRequired()
{
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(heldMessages);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}
