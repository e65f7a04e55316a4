/*
 * Keeps the right-hand property column in step with the registry's selection and its list of
 * object IDs. Each rebuild hides everything and hands the current object (or none) to the built
 * sections. It then shows one of three things: the ID section plus the slots listed for the
 * object's kind, the several-objects section, or the placeholder. Sections live in a slot array
 * and are built only when first shown or asked for, then inserted at their slot's place in the
 * scrolled layout. Choosing an ID in the box selects that object on the canvas, and key overrides
 * keep arrows and Delete with the bar's editors.
 */
#include "PropertyBar.h"

#include "BarcodeSection.h"
#include "CheckBoxSection.h"
#include "ComboxSection.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "DataBaseSection.h"
#include "DatetimeSection.h"
#include "EditSection.h"
#include "EmptyWidget.h"
#include "FinancialEditSection.h"
#include "FontSection.h"
#include "IdSection.h"
#include "LabelSection.h"
#include "LinePositionSection.h"
#include "MultiObjSection.h"
#include "OptionalSection.h"
#include "OutLineSection.h"
#include "PictureSection.h"
#include "PositionSection.h"
#include "SectionPrototype.h"
#include "SeperateEditSection.h"
#include "StyleHelpers.h"

#include <QComboBox>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimerEvent>
#include <QVBoxLayout>

PropertyBar::PropertyBar(ControlManage *manage, QWidget *parent)
    : QWidget(parent), m_controlManage(manage)
{
    // A coarse one-second timer; timerEvent repaints the bar on each tick of it.
    m_timerId = startTimer(1000, Qt::CoarseTimer);
    setStyleSheet(QStringLiteral("PropertyBar{border: none; background-color: white;}"));
    setContentsMargins(0, 0, 0, 0);
    setFixedWidth(280);
    m_layout = new QVBoxLayout(this);
    m_idCmbx = new QComboBox;
    setFontHinting(m_idCmbx);
    m_idCmbx->setStyleSheet(SectionPrototype::comboBoxSheet());
    m_layout->addWidget(m_idCmbx);
    m_subWidget = new QWidget;
    m_subWidget->setObjectName(QStringLiteral("m_subWidget"));
    m_subWidget->setContentsMargins(0, 0, 0, 0);
    m_subLayout = new QVBoxLayout(m_subWidget);
    m_emptyWidget = new EmptyWidget;
    m_subLayout->addWidget(m_emptyWidget);
    // The stretch stays last, keeping sections at the top; section() inserts before it by counting
    // built slots.
    m_subLayout->addStretch(1);
    // No section is built yet, so this only hides the placeholder.
    hideAllSections();
    setUpScrollArea();
    connect(manage, &ControlManage::objListChanged, this, &PropertyBar::updateObjIdList);
    connect(manage, &ControlManage::selectedObjChanged, this, &PropertyBar::onSelectedObjChanged);
    connect(m_idCmbx, &QComboBox::currentTextChanged, this,
            &PropertyBar::onCurrentObjCmbxTextChanged);
}

PropertyBar::~PropertyBar() = default;

// Only builds: section() hides, wires and places the result. MultiObjSlot and any out-of-range
// value both give the several-objects section.
SectionPrototype *PropertyBar::newSection(Slot slot) const
{
    switch (slot) {
    case IdSlot:
        return new IdSection(tr("Control ID"));
    case PositionSlot:
        return new PositionSection(tr("Position"));
    case LinePositionSlot:
        return new LinePositionSection(tr("Position"));
    case ComboxSlot:
        return new ComboxSection(tr("ComboBox"));
    case CheckBoxSlot:
        return new CheckBoxSection(tr("CheckBox"));
    case EditSlot:
        return new EditSection(tr("Edit"));
    case FinancialEditSlot:
        return new FinancialEditSection(tr("Financial"));
    case SeperateEditSlot:
        return new SeperateEditSection(tr("Separate"));
    case LabelSlot:
        return new LabelSection(tr("Label"));
    case DatetimeSlot:
        return new DatetimeSection(tr("DateTime"));
    case PictureSlot:
        return new PictureSection(tr("Picture"));
    case BarcodeSlot:
        return new BarcodeSection(tr("Barcode"));
    case DataBaseSlot:
        return new DataBaseSection(tr("Database"));
    case OutLineSlot:
        return new OutLineSection(tr("Line"));
    case FontSlot:
        return new FontSection(tr("Font"));
    case OptionalSlot:
        return new OptionalSection(tr("Optional"));
    case MultiObjSlot:
    default:
        return new MultiObjSection(tr("Multi-Obj"));
    }
}

// Built hidden, in its place among the built ones, holding what every
// section was last handed.
SectionPrototype *PropertyBar::section(Slot slot)
{
    if (m_slots[slot])
        return m_slots[slot];
    SectionPrototype *built = newSection(slot);
    built->hide();
    built->setControlManage(m_controlManage);
    // The index is the number of built sections of earlier slots: with Id and Font built, building
    // Position (slot 1) counts only Id and lands at index 1, between them, leaving the stretch
    // last.
    int index = 0;
    for (int earlier = 0; earlier < slot; ++earlier)
        index += m_slots[earlier] ? 1 : 0;
    m_subLayout->insertWidget(index, built);
    m_slots[slot] = built;
    // The new section takes the bar's current object, matching those built before it.
    built->setObj(m_currentObj);
    return built;
}

// Slot order, skipping unbuilt slots; nothing is built here.
QList<SectionPrototype *> PropertyBar::builtSections() const
{
    QList<SectionPrototype *> built;
    for (SectionPrototype *section : m_slots) {
        if (section)
            built << section;
    }
    return built;
}

QList<SectionPrototype *> PropertyBar::sections()
{
    QList<SectionPrototype *> all;
    // Builds every missing section, so calling this gives up the lazy building.
    for (int slot = 0; slot < SlotCount; ++slot)
        all << section(Slot(slot));
    return all;
}

IdSection *PropertyBar::idSection()
{
    // Every accessor builds its section on first call; sectionOf casts statically, so each slot
    // must map in newSection to the matching kind.
    return sectionOf<IdSection>(IdSlot);
}

PositionSection *PropertyBar::positionSection()
{
    return sectionOf<PositionSection>(PositionSlot);
}

LinePositionSection *PropertyBar::linePositionSection()
{
    return sectionOf<LinePositionSection>(LinePositionSlot);
}

OutLineSection *PropertyBar::outLineSection()
{
    return sectionOf<OutLineSection>(OutLineSlot);
}

FontSection *PropertyBar::fontSection()
{
    return sectionOf<FontSection>(FontSlot);
}

OptionalSection *PropertyBar::optionalSection()
{
    return sectionOf<OptionalSection>(OptionalSlot);
}

MultiObjSection *PropertyBar::multiObjSection()
{
    return sectionOf<MultiObjSection>(MultiObjSlot);
}

ComboxSection *PropertyBar::comboxSection()
{
    return sectionOf<ComboxSection>(ComboxSlot);
}

CheckBoxSection *PropertyBar::checkBoxSection()
{
    return sectionOf<CheckBoxSection>(CheckBoxSlot);
}

EditSection *PropertyBar::editSection()
{
    return sectionOf<EditSection>(EditSlot);
}

FinancialEditSection *PropertyBar::financialEditSection()
{
    return sectionOf<FinancialEditSection>(FinancialEditSlot);
}

SeperateEditSection *PropertyBar::seperateEditSection()
{
    return sectionOf<SeperateEditSection>(SeperateEditSlot);
}

LabelSection *PropertyBar::labelSection()
{
    return sectionOf<LabelSection>(LabelSlot);
}

DatetimeSection *PropertyBar::datetimeSection()
{
    return sectionOf<DatetimeSection>(DatetimeSlot);
}

PictureSection *PropertyBar::pictureSection()
{
    return sectionOf<PictureSection>(PictureSlot);
}

BarcodeSection *PropertyBar::barcodeSection()
{
    return sectionOf<BarcodeSection>(BarcodeSlot);
}

DataBaseSection *PropertyBar::dataBaseSection()
{
    return sectionOf<DataBaseSection>(DataBaseSlot);
}

void PropertyBar::setUpScrollArea()
{
    m_scrollArea = new QScrollArea;
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidget(m_subWidget);
    m_layout->addWidget(m_scrollArea);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{border: none;}"));
    // The rules are joined with spaces into one sheet; where the two QScrollBar:vertical rules
    // clash, the later one, with 2px top padding, takes effect.
    const QString gap(4, QLatin1Char(' '));
    m_scrollArea->verticalScrollBar()->setStyleSheet(QStringList{
        "QScrollBar:vertical {background-color: #EEEEEE; border: none; width: 12px; "
        "padding-top: 8px;}",
        "QScrollBar::handle:vertical {background-color: #D9D9D9;}",
        "QScrollBar::add-line:vertical {border: none; background: none; height: 0px;}",
        "QScrollBar::sub-line:vertical {border: none; background: none; height: 0px;}",
        "QScrollBar:vertical {background-color: #EEEEEE; border: none; width: 12px; "
        "padding-top: 2px; padding-bottom 2px;}",
        "QScrollBar::up-arrow:vertical {border: 1px solid grey; width: 3px;  height: 3px; "
        "background: white;}",
        "QScrollBar::down-arrow:vertical {border: 1px solid grey; width: 3px;  height: 3px; "
        "background: white;}"}
                                                         .join(gap));
    m_subWidget->setStyleSheet(
        QStringLiteral("QWidget#m_subWidget{background-color: white; border: none;}"));
}

int PropertyBar::selectedCount() const
{
    // Counts every selected graphics item, whether a control object or not.
    return m_controlManage->selectedItems().size();
}

void PropertyBar::onSelectedObjChanged()
{
    hideAllSections();
    // One selected item that the registry does not lead (no control object)
    // counts as none.
    ControlObjPrototype *leading = m_controlManage->leadingObj();
    const int count = selectedCount();
    // One selected item gets its own sections only when it is the leading object itself.
    if (count == 1 && leading &&
        m_controlManage->selectedItems().first() == static_cast<QGraphicsItem *>(leading)) {
        setCurrentObj(leading);
        showSectionsByType();
        return;
    }
    // The ID box is cleared with signals blocked, so onCurrentObjCmbxTextChanged does not reselect
    // anything.
    m_currentObj = nullptr;
    m_idCmbx->blockSignals(true);
    m_idCmbx->setCurrentIndex(-1);
    m_idCmbx->blockSignals(false);
    // Sections still get null here, so none keeps editing the previous object.
    setObjOnSections();
    // Two or more items show the several-objects section, built on first need; otherwise the
    // placeholder shows.
    if (count >= 2)
        multiObjSection()->show();
    else
        m_emptyWidget->show();
}

void PropertyBar::setCurrentObj(ControlObjPrototype *obj)
{
    m_currentObj = obj;
    // Blocked so showing the ID does not run onCurrentObjCmbxTextChanged and reset the selection;
    // a null object shows empty text.
    m_idCmbx->blockSignals(true);
    m_idCmbx->setCurrentText(obj ? obj->controlObjID() : QString());
    m_idCmbx->blockSignals(false);
    // Only built sections receive the object; the others read m_currentObj when section() builds
    // them.
    setObjOnSections();
}

void PropertyBar::setObjOnSections()
{
    for (SectionPrototype *section : builtSections())
        section->setObj(m_currentObj);
}

void PropertyBar::hideAllSections()
{
    // The ID section is hidden too; only showSectionsByType shows it again.
    for (SectionPrototype *section : builtSections())
        section->hide();
    m_emptyWidget->hide();
}

// Lists the slots shown below the ID for a kind, in no required order since each section keeps its
// slot's place: a picture gets Position, Picture, Database and Optional.
QList<PropertyBar::Slot> PropertyBar::slotsOfType(int objType) const
{
    switch (objType) {
    case OBJ_LINE:
        return {LinePositionSlot, OutLineSlot, OptionalSlot};
    case OBJ_RECT:
        return {PositionSlot, OutLineSlot, OptionalSlot};
    case OBJ_EDIT:
        return {PositionSlot, EditSlot, DataBaseSlot, FontSlot, OptionalSlot};
    case OBJ_FINANCIAL_EDIT:
        return {PositionSlot, FinancialEditSlot, DataBaseSlot, FontSlot, OptionalSlot};
    case OBJ_SEPERATE_EDIT:
        return {PositionSlot, SeperateEditSlot, DataBaseSlot, FontSlot, OptionalSlot};
    case OBJ_CHECKBOX:
        return {PositionSlot, CheckBoxSlot, DataBaseSlot, OptionalSlot};
    case OBJ_LABEL:
        return {PositionSlot, LabelSlot, DataBaseSlot, FontSlot, OptionalSlot};
    case OBJ_COMBX:
        return {PositionSlot, ComboxSlot, FontSlot, OptionalSlot};
    case OBJ_DATETIME:
        return {PositionSlot, DatetimeSlot, DataBaseSlot, FontSlot, OptionalSlot};
    case OBJ_PICTURE:
        return {PositionSlot, PictureSlot, DataBaseSlot, OptionalSlot};
    case OBJ_BARCODE:
        return {PositionSlot, BarcodeSlot, DataBaseSlot, OptionalSlot};
    default: // the table and unknown kinds: the ID only
        return {};
    }
}

void PropertyBar::showSectionsByType()
{
    // The ID section shows even if the current object has since been deleted and the pointer reads
    // null.
    idSection()->show();
    if (m_currentObj) {
        for (Slot slot : slotsOfType(m_currentObj->objType()))
            section(slot)->show();
    }
    // Back to the top, so a new selection starts at its first section.
    m_scrollArea->verticalScrollBar()->setValue(0);
}

// A section built later reads the lists when it is built.
void PropertyBar::refreshTableLists()
{
    // Tests m_slots directly: the accessors would build a section just to refresh it.
    if (m_slots[ComboxSlot])
        comboxSection()->refreshTableList();
    if (m_slots[DataBaseSlot])
        dataBaseSection()->refreshTableList();
}

void PropertyBar::updateObjIdList()
{
    m_idCmbx->blockSignals(true);
    // Clearing drops the current text; the list is refilled with signals blocked, then
    // onSelectedObjChanged sets the text and sections from the selection again.
    m_idCmbx->clear();
    m_idCmbx->addItems(m_controlManage->objIdList());
    m_idCmbx->blockSignals(false);
    onSelectedObjChanged();
}

void PropertyBar::onCurrentObjCmbxTextChanged(const QString &text)
{
    // Texts the registry does not know are ignored, as is an ID whose object lookup fails.
    if (!m_controlManage->containsObjId(text))
        return;
    ControlObjPrototype *obj = m_controlManage->objById(text);
    if (!obj)
        return;
    // Clearing first leaves the chosen object as the only selection; this method shows no sections
    // itself.
    m_controlManage->clearSelection();
    obj->setSelected(true);
}

// The canvas's shortcuts act in the whole window: the arrows move the
// selection and Delete deletes it. While an editor of the bar has the focus,
// those keys belong to the editor (stepping a spin box, choosing an item),
// not to the canvas.
bool PropertyBar::event(QEvent *event)
{
    // The override reaches the bar when a focused editor inside it left the event unaccepted;
    // accepting it claims the key for the editor instead of the shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped, so the keypad's arrows and Delete count as plain keys.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Delete:
            // With any other modifier, such as Shift+Delete, the shortcut still fires.
            if (modifiers == Qt::NoModifier) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void PropertyBar::timerEvent(QTimerEvent *event)
{
    QWidget::timerEvent(event);
    // Only the bar's own timer repaints; repaint() paints at once rather than queuing.
    if (event->timerId() == m_timerId)
        repaint();
}

// Drawing PE_Widget lets the style sheet's border and white background show on this plain QWidget
// subclass.
void PropertyBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
