/*
 * Builds a column of thirteen buttons from one table and forwards each click to one registry
 * operation on the current selection. Alignment buttons pass an AlignKind number to alignSelected;
 * the others call the registry's distribute, equal-size and lock methods directly. setObj discards
 * whatever object it is given, so the section holds none.
 */
#include "MultiObjSection.h"

#include "ControlManage.h"
#include "StyleHelpers.h"

#include <QPushButton>

namespace {

// The kinds of ControlManage::alignSelected.
enum AlignKind
{
    // These numbers are the values alignSelected receives; their order differs from the button
    // order below.
    AlignTop = 0,
    AlignBottom = 1,
    AlignLeft = 2,
    AlignRight = 3,
    CentreX = 4,
    CentreY = 5
};

} // namespace

MultiObjSection::MultiObjSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    using Slot = void (MultiObjSection::*)();
    // One entry per button: the label is marked for translation here and translated when its row
    // is added, the icon is a resource path and slot is the handler its click runs.
    const struct
    {
        const char *label;
        const char *icon;
        Slot slot;
    } rows[] = {
        {QT_TR_NOOP("Align Left"), ":/WorkSpace/Images/align_left.png",
         &MultiObjSection::onAlignLeft},
        {QT_TR_NOOP("Align Right"), ":/WorkSpace/Images/align_right.png",
         &MultiObjSection::onAlignRight},
        {QT_TR_NOOP("Align Top"), ":/WorkSpace/Images/align_top.png", &MultiObjSection::onAlignTop},
        {QT_TR_NOOP("Align Bottom"), ":/WorkSpace/Images/align_bottom.png",
         &MultiObjSection::onAlignBottom},
        {QT_TR_NOOP("Align HCenter"), ":/WorkSpace/Images/align_hcenter.png",
         &MultiObjSection::onAlignHCenter},
        {QT_TR_NOOP("Align VCenter"), ":/WorkSpace/Images/align_vcenter.png",
         &MultiObjSection::onAlignVCenter},
        {QT_TR_NOOP("H Distribute"), ":/WorkSpace/Images/h_distribution.png",
         &MultiObjSection::onHorizontalDistribute},
        {QT_TR_NOOP("V Distribute"), ":/WorkSpace/Images/v_distribution.png",
         &MultiObjSection::onVerticalDistribute},
        {QT_TR_NOOP("Equal Width"), ":/WorkSpace/Images/width_equal.png",
         &MultiObjSection::onWidthEqual},
        {QT_TR_NOOP("Equal Height"), ":/WorkSpace/Images/height_equal.png",
         &MultiObjSection::onHeightEqual},
        {QT_TR_NOOP("Equal W. & H."), ":/WorkSpace/Images/h_w_equal.png",
         &MultiObjSection::onWidthHeightEqual},
        {QT_TR_NOOP("Lock"), ":/common/Images/lock.svg", &MultiObjSection::onLock},
        {QT_TR_NOOP("Unlock"), ":/common/Images/unlock.svg", &MultiObjSection::onUnlock},
    };
    // The buttons are collected in table order, so in the second loop m_buttons[i] and rows[i]
    // describe the same button.
    for (const auto &row : rows) {
        QPushButton *button = nullptr;
        addPushButtonRow(tr(row.label), button);
        m_buttons << button;
    }
    for (int i = 0; i < m_buttons.size(); ++i) {
        // Every button gets a fixed width of 80, the icon of its table entry and that entry's
        // slot.
        m_buttons[i]->setFixedWidth(80);
        setWhiteIconButtonStyle(m_buttons[i], QString::fromLatin1(rows[i].icon));
        connect(m_buttons[i], &QPushButton::clicked, this, rows[i].slot);
    }
}

void MultiObjSection::setObj(ControlObjPrototype *obj)
{
    Q_UNUSED(obj)
    SectionPrototype::setObj(nullptr);
}

void MultiObjSection::onAlignLeft()
{
    controlManage()->alignSelected(AlignLeft);
}

void MultiObjSection::onAlignRight()
{
    controlManage()->alignSelected(AlignRight);
}

void MultiObjSection::onAlignTop()
{
    controlManage()->alignSelected(AlignTop);
}

void MultiObjSection::onAlignBottom()
{
    controlManage()->alignSelected(AlignBottom);
}

// The button names say on which line the centres end up: "HCenter" puts
// them on one horizontal line, which lines up their y.
void MultiObjSection::onAlignHCenter()
{
    controlManage()->alignSelected(CentreY);
}

void MultiObjSection::onAlignVCenter()
{
    controlManage()->alignSelected(CentreX);
}

void MultiObjSection::onHorizontalDistribute()
{
    controlManage()->distributeHorizontally();
}

void MultiObjSection::onVerticalDistribute()
{
    controlManage()->distributeVertically();
}

void MultiObjSection::onWidthEqual()
{
    controlManage()->makeWidthEqual();
}

void MultiObjSection::onHeightEqual()
{
    controlManage()->makeHeightEqual();
}

void MultiObjSection::onWidthHeightEqual()
{
    // Width and height are two separate registry calls, width first.
    controlManage()->makeWidthEqual();
    controlManage()->makeHeightEqual();
}

void MultiObjSection::onLock()
{
    controlManage()->onLockRequested();
}

void MultiObjSection::onUnlock()
{
    controlManage()->onUnlockRequested();
}
