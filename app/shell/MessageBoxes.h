#ifndef MESSAGEBOXES_H
#define MESSAGEBOXES_H

#include <QSize>
#include <QString>

// The program's standard modal boxes. Each builds its dialog, runs it and
// destroys it before returning; with a prompt answerer installed (tests) the
// answer comes from it and nothing is shown. Texts are shown as plain text.

enum MessageIconKind
{
    Tips = 0,
    Warning = 1,
    Correct = 2
};

// The answers of askSaveModification.
enum SaveModificationAnswer
{
    SaveAnswer = 0,
    DontSaveAnswer = 1,
    CancelSaveAnswer = 2 // Cancel, close or Escape
};

// The size of the standard boxes' centre part.
constexpr QSize StandardBoxSize(416, 188);

struct InputBoxResult
{
    bool accepted = false; // true only when closed with Ok
    QString text;          // the typed text when accepted, else empty
};

// True when closed with Ok. An icon kind outside 0..2 shows no icon.
bool showMessageBox(const QString &headline, const QString &detail, MessageIconKind icon,
                    bool withCancel, const QSize &centerSize);
bool showOkBox(const QString &headline, const QString &detail);
InputBoxResult showInputBox(const QString &iconPath, const QString &prompt,
                            const QString &placeholder, const QString &initialText);
// A SaveModificationAnswer.
int askSaveModification();
// 0 Insert, 1 Update, 2 anything else.
int askRecordAction();
// The detail text of a box that reports a failed save: when the data store's
// last failure on this thread was the database held by another process, a
// text saying so; else the database's own reason ("attempt to write a
// readonly database"), empty when no statement failed.
QString saveFailureDetail();

#endif // MESSAGEBOXES_H
