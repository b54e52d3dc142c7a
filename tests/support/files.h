// Test helpers: a file read whole and written whole, byte for byte.
#pragma once

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>

#include <string>

// The file's bytes; empty when it cannot be read.
inline std::string ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

inline std::string ReadFile(const std::string& path) { return ReadFile(QString::fromStdString(path)); }

// Replaces the file with `bytes`; false when it cannot be written.
inline bool WriteFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.data(), bytes.size()) == bytes.size()
        && file.flush();
}

inline bool WriteFile(const std::string& path, QByteArrayView bytes)
{
    return WriteFile(QString::fromStdString(path), bytes);
}

// Writes `bytes` as the file `name` in `dir`: its path, or empty when it cannot be written.
inline QString WriteFile(const QDir& dir, const QString& name, QByteArrayView bytes)
{
    const QString path = dir.filePath(name);
    return WriteFile(path, bytes) ? path : QString();
}
