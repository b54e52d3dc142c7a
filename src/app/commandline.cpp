// The command line: help and version through QCommandLineParser, usage errors in one line.
#include "commandline.h"

#include <QCommandLineParser>
#include <cstdio>

bool ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Card memory game for one player."));
    // Single-dash words are whole option names, as in Qt's own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();

    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n%s", qPrintable(QCoreApplication::applicationName()), qPrintable(error),
                     qPrintable(parser.helpText()));
        return false;
    }
    // Prints the help or the version and exits when one was asked for.
    parser.process(arguments);
    return true;
}
