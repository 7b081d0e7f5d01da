#pragma once
// Small helpers shared by the presenter's files.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <string>

namespace kio::ui {

// A path as the operating system takes it (the file-name encoding of the locale).
inline std::string FilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The suggested folder of a file dialog: the open project's, else the working directory.
inline QString DialogFolder(const QString& fileName) {
    return fileName.isEmpty() ? QDir::currentPath() : QFileInfo(fileName).absolutePath();
}

// Restores the cursor however the block is left.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace kio::ui
