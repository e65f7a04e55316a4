#include "PromptLayer.h"

#include "CalendarWidget.h"

#include <QColor>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QMetaObject>

namespace {
PromptLayer::Answerer &installedAnswerer()
{
    static PromptLayer::Answerer answerer;
    return answerer;
}

bool ask(const PromptRequest &request, QVariant *answer)
{
    const PromptLayer::Answerer &answerer = installedAnswerer();
    if (!answerer)
        return false;
    *answer = answerer(request);
    return true;
}

PromptRequest fileRequest(PromptRequest::Kind kind, const QString &caption, const QString &path,
                          const QString &filter)
{
    PromptRequest request;
    request.kind = kind;
    request.headline = caption;
    request.path = path;
    request.filter = filter;
    return request;
}
} // namespace

namespace PromptLayer {

void setAnswerer(Answerer answerer)
{
    installedAnswerer() = std::move(answerer);
}

bool answerFor(const PromptRequest &request, QVariant *answer)
{
    return ask(request, answer);
}

QVariant cancellingAnswer(PromptRequest::Kind kind)
{
    switch (kind) {
    case PromptRequest::MessageBox:
    case PromptRequest::OkBox:
        return false;
    case PromptRequest::SaveModification:
    case PromptRequest::RecordAction:
        return 2;
    case PromptRequest::OpenFileName:
    case PromptRequest::SaveFileName:
    case PromptRequest::ExistingDirectory:
        return QString();
    case PromptRequest::OpenFileNames:
        return QStringList();
    case PromptRequest::Color:
        return QColor();
    case PromptRequest::Calendar:
        return QDateTime();
    case PromptRequest::Dialog:
        return int(QDialog::Rejected);
    case PromptRequest::InputBox:
    case PromptRequest::Font:
        break;
    }
    return QVariant();
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    QVariant answer;
    if (ask(fileRequest(PromptRequest::OpenFileName, caption, dir, filter), &answer))
        return answer.toString();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter)
{
    QVariant answer;
    if (ask(fileRequest(PromptRequest::OpenFileNames, caption, dir, filter), &answer))
        return answer.toStringList();
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    QVariant answer;
    if (ask(fileRequest(PromptRequest::SaveFileName, caption, dir, filter), &answer))
        return answer.toString();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    QVariant answer;
    if (ask(fileRequest(PromptRequest::ExistingDirectory, caption, dir, QString()), &answer))
        return answer.toString();
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QColor getColor(const QColor &initial, QWidget *parent, const QString &caption)
{
    PromptRequest request;
    request.kind = PromptRequest::Color;
    request.headline = caption;
    request.value = initial;
    QVariant answer;
    if (ask(request, &answer))
        return answer.value<QColor>();
    return QColorDialog::getColor(initial, parent, caption);
}

bool getFont(QFont *chosen, const QFont &initial, QWidget *parent, const QString &caption)
{
    PromptRequest request;
    request.kind = PromptRequest::Font;
    request.headline = caption;
    request.value = initial;
    QVariant answer;
    if (ask(request, &answer)) {
        if (!answer.isValid() || !answer.canConvert<QFont>())
            return false;
        *chosen = answer.value<QFont>();
        return true;
    }
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, caption);
    if (ok)
        *chosen = font;
    return ok;
}

QDateTime getDateTime(const QDateTime &initial, QWidget *parent)
{
    PromptRequest request;
    request.kind = PromptRequest::Calendar;
    request.value = initial;
    QVariant answer;
    if (ask(request, &answer))
        return answer.toDateTime();
    CalendarWidget calendar(parent);
    if (calendar.showWithDatetime(initial) == 1)
        return calendar.currentDateTime();
    return QDateTime();
}

int execDialog(QDialog *dialog)
{
    PromptRequest request;
    request.kind = PromptRequest::Dialog;
    request.headline = QString::fromLatin1(dialog->metaObject()->className());
    request.dialog = dialog;
    QVariant answer;
    if (ask(request, &answer)) {
        const int result = answer.toInt();
        dialog->setResult(result);
        return result;
    }
    return dialog->exec();
}

} // namespace PromptLayer
