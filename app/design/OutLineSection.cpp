/*
 * Edits width, colour and pen style of a line or rectangle object; other kinds leave the section
 * without an object. The boxes are filled from the object with signals blocked, and each edit
 * pushes one undo command holding the object's old value, read through strokeOf, and the box's new
 * one.
 */
#include "OutLineSection.h"

#include "ColorButton.h"
#include "ControlManage.h"
#include "ControlObjLine.h"
#include "ControlObjRect.h"
#include "LineColorCommand.h"
#include "LineStyleCommand.h"
#include "LineWidthCommand.h"

#include <QComboBox>
#include <QDoubleSpinBox>

namespace {

struct Stroke
{
    double width = 0;
    uint color = 0;
    Qt::PenStyle style = Qt::SolidLine;
};

// Lines and rectangles carry the same three properties in two classes.
Stroke strokeOf(ControlObjPrototype *obj)
{
    // Anything that is not a line is cast as a rectangle, so callers must pass only those two
    // kinds, as setObj ensures.
    if (obj->objType() == OBJ_LINE) {
        auto *line = static_cast<ControlObjLine *>(obj);
        return {line->lineWidthPhy(), line->lineColor(), line->lineStyle()};
    }
    auto *rect = static_cast<ControlObjRect *>(obj);
    return {rect->lineWidthPhy(), rect->lineColor(), rect->lineStyle()};
}

} // namespace

OutLineSection::OutLineSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addDoubleSpinBoxRow(tr("Width"), m_widthSpin);
    addColorButtonRow(tr("Color"), m_colorBtn);
    addComboBoxRow(tr("Style"), m_styleCmbx);
    // Widths run from 0.1 to 1000 mm in steps of 0.1, shown with two decimals.
    m_widthSpin->setRange(0.1, 1000);
    m_widthSpin->setSingleStep(0.1);
    m_widthSpin->setDecimals(2);
    // Item order follows Qt::PenStyle from SolidLine (1) on; for example Dot is index 2 and
    // Qt::DotLine is 3.
    m_styleCmbx->addItems(
        {tr("Solid"), tr("Dash"), tr("Dot"), tr("Dash-Dot"), tr("Dash-Dot-Dash")});
    connect(m_widthSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &OutLineSection::onLineWidthChanged);
    connect(m_colorBtn, &ColorButton::colorChanged, this, &OutLineSection::onLineColorChanged);
    connect(m_styleCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutLineSection::onLineStyleChanged);
}

void OutLineSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && (obj->objType() == OBJ_LINE || obj->objType() == OBJ_RECT);
    SectionPrototype::setObj(served ? obj : nullptr);
    if (served)
        syncOutlineParamFromObj();
}

void OutLineSection::blockEditorSignals(bool block)
{
    m_widthSpin->blockSignals(block);
    m_colorBtn->blockSignals(block);
    m_styleCmbx->blockSignals(block);
}

void OutLineSection::syncOutlineParamFromObj()
{
    if (!obj())
        return;
    const Stroke stroke = strokeOf(obj());
    blockEditorSignals(true);
    m_widthSpin->setValue(stroke.width);
    m_colorBtn->setRgb(stroke.color);
    // A style of Qt::NoPen (0) gives index -1, which leaves the combo box with no current item.
    m_styleCmbx->setCurrentIndex(int(stroke.style) - 1);
    blockEditorSignals(false);
}

void OutLineSection::onLineWidthChanged()
{
    if (!obj() || !controlManage())
        return;
    // pushEditStep gets the spin box as well as the command; the old width comes from the object,
    // not from the box.
    pushEditStep(m_widthSpin, new LineWidthCommand(obj(), strokeOf(obj()).width,
                                                   m_widthSpin->value(), controlManage()));
}

void OutLineSection::onLineColorChanged()
{
    if (!obj() || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new LineColorCommand(obj(), strokeOf(obj()).color, m_colorBtn->rgb()));
}

void OutLineSection::onLineStyleChanged()
{
    // The -1 check keeps a cleared combo box from being turned into Qt::NoPen by the + 1.
    if (!obj() || !controlManage() || m_styleCmbx->currentIndex() < 0)
        return;
    controlManage()->pushUndoCommand(new LineStyleCommand(
        obj(), strokeOf(obj()).style, Qt::PenStyle(m_styleCmbx->currentIndex() + 1)));
}
