#ifndef PROPERTYBAR_H
#define PROPERTYBAR_H

#include "ControlObjPrototype.h"

#include <QPointer>
#include <QWidget>

class BarcodeSection;
class CheckBoxSection;
class ComboxSection;
class ControlManage;
class DataBaseSection;
class DatetimeSection;
class EditSection;
class EmptyWidget;
class FinancialEditSection;
class FontSection;
class IdSection;
class LabelSection;
class LinePositionSection;
class MultiObjSection;
class OptionalSection;
class OutLineSection;
class PictureSection;
class PositionSection;
class QComboBox;
class QScrollArea;
class QVBoxLayout;
class SectionPrototype;
class SeperateEditSection;

// The right-hand column of the design page: the IDs of the ticket's objects
// and, below, the sections that edit the selection. It follows the
// registry's selection: one object shows the sections of its kind, several
// the several-objects section, none (or one item that is no object) the
// placeholder. Every rebuild hides all, hands the object (or none) to every
// section, then shows. The bar itself changes no object.
//
// A section is built the first time it is needed (shown or asked for), in
// its place among the others and holding the object the bar shows, so that
// opening a ticket does not wait for editors of kinds nobody selects.
class PropertyBar : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyBar(ControlManage *manage, QWidget *parent = nullptr);
    ~PropertyBar() override;

    void onSelectedObjChanged();
    void refreshTableLists();
    void setCurrentObj(ControlObjPrototype *obj);
    void setObjOnSections();
    void hideAllSections();
    void showSectionsByType();
    int selectedCount() const;

    ControlObjPrototype *currentObj() const { return m_currentObj; }
    QComboBox *idComboBox() const { return m_idCmbx; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    EmptyWidget *emptyWidget() const { return m_emptyWidget; }
    // Every section, in the order they stand (all are built).
    QList<SectionPrototype *> sections();
    IdSection *idSection();
    PositionSection *positionSection();
    LinePositionSection *linePositionSection();
    OutLineSection *outLineSection();
    FontSection *fontSection();
    OptionalSection *optionalSection();
    MultiObjSection *multiObjSection();
    ComboxSection *comboxSection();
    CheckBoxSection *checkBoxSection();
    EditSection *editSection();
    FinancialEditSection *financialEditSection();
    SeperateEditSection *seperateEditSection();
    LabelSection *labelSection();
    DatetimeSection *datetimeSection();
    PictureSection *pictureSection();
    BarcodeSection *barcodeSection();
    DataBaseSection *dataBaseSection();

public slots:
    void updateObjIdList();
    void onCurrentObjCmbxTextChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The sections in the order they stand in the bar.
    enum Slot
    {
        IdSlot,
        PositionSlot,
        LinePositionSlot,
        ComboxSlot,
        CheckBoxSlot,
        EditSlot,
        FinancialEditSlot,
        SeperateEditSlot,
        LabelSlot,
        DatetimeSlot,
        PictureSlot,
        BarcodeSlot,
        DataBaseSlot,
        OutLineSlot,
        FontSlot,
        OptionalSlot,
        MultiObjSlot,
        SlotCount
    };

    SectionPrototype *newSection(Slot slot) const;
    SectionPrototype *section(Slot slot);
    template <typename Kind> Kind *sectionOf(Slot slot)
    {
        return static_cast<Kind *>(section(slot));
    }
    QList<SectionPrototype *> builtSections() const;
    void setUpScrollArea();
    QList<Slot> slotsOfType(int objType) const;

    QVBoxLayout *m_layout;
    QWidget *m_subWidget;
    QVBoxLayout *m_subLayout;
    QScrollArea *m_scrollArea;
    QComboBox *m_idCmbx;
    SectionPrototype *m_slots[SlotCount] = {};
    EmptyWidget *m_emptyWidget = nullptr;
    ControlManage *m_controlManage;
    // Weak: an object deleted elsewhere (the ticket emptied or reloaded)
    // must not be handed to the sections again.
    QPointer<ControlObjPrototype> m_currentObj;
    int m_timerId = 0;
};

#endif // PROPERTYBAR_H
