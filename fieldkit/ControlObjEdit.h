#ifndef CONTROLOBJEDIT_H
#define CONTROLOBJEDIT_H

#include "ControlObjText.h"

class QGraphicsProxyWidget;
class TextEdit;

// The edit kind: a text field on a ticket. Its value is kept as text in
// contentData and shown in the form of its input format (plain text, number,
// amount in words, serial number, number laid out by a pattern). In input
// mode the user types into an embedded editor lying over the object.
class FIELDKIT_EXPORT ControlObjEdit : public ControlObjText
{
    Q_OBJECT

public:
    explicit ControlObjEdit(QGraphicsItem *parent = nullptr);
    ~ControlObjEdit() override;

    void renew() override;
    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &data) override;
    void setPresetData(const QVariant &data) override;
    void setPaintMode(const Paint_Mode &mode) override;
    bool isValid() override;
    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;
    void setPrefix(const QString &prefix) override;
    void setFont(const QFont &font) override;
    void adjustTextStyle() override;

    Input_Format formatType() const { return m_formatType; }
    void setFormatType(const Input_Format &format);
    QString customizedFormat() const { return m_customizedFormat; }
    void setCustomizedFormat(const QString &pattern);
    bool isZeroClear() const { return m_isZeroClear; }
    void setIsZeroClear(bool on);
    QString usrRegExpPattern() const { return m_usrRegExpPattern; }
    void setUsrRegExpPattern(const QString &pattern);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &text);
    QString matchRegExpPattern() const { return m_matchRegExpPattern; }
    // The display text computed from the content, painted after the prefix.
    QString formattedText() const { return m_formattedText; }
    QGraphicsProxyWidget *widgetPrxy() const { return m_widgetPrxy; }
    using ControlObjPrototype::setBorderColor;
    // Border colour of the editor (a colour name such as "#1ba39c").
    void setBorderColor(const QString &color);

    void readyForEdit();
    void syncTextEditContent();
    void syncTextEditGeometry();
    void syncTextEditFont();
    void syncMatchRegExp();
    bool isMatched(const QString &text);
    bool isUsrDefineRegExpMatch(const QString &text);
    static bool isAllZero(const QString &text);
    void handleAllZero();
    void modifyTextAsFormatType();
    void drawEditContent(QPainter *painter);
    void drawPlaceholder(QPainter *painter);
    void increaseSerialNum();
    static QString sumOfNumString(const QString &a, const QString &b);

    void convertDigitsToMoneyFormat();
    void convertDigitsToEnglishMoneyFormat();
    void completeSuffix();

public slots:
    // Takes the text typed into the editor as the new content.
    void syncContentData();

signals:
    void invalidDataOccured();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Checks the text and recomputes the display text or reports it invalid.
    void applyContentText(const QString &text);
    int shownLength(const QString &text) const;
    int shownCharacterBound() const;
    // Brings the editor up to the content and font, now or, in print mode,
    // before it is next shown.
    void syncEditor();
    void syncStaleEditor();

    TextEdit *m_textEdit = nullptr;
    QGraphicsProxyWidget *m_widgetPrxy = nullptr;
    Input_Format m_formatType = InputFormatText;
    QString m_customizedFormat;
    bool m_isZeroClear = true;
    QString m_usrRegExpPattern;
    QString m_matchRegExpPattern;
    QString m_formattedText;
    QString m_placeholder;
    // The part of the content beyond what the box can show, kept out of the editor.
    QString m_hiddenTail;
    // Values or fonts set in print mode have not reached the hidden editor yet.
    bool m_editorStale = false;
    // shownCharacterBound for the font and box it was worked out for.
    struct CharacterBound
    {
        QFont font;
        QSizeF box;
        int bound = -1;
    };
    mutable CharacterBound m_characterBound;
};

#endif // CONTROLOBJEDIT_H
