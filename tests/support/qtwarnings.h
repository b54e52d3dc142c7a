// Qt's warnings while a test runs: collected to be checked, and printed as they come.
#pragma once

#include <QStringList>
#include <QtGlobal>
#include <cstdio>

inline QStringList& QtWarnings()
{
    static QStringList warnings;
    return warnings;
}

// A message handler for qInstallMessageHandler.
inline void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // The offscreen platform says this whenever a fixed-size window is fitted
    // to its frame; it is no warning of ours.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        QtWarnings() << message;
}
