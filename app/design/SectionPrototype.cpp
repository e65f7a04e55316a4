#include "SectionPrototype.h"

#include "ColorButton.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "StyleHelpers.h"
#include "UndoCommandPrototype.h"
#include "WidgetFactories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// Edits are numbered across all sections, so that no two boxes share one.
int nextEdit()
{
    static int last = 0;
    return ++last;
}

} // namespace

SectionPrototype::SectionPrototype(const QString &title, QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_expandBtn = createPushButton(25, 25, QStringLiteral("-"));
    m_titleLabel = new QLabel(title);
    setFontHinting(m_titleLabel);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{border: none; background-color: #EEEEEE;}"));
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(1);
    titleLine->addWidget(m_expandBtn);
    titleLine->addWidget(m_titleLabel);
    m_layout->addLayout(titleLine);
    m_body = new QWidget;
    m_formLayout = new QFormLayout(m_body);
    // A field whose text needs more than the field column (a long list item
    // in a translation, a small screen) goes under its label, whole. The form
    // leaves the spacing between label and field out when it decides, and
    // squeezed such a field by up to that spacing: the labels carry it as
    // their right margin instead.
    m_formLayout->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_labelGap = qMax(0, m_formLayout->horizontalSpacing());
    m_formLayout->setHorizontalSpacing(0);
    m_layout->addWidget(m_body);
    m_layout->addStretch(0);
    setContentsMargins(0, 0, 0, 0);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(Qt::gray);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(8);
    setGraphicsEffect(shadow);
    setStyleSheet(
        QStringLiteral("SectionPrototype{border: 1px solid black; background-color: white;}"));
    connect(m_expandBtn, &QPushButton::clicked, this, &SectionPrototype::onExpandToggled);
}

void SectionPrototype::setObj(ControlObjPrototype *obj)
{
    m_obj = obj;
}

void SectionPrototype::setObjFollowingBounds(ControlObjPrototype *obj, bool served,
                                             const std::function<void()> &sync)
{
    disconnect(m_boundsConnection);
    SectionPrototype::setObj(served ? obj : nullptr);
    if (!served)
        return;
    sync();
    m_boundsConnection = connect(obj, &ControlObjPrototype::boundingRectChanged, this, sync);
}

void SectionPrototype::blockEditorSignals(bool block)
{
    Q_UNUSED(block)
}

QString SectionPrototype::title() const
{
    return m_titleLabel->text();
}

QString SectionPrototype::comboBoxSheet()
{
    return QStringLiteral(
        "QComboBox{background-color: white; border: 1px solid gray; padding: 0px 0px 0px 4px;}");
}

QLabel *SectionPrototype::rowLabel(int row) const
{
    QLayoutItem *item = m_formLayout->itemAt(row, QFormLayout::LabelRole);
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

void SectionPrototype::setRowVisible(int row, bool visible)
{
    for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole}) {
        if (QLayoutItem *item = m_formLayout->itemAt(row, role)) {
            if (item->widget())
                item->widget()->setVisible(visible);
        }
    }
}

void SectionPrototype::onExpandToggled()
{
    const bool wasExpanded = m_isExpanded;
    m_isExpanded = !wasExpanded;
    m_body->setHidden(wasExpanded);
    m_expandBtn->setText(m_isExpanded ? QStringLiteral("-") : QStringLiteral("+"));
}

void SectionPrototype::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    emit focusOut();
}

void SectionPrototype::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void SectionPrototype::appendRow(const QString &text, QWidget *editor)
{
    // The designed width is the least a text field gets: it takes the field
    // column's room, so ids, font names and list items show whole there.
    // Lengths ("130.00 mm") need more than the designed width too. A field
    // is at least as high as its font with the frame's room above and below.
    const bool textField = qobject_cast<QLineEdit *>(editor) || qobject_cast<QComboBox *>(editor) ||
                           qobject_cast<QAbstractSpinBox *>(editor) ||
                           editor->metaObject() == &QPushButton::staticMetaObject;
    if (textField) {
        editor->setMaximumWidth(QWIDGETSIZE_MAX);
        editor->setSizePolicy(QSizePolicy::Expanding, editor->sizePolicy().verticalPolicy());
        growFixedHeightToText(editor, QStringLiteral("Ag"), 8);
    }
    // A list's closed box needs the width of its longest item: its size
    // hint is its least width. (Its minimum size hint would not do: the box
    // keeps the one it had before its items came.)
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setMinimumWidth(0);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setSizePolicy(QSizePolicy::MinimumExpanding, combo->sizePolicy().verticalPolicy());
    }
    m_formLayout->addRow(rowLabelFor(text), editor);
}

QLabel *SectionPrototype::rowLabelFor(const QString &text) const
{
    auto *label = new QLabel(text);
    setFontHinting(label);
    label->setContentsMargins(0, 0, m_labelGap, 0);
    label->setMinimumHeight(textRoomFor(label, text).height() + 2);
    return label;
}

void SectionPrototype::trackEdits(QAbstractSpinBox *box)
{
    box->setKeyboardTracking(false);
    box->installEventFilter(this);
    m_edits.insert(box, nextEdit());
    connect(box, &QAbstractSpinBox::editingFinished, this,
            [this, box] { m_edits.insert(box, nextEdit()); });
}

// After Return a number box keeps the focus with nothing of its own text to
// undo: Undo and Redo then reach the design, as they do elsewhere on the
// page. While its text has steps of its own, the box takes them.
bool SectionPrototype::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QAbstractSpinBox *>(watched);
    if (event->type() == QEvent::ShortcutOverride && box && m_edits.contains(box)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QLineEdit *text = box->findChild<QLineEdit *>();
        const bool undo = key->matches(QKeySequence::Undo) && !text->isUndoAvailable();
        const bool redo = key->matches(QKeySequence::Redo) && !text->isRedoAvailable();
        if (undo || redo) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SectionPrototype::pushEditStep(QAbstractSpinBox *box, UndoCommandPrototype *command)
{
    command->joinEdit(editOf(box));
    controlManage()->pushUndoCommand(command);
}

void SectionPrototype::addWidgetRow(const QString &text, QWidget *editor)
{
    appendRow(text, editor);
}

void SectionPrototype::addLineEditRow(const QString &text, QLineEdit *&edit)
{
    edit = createLineEdit(95, 24, 0, QString(), nullptr);
    appendRow(text, edit);
}

void SectionPrototype::addSpinBoxRow(const QString &text, QSpinBox *&spinBox)
{
    spinBox = new QSpinBox;
    trackEdits(spinBox);
    appendRow(text, spinBox);
}

void SectionPrototype::addDoubleSpinBoxRow(const QString &text, QDoubleSpinBox *&spinBox)
{
    spinBox = createDoubleSpinBox(95, 24, 0.0, 1000.0);
    trackEdits(spinBox);
    appendRow(text, spinBox);
}

void SectionPrototype::addComboBoxRow(const QString &text, QComboBox *&comboBox)
{
    comboBox = createComboBox(95, 24, false, nullptr);
    comboBox->setStyleSheet(comboBoxSheet());
    appendRow(text, comboBox);
}

void SectionPrototype::addCheckBoxRow(const QString &text, QCheckBox *&checkBox)
{
    checkBox = new QCheckBox;
    setFontHinting(checkBox);
    appendRow(text, checkBox);
}

void SectionPrototype::addColorButtonRow(const QString &text, ColorButton *&button)
{
    button = new ColorButton;
    button->setFixedSize(95, 24);
    appendRow(text, button);
}

void SectionPrototype::addPushButtonRow(const QString &text, QPushButton *&button)
{
    button = createPushButton(95, 24, QString());
    appendRow(text, button);
}

void SectionPrototype::addLayoutRow(const QString &text, QLayout *layout)
{
    m_formLayout->addRow(rowLabelFor(text), layout);
}
