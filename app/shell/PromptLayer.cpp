/*
 * Puts every dialog the program opens behind one switch. Each function builds a PromptRequest;
 * when the static answerer is installed, it returns that answer converted to the function's result
 * type, and otherwise it opens the Qt standard dialog, the calendar or the given dialog.
 * cancellingAnswer gives, for each kind, the answer the functions read as a cancel. placeBeside
 * keeps the calendar on screen beside the field that opened it.
 */
#include "PromptLayer.h"

#include "CalendarWidget.h"

#include <QColor>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

namespace {
// A function-local static, so it exists before its first use from any caller.
PromptLayer::Answerer &installedAnswerer()
{
    static PromptLayer::Answerer answerer;
    return answerer;
}

bool ask(const PromptRequest &request, QVariant *answer)
{
    const PromptLayer::Answerer &answerer = installedAnswerer();
    // *answer is written only when an answerer exists; without one, the caller shows the real
    // dialog.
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

// Where a window of that size goes beside the anchor: below it, else above,
// else to its right or left, moved onto the available area.
QPoint placeBeside(const QSize &size, const QRect &anchor, const QRect &available)
{
    // An empty anchor means there is no field to sit beside, so the window is centred on the
    // available area.
    if (anchor.isEmpty())
        return available.center() - QPoint(size.width() / 2, size.height() / 2);
    const int gap = 4;
    // Example: with 1920x1080 available at the origin, an anchor from (100,1000) to (300,1020) and
    // a size of 300x250, below gives y 1025, whose bottom at 1275 passes 1080. Above then gives y
    // 746, which fits, so the result is (100,746).
    QPoint place(anchor.left(), anchor.bottom() + 1 + gap);
    if (place.y() + size.height() > available.bottom() + 1) {
        place.setY(anchor.top() - gap - size.height());
        if (place.y() < available.top()) {
            place.setY(anchor.top());
            place.setX(anchor.right() + 1 + gap);
            if (place.x() + size.width() > available.right() + 1)
                place.setX(anchor.left() - gap - size.width());
        }
    }
    // The clamp moves any choice back onto the available area, so a window that fits the screen
    // always ends up wholly visible.
    place.setX(qBound(available.left(), place.x(), available.right() + 1 - size.width()));
    place.setY(qBound(available.top(), place.y(), available.bottom() + 1 - size.height()));
    return place;
}

} // namespace

namespace PromptLayer {

void setAnswerer(Answerer answerer)
{
    installedAnswerer() = std::move(answerer);
}

bool hasAnswerer()
{
    return bool(installedAnswerer());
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
    // Both are left invalid: showInputBox and getFont read an invalid answer as a cancel.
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
        // Any answer that cannot become a QFont is treated as a cancel, not as a default font.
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

QDateTime getDateTime(const QDateTime &initial, const QRect &anchor)
{
    // Without a parent: a child of the view would be cut off at its edges.
    CalendarWidget calendar(nullptr);
    calendar.setDateTime(initial);
    // The screen under the anchor's centre is used, else the primary screen; with no screen at
    // all, the calendar keeps its default position.
    const QScreen *screen = anchor.isEmpty() ? nullptr : QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        calendar.move(placeBeside(calendar.size(), anchor, screen->availableGeometry()));

    PromptRequest request;
    request.kind = PromptRequest::Calendar;
    request.value = initial;
    // The answerer gets the calendar already loaded and placed, so it can inspect or change it
    // before answering.
    request.dialog = &calendar;
    QVariant answer;
    if (ask(request, &answer)) {
        // An answer of any type but Int is taken as the date itself. An Int acts like the
        // calendar's own result: 1 takes the calendar's current date, and anything else gives an
        // invalid one.
        if (answer.type() != QVariant::Int)
            return answer.toDateTime();
        return answer.toInt() == 1 ? calendar.currentDateTime() : QDateTime();
    }
    if (calendar.showWithDatetime(initial) == 1)
        return calendar.currentDateTime();
    return QDateTime();
}

int execDialog(QDialog *dialog)
{
    PromptRequest request;
    request.kind = PromptRequest::Dialog;
    // The class name lets an answerer tell the program's dialogs apart.
    request.headline = QString::fromLatin1(dialog->metaObject()->className());
    request.dialog = dialog;
    QVariant answer;
    if (ask(request, &answer)) {
        const int result = answer.toInt();
        // setResult makes dialog->result() agree with the returned value, as it would after a real
        // exec.
        dialog->setResult(result);
        return result;
    }
    return dialog->exec();
}

} // namespace PromptLayer
