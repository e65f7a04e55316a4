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
    m_timerId = startTimer(1000, Qt::CoarseTimer);
    setStyleSheet(QStringLiteral("PropertyBar{border: none; background-color: white;}"));
    setContentsMargins(0, 0, 0, 0);
    setFixedWidth(280);
    m_layout = new QVBoxLayout(this);
    m_idCmbx = new QComboBox;
    setFontHinting(m_idCmbx);
    m_idCmbx->setStyleSheet(
        QStringLiteral("QComboBox{background-color: white; border: 1px solid gray;}"));
    m_layout->addWidget(m_idCmbx);
    m_subWidget = new QWidget;
    m_subWidget->setObjectName(QStringLiteral("m_subWidget"));
    m_subWidget->setContentsMargins(0, 0, 0, 0);
    m_subLayout = new QVBoxLayout(m_subWidget);
    createSections();
    m_emptyWidget = new EmptyWidget;
    m_subLayout->addWidget(m_emptyWidget);
    m_subLayout->addStretch(1);
    hideAllSections();
    setUpScrollArea();
    for (SectionPrototype *section : qAsConst(m_sections))
        section->setControlManage(manage);
    connect(manage, &ControlManage::objListChanged, this, &PropertyBar::updateObjIdList);
    connect(manage, &ControlManage::selectedObjChanged, this, &PropertyBar::onSelectedObjChanged);
    connect(m_idCmbx, &QComboBox::currentTextChanged, this,
            &PropertyBar::onCurrentObjCmbxTextChanged);
}

PropertyBar::~PropertyBar() = default;

void PropertyBar::createSections()
{
    addSection(m_idSection = new IdSection(tr("Control ID")));
    addSection(m_positionSection = new PositionSection(tr("Position")));
    addSection(m_linePositionSection = new LinePositionSection(tr("Position")));
    addSection(m_comboxSection = new ComboxSection(tr("ComboBox")));
    addSection(m_checkBoxSection = new CheckBoxSection(tr("CheckBox")));
    addSection(m_editSection = new EditSection(tr("Edit")));
    addSection(m_financialEditSection = new FinancialEditSection(tr("Financial")));
    addSection(m_seperateEditSection = new SeperateEditSection(tr("Seperate")));
    addSection(m_labelSection = new LabelSection(tr("Label")));
    addSection(m_datetimeSection = new DatetimeSection(tr("DateTime")));
    addSection(m_pictureSection = new PictureSection(tr("Picture")));
    addSection(m_barcodeSection = new BarcodeSection(tr("Barcode")));
    addSection(m_dataBaseSection = new DataBaseSection(tr("Database")));
    addSection(m_outLineSection = new OutLineSection(tr("Line")));
    addSection(m_fontSection = new FontSection(tr("Font")));
    addSection(m_optionalSection = new OptionalSection(tr("Optional")));
    addSection(m_multiObjSection = new MultiObjSection(tr("Multi-Obj")));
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

void PropertyBar::addSection(SectionPrototype *section)
{
    m_subLayout->addWidget(section);
    m_sections << section;
}

int PropertyBar::selectedCount() const
{
    return m_controlManage->selectedItems().size();
}

void PropertyBar::onSelectedObjChanged()
{
    hideAllSections();
    // One selected item that the registry does not lead (no control object)
    // counts as none.
    ControlObjPrototype *leading = m_controlManage->leadingObj();
    const int count = selectedCount();
    if (count == 1 && leading &&
        m_controlManage->selectedItems().first() == static_cast<QGraphicsItem *>(leading)) {
        setCurrentObj(leading);
        showSectionsByType();
        return;
    }
    m_currentObj = nullptr;
    m_idCmbx->blockSignals(true);
    m_idCmbx->setCurrentIndex(-1);
    m_idCmbx->blockSignals(false);
    setObjOnSections();
    if (count >= 2)
        m_multiObjSection->show();
    else
        m_emptyWidget->show();
}

void PropertyBar::setCurrentObj(ControlObjPrototype *obj)
{
    m_currentObj = obj;
    m_idCmbx->blockSignals(true);
    m_idCmbx->setCurrentText(obj ? obj->controlObjID() : QString());
    m_idCmbx->blockSignals(false);
    setObjOnSections();
}

void PropertyBar::setObjOnSections()
{
    for (SectionPrototype *section : qAsConst(m_sections))
        section->setObj(m_currentObj);
}

void PropertyBar::hideAllSections()
{
    for (SectionPrototype *section : qAsConst(m_sections))
        section->hide();
    m_emptyWidget->hide();
}

QList<SectionPrototype *> PropertyBar::sectionsOfType(int objType) const
{
    switch (objType) {
    case OBJ_LINE:
        return {m_linePositionSection, m_outLineSection, m_optionalSection};
    case OBJ_RECT:
        return {m_positionSection, m_outLineSection, m_optionalSection};
    case OBJ_EDIT:
        return {m_positionSection, m_editSection, m_dataBaseSection, m_fontSection,
                m_optionalSection};
    case OBJ_FINANCIAL_EDIT:
        return {m_positionSection, m_financialEditSection, m_dataBaseSection, m_fontSection,
                m_optionalSection};
    case OBJ_SEPERATE_EDIT:
        return {m_positionSection, m_seperateEditSection, m_dataBaseSection, m_fontSection,
                m_optionalSection};
    case OBJ_CHECKBOX:
        return {m_positionSection, m_checkBoxSection, m_dataBaseSection, m_optionalSection};
    case OBJ_LABEL:
        return {m_positionSection, m_labelSection, m_dataBaseSection, m_fontSection,
                m_optionalSection};
    case OBJ_COMBX:
        return {m_positionSection, m_comboxSection, m_fontSection, m_optionalSection};
    case OBJ_DATETIME:
        return {m_positionSection, m_datetimeSection, m_dataBaseSection, m_fontSection,
                m_optionalSection};
    case OBJ_PICTURE:
        return {m_positionSection, m_pictureSection, m_dataBaseSection, m_optionalSection};
    case OBJ_BARCODE:
        return {m_positionSection, m_barcodeSection, m_dataBaseSection, m_optionalSection};
    default: // the table and unknown kinds: the ID only
        return {};
    }
}

void PropertyBar::showSectionsByType()
{
    m_idSection->show();
    if (m_currentObj) {
        for (SectionPrototype *section : sectionsOfType(m_currentObj->objType()))
            section->show();
    }
    m_scrollArea->verticalScrollBar()->setValue(0);
}

void PropertyBar::refreshTableLists()
{
    m_comboxSection->refreshTableList();
    m_dataBaseSection->refreshTableList();
}

void PropertyBar::updateObjIdList()
{
    m_idCmbx->blockSignals(true);
    m_idCmbx->clear();
    m_idCmbx->addItems(m_controlManage->objIdList());
    m_idCmbx->blockSignals(false);
    onSelectedObjChanged();
}

void PropertyBar::onCurrentObjCmbxTextChanged(const QString &text)
{
    if (!m_controlManage->containsObjId(text))
        return;
    ControlObjPrototype *obj = m_controlManage->objById(text);
    if (!obj)
        return;
    m_controlManage->clearSelection();
    obj->setSelected(true);
}

// The canvas's shortcuts act in the whole window: the arrows move the
// selection and Delete deletes it. While an editor of the bar has the focus,
// those keys belong to the editor (stepping a spin box, choosing an item),
// not to the canvas.
bool PropertyBar::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Delete:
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
    if (event->timerId() == m_timerId)
        repaint();
}

void PropertyBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
