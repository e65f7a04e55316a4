#ifndef PROMPTLAYER_H
#define PROMPTLAYER_H

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDialog;
class QWidget;
class QColor;
class QFont;

// One question the program is about to put to the user: a box, a file,
// colour or font dialog, the calendar, or one of the program's own modal
// dialogs. Tests see every request through an installed answerer.
struct PromptRequest
{
    enum Kind
    {
        MessageBox,
        OkBox,
        InputBox,
        SaveModification,
        RecordAction,
        OpenFileName,
        OpenFileNames,
        SaveFileName,
        ExistingDirectory,
        Color,
        Font,
        Calendar,
        Dialog
    };
    Kind kind = MessageBox;
    QString headline;                 // box headline; dialog caption; Dialog: the class name
    QString detail;                   // box detail text; input box: the prompt
    int icon = -1;                    // MessageBox: the MessageIconKind
    bool withCancel = false;          // MessageBox
    QString placeholder, initialText; // InputBox
    QString filter, path;             // file dialogs: filter and start folder / proposed file;
                                      // InputBox: path = the icon image
    QVariant value;                   // Color: QColor, Font: QFont, Calendar: QDateTime
    QDialog *dialog = nullptr;        // Dialog: the dialog about to run; Calendar: the calendar,
                                      // loaded and placed
};

// Every prompt of the program passes through here: without an installed
// answerer the real dialog is shown, with one (tests) the answer is taken
// from it and nothing is shown.
namespace PromptLayer {
// Takes a request and returns its answer in the form the prompt's function
// expects (see the test support's PromptAnswerer).
using Answerer = std::function<QVariant(const PromptRequest &)>;
// Installs the answerer for every prompt from now on; an empty one removes it.
void setAnswerer(Answerer answerer);
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);
// An invalid colour when cancelled.
QColor getColor(const QColor &initial, QWidget *parent, const QString &caption);
// False when cancelled; *chosen is then left alone.
bool getFont(QFont *chosen, const QFont &initial, QWidget *parent, const QString &caption);
// The calendar of the date objects, a window of its own placed beside the
// object's rectangle on the screen (global coordinates; an empty one centres
// it) and wholly on the screen's available area. An invalid value when
// cancelled.
QDateTime getDateTime(const QDateTime &initial, const QRect &anchor);
// Runs the dialog modally; use instead of dialog->exec().
int execDialog(QDialog *dialog);
// True while an answerer is installed (tests): a prompt gets an answer even
// where no screen could show it.
bool hasAnswerer();
// True, with the answer, when an answerer is installed.
bool answerFor(const PromptRequest &request, QVariant *answer);
// The answer that stands for "the user cancelled" for a kind of request.
QVariant cancellingAnswer(PromptRequest::Kind kind);
} // namespace PromptLayer

#endif // PROMPTLAYER_H
