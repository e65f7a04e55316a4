/*
 * Builds the formula editor: a header with a check label, an edit area loaded with the
 * controller's stored formula text, a help box, the controller's object ids, an operator pad and a
 * digit pad, then Cancel and Ok. Every pad button and list click inserts its text at the edit
 * area's cursor. Ok copies the text into the controller, checks it and then saves it; a failed
 * check names the error and marks its paragraph, a failed save shows a warning box, and in both
 * cases the dialog stays open. Cancel, Escape and the close button all go through onDialogClose,
 * which asks before discarding a changed text.
 */
#include "FxEditDialog.h"

#include "FxController.h"
#include "FxEditArea.h"
#include "MessageBoxes.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Inserted by the product and division buttons: the Unicode multiplication sign and division sign,
// not an asterisk or slash.
const QChar productSign(0x00D7);
const QChar divisionSign(0x00F7);

// Decimal text of an int for the style sheets built below, e.g. 14 gives "14".
QString px(int value)
{
    return QString::number(value);
}

} // namespace

// Each pad and list must be built before the layout that holds it; the button connections come
// last, once both buttons exist.
FxEditDialog::FxEditDialog(FxController *fx, QWidget *parent)
    : BaseInteractDlg(QSize(800, 662), parent), m_fx(fx)
{
    auto *mainLayout = new QVBoxLayout(contentWidget());
    mainLayout->setContentsMargins(scaledPx(38), scaledPx(10), 0, scaledPx(21));
    mainLayout->setSpacing(0);

    auto *header = new QHBoxLayout;
    QLabel *title = createScaledLabel(tr("Formula Edit"), 200, 24);
    setLabelStyle(title, 18, QStringLiteral("#404040"));
    growFixedHeightToText(title, title->text());
    // Starts empty; only showCheckError gives it text and its red style.
    m_checkLabel = createScaledLabel(QString(), 650, 24);
    // Errors name ids as the user wrote them: never markup.
    m_checkLabel->setTextFormat(Qt::PlainText);
    header->addWidget(title);
    header->addWidget(m_checkLabel);
    header->addStretch();
    mainLayout->addLayout(header);
    mainLayout->addSpacing(scaledPx(10));

    // The only place the user edits; every insertion slot below writes into it at its cursor.
    m_editArea = new FxEditArea;
    // The stored text is plain text; rich-text detection could turn it into
    // something else before Ok stores it back.
    m_editArea->setPlainText(m_fx->readFormulaText());
    mainLayout->addWidget(m_editArea);
    mainLayout->addSpacing(scaledPx(10));

    // The bracket syntax shown here is what onClickedObjList inserts, e.g. clicking Sub1 gives
    // "[Sub1]".
    QLabel *help = createScaledLabel(tr("Arithmetic:   [Total]=[Sub1]+[Sub2]+[Sub3]\n"
                                        "Equation:   [Num1]=[Num2]"),
                                     725, 60);
    // The font size and paddings pass through px, so a scaled font of 14 becomes "font-size:
    // 14px".
    help->setStyleSheet("QLabel{font-size: " + px(scaledFontPx(14)) +
                        "px;color: #8C8C8C;background-color: #F9F9F9;padding-left: " +
                        px(scaledPx(11)) + "px;padding-top: " + px(scaledPx(6)) + "px;}");
    mainLayout->addWidget(help);
    mainLayout->addSpacing(scaledPx(20));

    QLabel *listTitle = createScaledLabel(tr("Press to add obj."), 150, 24);
    setLabelStyle(listTitle, 18, QStringLiteral("#404040"));
    growFixedWidthToText(listTitle, listTitle->text());
    growFixedHeightToText(listTitle, listTitle->text());
    mainLayout->addWidget(listTitle);
    mainLayout->addSpacing(scaledPx(10));

    // Must run before m_objList is added to the bottom row, since the member stays null until this
    // call sets it.
    createObjList();
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setAlignment(Qt::AlignLeft);
    bottom->addWidget(m_objList);
    bottom->addSpacing(scaledPx(65));
    // Operators sit 65 scaled pixels right of the list and the digits 62 further, all aligned
    // left.
    bottom->addLayout(createOperatorPad());
    bottom->addSpacing(scaledPx(62));
    bottom->addLayout(createDigitPad());
    mainLayout->addLayout(bottom);
    mainLayout->addSpacing(scaledPx(30));

    // The makers scale the sizes themselves: passed once, unscaled.
    m_cancelButton = createSecondaryButton(129, 39, 16, tr("Cancel"));
    m_okButton = createPrimaryButton(129, 39, 16, tr("Ok"));
    auto *buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignRight);
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(scaledPx(12));
    buttons->addWidget(m_okButton);
    buttons->addSpacing(scaledPx(41));
    mainLayout->addLayout(buttons);

    // Cancel shares onDialogClose with reject, so every way of closing asks the same question.
    connect(m_cancelButton, &QPushButton::clicked, this, &FxEditDialog::onDialogClose);
    connect(m_okButton, &QPushButton::clicked, this, &FxEditDialog::onClickedOk);
}

// Fills the list with the controller's object ids in the order objIdList returns them; a click
// inserts the clicked id in brackets.
void FxEditDialog::createObjList()
{
    m_objList = new QListWidget;
    setFontHinting(m_objList);
    m_objList->setFixedSize(scaledPx(253), scaledPx(205));
    m_objList->addItems(m_fx->objIdList());
    m_objList->setStyleSheet(
        "QListWidget{border: 1px solid #E5E5E5;font-size: " + px(scaledFontPx(14)) +
        "px;background-color: #F1F1F1;color: #404040;show-decoration-selected: "
        "1;}QListWidget::item{height: " +
        px(scaledPx(32)) + "px;padding-left: " + px(scaledPx(15)) +
        "px;padding-top: " + px(scaledPx(8)) + "px;padding-bottom: " + px(scaledPx(9)) +
        "px;background: #F1F1F1;}QListWidget::item:alternate{background: "
        "#F8F8F8;}QListWidget::item:hover{background: "
        "#F8F8F8;}QListWidget::item:selected{background: "
        "#F8F8F8;}QScrollBar::handle:vertical{border-image: "
        "url(:/common/Images/scroll_handle.svg);}");
    // The list's own sheet styles only the scroll handle image; this call sets the rest of the
    // vertical scroll bar.
    setVScrollBarStyle(m_objList->verticalScrollBar(), 12, QStringLiteral("#EEEEEE"),
                       QStringLiteral("#D9D9D9"), QStringLiteral("#E5E5E5"),
                       QStringLiteral("#D9D9D9"));
    connect(m_objList, &QListWidget::itemClicked, this, &FxEditDialog::onClickedObjList);
}

// The normal state shows normalPicture; hover and pressed both show hoverPicture, since both %1 in
// the second literal take that one argument. Paddings of 19 and 10 scaled pixels frame the image
// inside the 58 by 40 button.
QPushButton *FxEditDialog::createOperatorButton(const QString &normalPicture,
                                                const QString &hoverPicture)
{
    QPushButton *button = createPushButton(58, 40, QString());
    const QString vertical = px(scaledPx(10));
    const QString horizontal = px(scaledPx(19));
    button->setStyleSheet(
        QStringLiteral("QPushButton{color: #108EE9;border-radius: 3px;border: 1px solid "
                       "#8C8C8C;background-color: #F8F8F8;image: url(%1);padding-left: ")
            .arg(normalPicture) +
        horizontal + "px;padding-top: " + vertical + "px;padding-right: " + horizontal +
        "px;padding-bottom: " + vertical +
        QStringLiteral("px;}QPushButton:hover{color: #49A9EE;border: 1px solid "
                       "#49A9EE;image: url(%1);}QPushButton:pressed{color: #0E77CA;border: "
                       "1px solid #0E77CA;image: url(%1);}")
            .arg(hoverPicture));
    return button;
}

// Seven operators laid out two per row: row 0 plus and minus, row 1 product and division, row 2
// the parentheses, row 3 equal alone in column 0.
QGridLayout *FxEditDialog::createOperatorPad()
{
    struct Operator
    {
        const char *name;
        void (FxEditDialog::*slot)();
    };
    // Each slot is a pointer to member, so the loop connects every button without a slot per line.
    static const Operator operators[] = {
        {"plus", &FxEditDialog::onPlus},
        {"minus", &FxEditDialog::onMinus},
        {"product", &FxEditDialog::onProduct},
        {"division", &FxEditDialog::onDivision},
        {"leftParenthesis", &FxEditDialog::onLeftParenthesis},
        {"rightParenthesis", &FxEditDialog::onRightParenthesis},
        {"equal", &FxEditDialog::onEqaution},
    };
    auto *pad = new QGridLayout;
    pad->setHorizontalSpacing(scaledPx(20));
    pad->setVerticalSpacing(scaledPx(15));
    int index = 0;
    for (const Operator &op : operators) {
        // Image names come from the table name, e.g. ":/FxEdit/Images/plus_normal.svg" and
        // "plus_hover.svg".
        const QString base = QStringLiteral(":/FxEdit/Images/") + QLatin1String(op.name);
        QPushButton *button = createOperatorButton(base + "_normal.svg", base + "_hover.svg");
        // The object name is the same table name, e.g. "plus", so a button can be found by name.
        button->setObjectName(QLatin1String(op.name));
        connect(button, &QPushButton::clicked, this, op.slot);
        pad->addWidget(button, index / 2, index % 2);
        ++index;
    }
    return pad;
}

// Every digit button shares onClickedNum, which inserts whatever text its sender shows.
QPushButton *FxEditDialog::createDigitButton(const QString &text)
{
    QPushButton *button = createPushButton(58, 40, text);
    button->setStyleSheet("QPushButton{font-size: " + px(scaledFontPx(14)) +
                          "px;color: #8C8C8C;border-radius: 3px;border: 1px solid "
                          "#8C8C8C;background-color: #F8F8F8;}QPushButton:hover{color: "
                          "#49A9EE;border: 1px solid #49A9EE;}QPushButton:pressed{color: "
                          "#0E77CA;border: 1px solid #0E77CA;}");
    connect(button, &QPushButton::clicked, this, &FxEditDialog::onClickedNum);
    return button;
}

QGridLayout *FxEditDialog::createDigitPad()
{
    auto *pad = new QGridLayout;
    pad->setHorizontalSpacing(scaledPx(20));
    pad->setVerticalSpacing(scaledPx(15));
    // Eleven texts in three columns: rows 0 to 2 hold 1 to 9, row 3 holds "0" at column 0 and "."
    // at column 1.
    const QStringList texts = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "."};
    for (int i = 0; i < texts.size(); ++i)
        pad->addWidget(createDigitButton(texts.at(i)), i / 3, i % 3);
    return pad;
}

// ---- insertion ----

void FxEditDialog::onPlus()
{
    m_editArea->insertAtCursor(QStringLiteral("+"));
}

void FxEditDialog::onMinus()
{
    m_editArea->insertAtCursor(QStringLiteral("-"));
}

void FxEditDialog::onProduct()
{
    m_editArea->insertAtCursor(QString(productSign));
}

void FxEditDialog::onDivision()
{
    m_editArea->insertAtCursor(QString(divisionSign));
}

void FxEditDialog::onEqaution()
{
    m_editArea->insertAtCursor(QStringLiteral("="));
}

void FxEditDialog::onLeftParenthesis()
{
    m_editArea->insertAtCursor(QStringLiteral("("));
}

void FxEditDialog::onRightParenthesis()
{
    m_editArea->insertAtCursor(QStringLiteral(")"));
}

// sender() is only a button when a click signal invoked the slot; called any other way it inserts
// nothing.
void FxEditDialog::onClickedNum()
{
    if (auto *button = qobject_cast<QPushButton *>(sender()))
        m_editArea->insertAtCursor(button->text());
}

// A null item inserts nothing; an id "Sub1" inserts "[Sub1]".
void FxEditDialog::onClickedObjList(QListWidgetItem *item)
{
    if (item)
        m_editArea->insertAtCursor(QStringLiteral("[%1]").arg(item->text()));
}

// ---- checking, storing, closing ----

void FxEditDialog::showCheckError()
{
    // The controller counts non-empty lines; the user sees paragraphs.
    const int paragraph = m_editArea->paragraphOfFormula(m_fx->errorLine());
    m_checkLabel->setText(tr("Error at line %1: ").arg(paragraph) + m_fx->errorString());
    // The red style and its fixed 14px size replace the empty label's style only once an error
    // appears.
    m_checkLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 14px; color: #F04134;}"));
    m_editArea->markErrorLine(paragraph);
}

// Saves the edit area's text as it is now; the box shown on failure takes its detail from
// saveFailureDetail.
bool FxEditDialog::saveFormula()
{
    if (m_fx->save(m_editArea->toPlainText()))
        return true;
    showMessageBox(tr("Failed to save the formulas."), saveFailureDetail(), Warning, false,
                   StandardBoxSize);
    return false;
}

// The text must be handed to the controller before checkAll, or the check would run on the text
// loaded when the dialog opened; checking before saving keeps a failing text from being stored.
bool FxEditDialog::checkAndSave()
{
    m_fx->setFormulaText(m_editArea->toPlainText());
    if (!m_fx->checkAll()) {
        showCheckError();
        return false;
    }
    return saveFormula();
}

void FxEditDialog::onClickedOk()
{
    // Result 1 only after both check and save succeed; any failure leaves the dialog open with the
    // text unchanged.
    if (checkAndSave())
        done(1);
}

// An unmodified text closes at once with result 0 without asking.
void FxEditDialog::onDialogClose()
{
    if (!m_editArea->isModified()) {
        done(0);
        return;
    }
    // A save answer closes only if check and save both pass; any other answer than the two named
    // leaves the dialog open.
    switch (askSaveModification()) {
    case SaveAnswer:
        if (checkAndSave())
            done(1);
        break;
    case DontSaveAnswer:
        done(0);
        break;
    default:
        break; // stays open with the text as it is
    }
}

// Replaces QDialog's direct close with result 0 by the same question Cancel asks.
void FxEditDialog::reject()
{
    // Asked while the dialog is still shown, so that an answer that does
    // not close it leaves the text on screen.
    onDialogClose();
}
