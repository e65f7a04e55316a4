#ifndef IMPORTBATCHFIXTURE_H
#define IMPORTBATCHFIXTURE_H

#include "datastore/LegacyFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <unistd.h>

// The workbooks of the batch import tests, written once per test program by
// Debian's openpyxl and xlwt (tests/tables/data/make_import_workbooks.py).
class ImportWorkbooks
{
public:
    bool write(QString *output)
    {
        return dir.isValid() &&
               LegacyFixtures::run(
                   LegacyFixtures::python(),
                   {QStringLiteral(SW_TEST_DATA_DIR "/make_import_workbooks.py"), dir.path()},
                   dir.path(), output, 60000, LegacyFixtures::pythonEnvironment());
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    // How many descriptors of this process are open on the file: a workbook
    // the wizard still holds shows up here.
    static int openHandlesOn(const QString &file)
    {
        const QString target = QFileInfo(file).canonicalFilePath();
        int handles = 0;
        const QFileInfoList links =
            QDir(QStringLiteral("/proc/self/fd"))
                .entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &link : links) {
            if (link.symLinkTarget() == target)
                ++handles;
        }
        return handles;
    }

    QTemporaryDir dir;
};

// Counts how often the file is opened, by anyone, while the counter lives
// (the kernel reports every opening of a watched file): a reader that reads a
// workbook anew opens it anew. Reads and closings are watched too, only
// because the kernel folds an event into the one before it when both are the
// same.
class FileOpenCounter
{
public:
    explicit FileOpenCounter(const QString &file) : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_watch >= 0 && inotify_add_watch(m_watch, QFile::encodeName(file).constData(),
                                              IN_OPEN | IN_ACCESS | IN_CLOSE) < 0) {
            ::close(m_watch);
            m_watch = -1;
        }
    }
    ~FileOpenCounter()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }
    FileOpenCounter(const FileOpenCounter &) = delete;
    FileOpenCounter &operator=(const FileOpenCounter &) = delete;

    bool isValid() const { return m_watch >= 0; }

    // The openings so far.
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while (m_watch >= 0 && (length = ::read(m_watch, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++m_count;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_watch = -1;
    int m_count = 0;
};

#endif // IMPORTBATCHFIXTURE_H
