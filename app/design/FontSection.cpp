/*
 * Shows and edits the font, colour, fill rule and alignment of any object that qobject_casts to
 * ControlObjText. The alignment combos list translated texts, and alignmentFromText and
 * textFromAlignment map between those texts and Qt flags. The fill rule and alignment rows are
 * hidden for amount boxes, separate edits and date-times, on each sync and each show. The font
 * button opens a dialog on the installed family and stores the family that familyToStore picks.
 * Each change is pushed as an undo command.
 */
#include "FontSection.h"

#include "ColorButton.h"
#include "ControlManage.h"
#include "ControlObjText.h"
#include "FontColorCommand.h"
#include "FontCommand.h"
#include "FontSubstitutions.h"
#include "HorAlignCommand.h"
#include "PromptLayer.h"
#include "TextFillingCommand.h"
#include "VerAlignCommand.h"
#include "WidgetFactories.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Stored families ("宋体", "Arial", ...) are drawn by a substitute on this
// system, and the font dialog offers the substitute. Choosing what the
// stored family already resolves to keeps the stored name.
QString familyToStore(const QString &chosen, const QString &stored)
{
    // If the names match ignoring case, or no family is stored, the chosen family is kept.
    if (chosen.compare(stored, Qt::CaseInsensitive) == 0 || stored.isEmpty())
        return chosen;
    // For example, if the stored "宋体" is drawn here by an installed family X, choosing X keeps
    // "宋体"; choosing any other family stores that family.
    const bool resolvesToChosen =
        installedFamilyFor(stored).compare(chosen, Qt::CaseInsensitive) == 0 ||
        QFont::substitutes(stored).contains(chosen, Qt::CaseInsensitive);
    return resolvesToChosen ? stored : chosen;
}

void selectText(QComboBox *combo, const QString &text)
{
    // An empty text, which is what an unmapped alignment gives, or a text not in the list leaves
    // the combo as it is.
    const int index = combo->findText(text);
    if (!text.isEmpty() && index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

FontSection::FontSection(const QString &title, QWidget *parent) : SectionPrototype(title, parent)
{
    // The texts are kept in members, so the combo entries and both mapping functions use the same
    // translated strings.
    m_left = tr("Left");
    m_right = tr("Right");
    m_hCenter = tr("HCenter");
    m_top = tr("Top");
    m_bottom = tr("Bottom");
    m_vCenter = tr("VCenter");
    // The order of the add calls fixes the row indices: Font 0, Color 1, Fill Rule 2, Vertical 3,
    // Horizontal 4. applyRowVisibility relies on rows 2 to 4.
    addPushButtonRow(tr("Font"), m_fontBtn);
    addColorButtonRow(tr("Color"), m_colorBtn);
    addComboBoxRow(tr("Fill Rule"), m_fillRuleCmbx);
    addComboBoxRow(tr("Vertical"), m_verAlignCmbx);
    addComboBoxRow(tr("Horizontal"), m_horAlignCmbx);
    // The combo index is cast to Text_Filling_Rule, so this order must match that enum.
    m_fillRuleCmbx->addItems(
        {tr("Word wrap"), tr("Shrink"), tr("Word wrap and shrink"), tr("None")});
    fixListWidthToItems(m_fillRuleCmbx);
    m_verAlignCmbx->addItems({m_top, m_vCenter, m_bottom});
    m_horAlignCmbx->addItems({m_left, m_hCenter, m_right});
    connect(m_fontBtn, &QPushButton::clicked, this, &FontSection::onClickedFontSetup);
    connect(m_colorBtn, &ColorButton::colorChanged, this, &FontSection::onClickedColorButton);
    connect(m_fillRuleCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FontSection::onFillRuleChanged);
    connect(m_horAlignCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FontSection::onHorAlignCmbxChanged);
    connect(m_verAlignCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FontSection::onVerAlignCmbxChanged);
}

ControlObjText *FontSection::textObj() const
{
    return qobject_cast<ControlObjText *>(obj());
}

void FontSection::setObj(ControlObjPrototype *obj)
{
    auto *text = qobject_cast<ControlObjText *>(obj);
    SectionPrototype::setObj(text);
    if (text)
        syncFontParamFromObj();
}

void FontSection::blockEditorSignals(bool block)
{
    // The font button is not blocked; it emits only when clicked.
    m_colorBtn->blockSignals(block);
    m_fillRuleCmbx->blockSignals(block);
    m_horAlignCmbx->blockSignals(block);
    m_verAlignCmbx->blockSignals(block);
}

Qt::Alignment FontSection::alignmentFromText(const QString &text) const
{
    // Text that matches none of these gives Qt::AlignCenter.
    const QList<QPair<QString, Qt::Alignment>> table{
        {m_left, Qt::AlignLeft},     {m_right, Qt::AlignRight},     {m_top, Qt::AlignTop},
        {m_bottom, Qt::AlignBottom}, {m_vCenter, Qt::AlignVCenter}, {m_hCenter, Qt::AlignHCenter}};
    for (const auto &entry : table) {
        if (entry.first == text)
            return entry.second;
    }
    return Qt::AlignCenter;
}

QString FontSection::textFromAlignment(Qt::Alignment align) const
{
    // Only a single exact flag matches. A combined value such as AlignLeft | AlignTop gives an
    // empty string, so selectText leaves the combo unchanged.
    switch (int(align)) {
    case Qt::AlignLeft:
        return m_left;
    case Qt::AlignRight:
        return m_right;
    case Qt::AlignHCenter:
        return m_hCenter;
    case Qt::AlignTop:
        return m_top;
    case Qt::AlignBottom:
        return m_bottom;
    case Qt::AlignVCenter:
        return m_vCenter;
    default:
        return QString();
    }
}

bool FontSection::isFontOnlyKind() const
{
    if (!obj())
        return false;
    const int type = obj()->objType();
    return type == OBJ_FINANCIAL_EDIT || type == OBJ_SEPERATE_EDIT || type == OBJ_DATETIME;
}

void FontSection::setFontButtonText(const QString &family, double pointSize)
{
    // With 'g' and 6 significant digits, 10.5 shows as "10.5" and 12.0 as "12", giving "Arial ; 12
    // pt". trimmed only strips the ends, so an empty family gives "; 12 pt".
    const QString text =
        QStringLiteral("%1 ; %2 pt").arg(family, QString::number(pointSize, 'g', 6)).trimmed();
    m_fontBtn->setText(text);
    m_fontBtn->setToolTip(text);
}

void FontSection::syncFontParamFromObj()
{
    ControlObjText *text = textObj();
    if (!text)
        return;
    blockEditorSignals(true);
    setFontButtonText(text->fontFamily(), text->fontPtSz());
    m_colorBtn->setRgb(text->fontColor());
    m_fillRuleCmbx->setCurrentIndex(int(text->textFillingRule()));
    selectText(m_horAlignCmbx, textFromAlignment(text->horAlign()));
    selectText(m_verAlignCmbx, textFromAlignment(text->verAlign()));
    blockEditorSignals(false);
    // Runs after unblocking, because which rows show depends on the object's kind.
    applyRowVisibility();
}

void FontSection::onClickedFontSetup()
{
    ControlObjText *text = textObj();
    if (!text || !controlManage())
        return;
    QFont oldFont = text->font();
    // The object's own point size replaces the font's size; the old font and size are what undo
    // restores.
    oldFont.setPointSizeF(text->fontPtSz());
    const double oldSize = text->fontPtSz();
    // The dialog lists installed families only: on the stored one it would
    // open on whatever family comes first.
    QFont initial = oldFont;
    initial.setFamily(installedFamilyFor(oldFont.family()));
    // The hinting preference is set only on the font the dialog opens with.
    initial.setHintingPreference(QFont::PreferVerticalHinting);
    QFont chosen;
    // If the dialog is cancelled, nothing is pushed and the button keeps its text.
    if (!PromptLayer::getFont(&chosen, initial, nullptr, QString()))
        return;
    chosen.setFamily(familyToStore(chosen.family(), text->fontFamily()));
    const double newSize = chosen.pointSizeF();
    // The button shows the family that will actually be stored, which may be the stored name
    // rather than the one picked in the dialog.
    setFontButtonText(chosen.family(), newSize);
    controlManage()->pushUndoCommand(
        new FontCommand(text, controlManage(), oldFont, oldSize, chosen, newSize));
}

void FontSection::onClickedColorButton()
{
    ControlObjText *text = textObj();
    if (!text || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new FontColorCommand(text, text->fontColor(), m_colorBtn->rgb()));
}

void FontSection::onFillRuleChanged()
{
    ControlObjText *text = textObj();
    if (!text || !controlManage() || m_fillRuleCmbx->currentIndex() < 0)
        return;
    // An index of -1 pushes nothing. Otherwise the index is the new filling rule.
    controlManage()->pushUndoCommand(new TextFillingCommand(
        text, text->textFillingRule(), Text_Filling_Rule(m_fillRuleCmbx->currentIndex())));
}

void FontSection::onHorAlignCmbxChanged()
{
    ControlObjText *text = textObj();
    if (!text || !controlManage())
        return;
    // The combo's current text is mapped back to a Qt flag through the same strings the combo was
    // filled with.
    controlManage()->pushUndoCommand(new HorAlignCommand(
        text, text->horAlign(), alignmentFromText(m_horAlignCmbx->currentText())));
}

void FontSection::onVerAlignCmbxChanged()
{
    ControlObjText *text = textObj();
    if (!text || !controlManage())
        return;
    controlManage()->pushUndoCommand(new VerAlignCommand(
        text, text->verAlign(), alignmentFromText(m_verAlignCmbx->currentText())));
}

void FontSection::applyRowVisibility()
{
    const bool hidden = isFontOnlyKind();
    // Rows 2 to 4 are fill rule, vertical and horizontal; the font and colour rows always stay
    // visible.
    for (int row = 2; row <= 4; ++row)
        setRowVisible(row, !hidden);
}

void FontSection::showEvent(QShowEvent *event)
{
    // Visibility is applied again each time the section is shown.
    applyRowVisibility();
    SectionPrototype::showEvent(event);
}
