/*
 * Builds the program's modal boxes from shared pieces. Each public function first fills a
 * PromptRequest and offers it to PromptLayer; when an answerer is installed, it returns that
 * answer and builds nothing. Otherwise it creates a BaseInteractDlg on the stack, lays out the
 * icon, the texts and a right-aligned button row on the dialog's content widget, runs it with exec
 * and turns the outcome into its return value. Labels and buttons are made without parents and
 * become the dialog's children through its layout, so they die with it; every result is read from
 * them before the function returns.
 */
#include "MessageBoxes.h"

#include "BaseInteractDlg.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "SqlFailureLog.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Maps an icon kind to its resource image. Any other value gives an empty path; iconLabel then
// keeps its fixed square but sets no pixmap, so the texts stay in the same column.
QString iconPathOf(int icon)
{
    switch (icon) {
    case Tips:
        return QStringLiteral(":/common/Images/Tips.svg");
    case Warning:
        return QStringLiteral(":/common/Images/Warning.svg");
    case Correct:
        return QStringLiteral(":/common/Images/Correct.svg");
    default:
        return QString();
    }
}

QLabel *iconLabel(const QString &path, int side)
{
    auto *label = new QLabel;
    label->setFixedSize(scaledPx(side), scaledPx(side));
    label->setScaledContents(true);
    if (!path.isEmpty())
        label->setPixmap(QPixmap(path));
    return label;
}

QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *headlineLabel(const QString &text)
{
    QLabel *label = createScaledLabel(text, 340, 0);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void styleText(QLabel *label, int px, const QString &color)
{
    setLabelStyle(label, px, color);
    setFontHinting(label);
}

// Buttons never become the default by taking focus, so that Enter always
// presses the box's default button.
QPushButton *boxButton(QPushButton *button, bool isDefault)
{
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    return button;
}

QPushButton *primary(const QString &text, bool isDefault = false)
{
    return boxButton(createPrimaryButton(90, 30, 14, text), isDefault);
}

QPushButton *secondary(const QString &text)
{
    return boxButton(createSecondaryButton(90, 30, 14, text), false);
}

QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    // Right-aligned, with a scaled 20-pixel right margin and a 15-pixel bottom margin, so the last
    // button in the list ends nearest the box's bottom-right corner.
    row->setAlignment(Qt::AlignRight);
    row->setSpacing(scaledPx(20));
    row->setContentsMargins(0, 0, scaledPx(20), scaledPx(15));
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

// Text grid, stretch and button row on the dialog's content widget.
void layOutBox(BaseInteractDlg &dialog, QLabel *icon, QLabel *headline, QLabel *detail,
               const QList<QPushButton *> &buttons)
{
    auto *grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    grid->setSpacing(scaledPx(5));
    // The texts keep off the panel's right border as the icon keeps off its left.
    grid->setContentsMargins(scaledPx(20), scaledPx(10), scaledPx(20), 0);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(headline, 0, 1);
    grid->addWidget(detail, 1, 1);
    styleText(headline, 18, QStringLiteral("#404040"));
    styleText(detail, 14, QStringLiteral("#919191"));

    // Installing the layout on the content widget makes that widget the parent of every label and
    // button in the grid and the row.
    auto *layout = new QVBoxLayout(dialog.contentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttonRow(buttons));
}

// A box is as wide as its headline needs on one line, up to twice its
// designed width (a longer headline wraps), and as wide and high as its other
// texts need: translations run longer than the designed box.
void fitBoxToTexts(BaseInteractDlg &dialog, QLabel *headline)
{
    // Example: room 340 and a one-line width of 500 give extra 160, so the headline becomes 500
    // wide and the centre grows by 160. A one-line width of 300 gives extra 0 and leaves the label
    // as it was.
    const int room = headline->minimumWidth();
    // The label's own measure of its lines: its wrapping breaks a line that
    // is exactly as wide as the font's advance says.
    headline->ensurePolished();
    // ensurePolished applies the label's style before it is measured. Wrapping is off only for the
    // measure, so the hint is the width of the whole headline on one line; it is then turned back
    // on so that a longer headline still wraps.
    headline->setWordWrap(false);
    const int needed = headline->sizeHint().width();
    headline->setWordWrap(true);
    const int extra = qBound(0, needed - room, dialog.width());
    if (extra > 0)
        headline->setFixedWidth(room + extra);
    dialog.growCenter(extra);
}

bool answered(const PromptRequest &request, QVariant *answer)
{
    return PromptLayer::answerFor(request, answer);
}

// The question boxes read their result from the check states of their
// buttons: first checked gives 0, second 1, otherwise 2.
int runQuestionBox(const QString &headline, const QString &detail, QPushButton *cancel,
                   QPushButton *second, QPushButton *first)
{
    // Each button is checkable and closes the dialog, so a click leaves exactly that button
    // checked when exec returns; closing the box or pressing Escape checks none.
    BaseInteractDlg dialog(StandardBoxSize);
    for (QPushButton *button : {cancel, second, first}) {
        button->setCheckable(true);
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::close);
    }
    layOutBox(dialog, iconLabel(iconPathOf(Tips), 26), plainLabel(headline), plainLabel(detail),
              {cancel, second, first});
    dialog.growCenter(0);
    dialog.exec();
    // first is tested before second; a click on cancel leaves both unchecked and so also gives 2.
    if (first->isChecked())
        return 0;
    if (second->isChecked())
        return 1;
    return 2;
}

} // namespace

bool showMessageBox(const QString &headline, const QString &detail, MessageIconKind icon,
                    bool withCancel, const QSize &centerSize)
{
    // The request carries everything the box would show, so an answerer can check it; its answer
    // is read as true for Ok.
    PromptRequest request;
    request.kind = PromptRequest::MessageBox;
    request.headline = headline;
    request.detail = detail;
    request.icon = icon;
    request.withCancel = withCancel;
    QVariant answer;
    if (answered(request, &answer))
        return answer.toBool();

    BaseInteractDlg dialog(centerSize);
    QList<QPushButton *> buttons;
    // Cancel is added before Ok, so Ok stands rightmost in the right-aligned row. Without Cancel,
    // reject comes only from closing the box or pressing Escape.
    if (withCancel) {
        QPushButton *cancel = secondary(QObject::tr("Cancel"));
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        buttons << cancel;
    }
    QPushButton *ok = primary(QObject::tr("Ok"), true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons << ok;
    QLabel *headlineText = headlineLabel(headline);
    QLabel *detailText = plainLabel(detail);
    layOutBox(dialog, iconLabel(iconPathOf(icon), 26), headlineText, detailText, buttons);
    fitBoxToTexts(dialog, headlineText);
    // exec gives QDialog::Accepted (1) only through accept, from Ok; reject and closing give 0.
    return dialog.exec() != 0;
}

bool showOkBox(const QString &headline, const QString &detail)
{
    PromptRequest request;
    request.kind = PromptRequest::OkBox;
    request.headline = headline;
    request.detail = detail;
    request.icon = Tips;
    QVariant answer;
    if (answered(request, &answer))
        return answer.toBool();

    // A fixed centre size is used instead of a caller's size, and the detail wraps here, unlike in
    // showMessageBox.
    BaseInteractDlg dialog(QSize(450, 230));
    QPushButton *ok = primary(QObject::tr("Ok"), true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QLabel *detailLabel = plainLabel(detail);
    detailLabel->setWordWrap(true);
    QLabel *headlineText = headlineLabel(headline);
    layOutBox(dialog, iconLabel(iconPathOf(Tips), 26), headlineText, detailLabel, {ok});
    fitBoxToTexts(dialog, headlineText);
    return dialog.exec() != 0;
}

InputBoxResult showInputBox(const QString &iconPath, const QString &prompt,
                            const QString &placeholder, const QString &initialText)
{
    InputBoxResult result;
    PromptRequest request;
    request.kind = PromptRequest::InputBox;
    request.path = iconPath;
    request.detail = prompt;
    request.placeholder = placeholder;
    request.initialText = initialText;
    QVariant answer;
    // An invalid answer stands for Cancel, which is what PromptLayer::cancellingAnswer gives for
    // an input box. Any valid answer is accepted, so an empty string yields an accepted result
    // with empty text.
    if (answered(request, &answer)) {
        if (answer.isValid()) {
            result.accepted = true;
            result.text = answer.toString();
        }
        return result;
    }

    BaseInteractDlg dialog(StandardBoxSize);
    auto *editRow = new QHBoxLayout;
    editRow->setSpacing(scaledPx(5));
    editRow->setContentsMargins(scaledPx(20), scaledPx(10), 0, 0);
    editRow->addWidget(iconLabel(iconPath, 62), 1);
    QLineEdit *edit = createLineEdit(scaledPx(292), scaledPx(30), 14, placeholder, nullptr);
    if (!initialText.isEmpty())
        edit->setText(initialText);
    growFixedHeightToText(edit, prompt, 6);
    editRow->addWidget(edit, 2);

    auto *promptRow = new QHBoxLayout;
    promptRow->setAlignment(Qt::AlignLeft);
    promptRow->setSpacing(scaledPx(5));
    promptRow->setContentsMargins(scaledPx(20), scaledPx(5), 0, 0);
    QLabel *promptLabel = plainLabel(prompt);
    styleText(promptLabel, 14, QStringLiteral("#595959"));
    promptRow->addWidget(promptLabel);

    QPushButton *cancel = secondary(QObject::tr("Cancel"));
    QPushButton *ok = primary(QObject::tr("Ok"), true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto *layout = new QVBoxLayout(dialog.contentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(editRow);
    layout->addLayout(promptRow);
    layout->addStretch();
    layout->addLayout(buttonRow({cancel, ok}));
    dialog.growCenter(0);

    if (dialog.exec() != 0) {
        result.accepted = true;
        // The text is read here, while the dialog that owns the edit through its layout still
        // exists.
        result.text = edit->text();
    }
    return result;
}

int askSaveModification()
{
    PromptRequest request;
    request.kind = PromptRequest::SaveModification;
    request.headline = QObject::tr("Do you want to save modification ?");
    request.detail = QObject::tr("Will exit the current interface .\nSave the modification ?");
    request.icon = Tips;
    QVariant answer;
    if (answered(request, &answer))
        return answer.toInt();
    // Save is passed as first and Don't Save as second, which gives SaveAnswer (0) and
    // DontSaveAnswer (1).
    return runQuestionBox(request.headline, request.detail, secondary(QObject::tr("Cancel")),
                          secondary(QObject::tr("Don't Save")), primary(QObject::tr("Save"), true));
}

int askRecordAction()
{
    PromptRequest request;
    request.kind = PromptRequest::RecordAction;
    request.headline = QObject::tr("Choose an action to apply to the record ?");
    request.detail =
        QObject::tr("Update:update current selected record.\nInsert:insert a new record.");
    request.icon = Tips;
    QVariant answer;
    if (answered(request, &answer))
        return answer.toInt();
    // Insert is passed as first and Update as second, which makes Insert 0 and Update 1, although
    // Update stands to the left of Insert.
    return runQuestionBox(request.headline, request.detail, secondary(QObject::tr("Cancel")),
                          primary(QObject::tr("Update")), primary(QObject::tr("Insert"), true));
}

QString saveFailureDetail()
{
    if (!isHeldByAnotherConnection(lastFailure()))
        return lastFailureText();
    return QObject::tr("Another program holds the database locked.\nTry again once it is done.");
}
