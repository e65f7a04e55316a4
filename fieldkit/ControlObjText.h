#ifndef CONTROLOBJTEXT_H
#define CONTROLOBJTEXT_H

#include "ControlObjPrototype.h"
#include "FieldKitTextTypes.h"

#include <QFont>
#include <QTextOption>

// Base of the kinds that show text. Keeps the text style chosen by the user
// and one ready-made font that the kinds draw with; the font is rebuilt
// (fitted to the box by the filling rule) whenever the style, the value or
// the size changes.
class FIELDKIT_EXPORT ControlObjText : public ControlObjPrototype
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY prefixChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(double fontPtSz READ fontPtSz WRITE setFontPtSz NOTIFY fontPtSzChanged)
    Q_PROPERTY(Qt::Alignment horAlign READ horAlign WRITE setHorAlign NOTIFY horAlignChanged)
    Q_PROPERTY(Qt::Alignment verAlign READ verAlign WRITE setVerAlign NOTIFY verAlignChanged)
    Q_PROPERTY(Text_Filling_Rule textFillingRule READ textFillingRule WRITE setTextFillingRule
                   NOTIFY textFillingRuleChanged)

public:
    explicit ControlObjText(QGraphicsItem *parent = nullptr);

    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &data) override;
    virtual void setTextFillingRule(const Text_Filling_Rule &rule);
    virtual void setPrefix(const QString &prefix);
    virtual void setFont(const QFont &font);
    virtual void setFontFamily(const QString &family);
    // Rebuilds the font by the filling rule and applies it through setFont,
    // without letting fontChanged() out.
    virtual void adjustTextStyle();

    Text_Filling_Rule textFillingRule() const { return m_textFillingRule; }
    QString prefix() const { return m_prefix; }
    Qt::Alignment horAlign() const { return m_horAlign; }
    void setHorAlign(const Qt::Alignment &align);
    Qt::Alignment verAlign() const { return m_verAlign; }
    void setVerAlign(const Qt::Alignment &align);
    QFont font() const { return m_font; }
    QString fontFamily() const { return m_fontFamily; }
    bool isBold() const { return m_isBold; }
    void setIsBold(bool on);
    bool isItalic() const { return m_isItalic; }
    void setIsItalic(bool on);
    bool isUnderline() const { return m_isUnderline; }
    void setIsUnderline(bool on);
    bool isStrikeOut() const { return m_isStrikeOut; }
    void setIsStrikeOut(bool on);
    // The family and the four style flags at once, the text fitted once for
    // all of them, as the five setters one after the other would leave it.
    void setFontStyle(const QString &family, bool bold, bool underline, bool strikeOut,
                      bool italic);
    int fontPixSz() const { return m_fontPixSz; }
    double fontPtSz() const { return m_fontPtSz; }
    void setFontPtSz(const double &pt);
    uint fontColor() const { return m_fontColor; }
    void setFontColor(const uint &rgb);

    // Pixel size from the point size at the current scale; does not re-fit.
    void syncFontPixSz();
    // Inverse of pointSzToPixSz without rounding; 0 for an object without
    // width in scene units.
    double pixSzToPointSz(int px) const;
    QTextOption textOption() const;

    QFont font_Shrink(const QString &text) const;
    QFont font_wordWrapAndShrink(const QString &text) const;

signals:
    void verAlignChanged();
    void horAlignChanged();
    void textFillingRuleChanged();
    void prefixChanged();
    void fontChanged();
    void fontFamilyChanged();
    void fontPtSzChanged();

protected:
    // The style font (family, pixel size and flags) before any fitting.
    QFont baseStyleFont() const;
    // adjustTextStyle with the text that the fitting rules measure; kinds
    // that draw something else than prefix + content pass their own text.
    void adjustTextStyleFor(const QString &text);

    Text_Filling_Rule m_textFillingRule = TextFillingWordWrapAndShrink;
    QString m_prefix;
    Qt::Alignment m_horAlign = Qt::AlignLeft;
    Qt::Alignment m_verAlign = Qt::AlignVCenter;
    QFont m_font;
    QString m_fontFamily;
    bool m_isBold = false;
    bool m_isItalic = false;
    bool m_isUnderline = false;
    bool m_isStrikeOut = false;
    int m_fontPixSz = 15;
    double m_fontPtSz = 9.0;
    uint m_fontColor = 0;

private:
    void setStyleFlag(bool &flag, bool on);
};

#endif // CONTROLOBJTEXT_H
