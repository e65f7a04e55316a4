#ifndef FONTSECTION_H
#define FONTSECTION_H

#include "SectionPrototype.h"

#include <Qt>

class ControlObjText;

// The text style of the text objects: font, colour, fill rule and the two
// alignments. Amount boxes, separated digit boxes and dates show only the
// font and the colour. A table is no text object and is not served.
class FontSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit FontSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    // Unknown texts give AlignCenter; unknown flags an empty text.
    Qt::Alignment alignmentFromText(const QString &text) const;
    QString textFromAlignment(Qt::Alignment align) const;
    bool isFontOnlyKind() const;
    void setFontButtonText(const QString &family, double pointSize);

    QPushButton *fontButton() const { return m_fontBtn; }
    ColorButton *colorButton() const { return m_colorBtn; }
    QComboBox *fillRuleCombo() const { return m_fillRuleCmbx; }
    QComboBox *horAlignCombo() const { return m_horAlignCmbx; }
    QComboBox *verAlignCombo() const { return m_verAlignCmbx; }

public slots:
    void syncFontParamFromObj();
    void onClickedFontSetup();
    void onClickedColorButton();
    void onFillRuleChanged();
    void onHorAlignCmbxChanged();
    void onVerAlignCmbxChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ControlObjText *textObj() const;
    void applyRowVisibility();

    QPushButton *m_fontBtn = nullptr;
    ColorButton *m_colorBtn = nullptr;
    QComboBox *m_fillRuleCmbx = nullptr;
    QComboBox *m_horAlignCmbx = nullptr;
    QComboBox *m_verAlignCmbx = nullptr;
    QString m_left, m_right, m_hCenter, m_top, m_bottom, m_vCenter;
};

#endif // FONTSECTION_H
