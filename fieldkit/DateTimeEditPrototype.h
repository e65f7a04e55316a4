#ifndef DATETIMEEDITPROTOTYPE_H
#define DATETIMEEDITPROTOTYPE_H

#include "DateTimeTypes.h"
#include "FieldKitGlobal.h"

#include <QDateTime>
#include <QFont>
#include <QSplitter>

class QLabel;

// A display-only row of labels for the sections of a date or a time. Field
// labels (even positions) stretch and carry the values; separator labels (odd
// positions) are as wide as their text. The designer drags the splitter
// handles so that each field lands on its pre-printed box, and printSections()
// draws the texts at exactly those places.
class FIELDKIT_EXPORT DateTimeEditPrototype : public QSplitter
{
    Q_OBJECT

public:
    explicit DateTimeEditPrototype(QWidget *parent = nullptr);

    virtual void setDateTime(const QDateTime &value);
    virtual void setSeperatorType(const Datetime_Seperator_Type &type);
    virtual void setIsShowSeperator(bool show);

    QDateTime dateTime() const { return m_dateTime; }
    QFont editFont() const { return m_editFont; }
    Datetime_Seperator_Type seperatorType() const { return m_seperatorType; }
    bool isShowSeperator() const { return m_isShowSeperator; }

    void setEditFont(const QFont &font);
    void setHandlesEnabled(bool enabled);

    // While held, a change that rebuilds the sections only notes that a
    // rebuild is due; the release performs that one rebuild. An object
    // restored from its row sets order, separator and format one after the
    // other, and each would otherwise build every label anew.
    void holdRebuilds();
    void releaseRebuilds();

    void clearSections();
    void addSectionLabel();
    void addSeperatorLabel(const QString &text);
    void setSectionText(int position, const QString &text);
    void fitLabelWidth(QLabel *label);

    void printSections(QPainter *painter, const QRectF &rect);

    // Lays the sections out for the current geometry even while the editor
    // is hidden (a hidden splitter defers that until it is shown), so that
    // sizes() and the label widths are right for an editor never shown.
    void layoutSections();

protected:
    // Subclasses rebuild their labels for the order and the separator type,
    // and put the part texts into the field labels.
    virtual void rebuild() {}
    virtual void refresh() {}
    // Rebuild and refresh; the second keeps the sizes the designer dragged.
    void rebuildAndRefresh();
    void rebuildKeepingSizes();

    // Rebuilds the labels for the parts in their order (values are part ids
    // 0..2) with the words of the separator type wordsType after each field.
    void rebuildSections(const QList<int> &partsInOrder, const QStringList &partWords,
                         Datetime_Seperator_Type wordsType);
    // Gives every field label the text of the part whose index is its
    // position among the fields, or nothing.
    void refreshSections(const QStringList &partTexts, const QList<int> &partIndices);

    QFont m_editFont;
    QDateTime m_dateTime;
    bool m_isShowSeperator = true;
    Datetime_Seperator_Type m_seperatorType = SeperatorDateWords;

private:
    enum class DueRebuild
    {
        None,
        KeepingSizes,
        Fresh,
        FreshKeepingSizes
    };

    QLabel *newLabel(const QString &text);
    QString textBetweenFields() const;

    bool m_rebuildsHeld = false;
    DueRebuild m_dueRebuild = DueRebuild::None;
};

#endif // DATETIMEEDITPROTOTYPE_H
