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
    void addSection(SectionPrototype *section);
    int selectedCount() const;

    ControlObjPrototype *currentObj() const { return m_currentObj; }
    QComboBox *idComboBox() const { return m_idCmbx; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    EmptyWidget *emptyWidget() const { return m_emptyWidget; }
    QList<SectionPrototype *> sections() const { return m_sections; }
    IdSection *idSection() const { return m_idSection; }
    PositionSection *positionSection() const { return m_positionSection; }
    LinePositionSection *linePositionSection() const { return m_linePositionSection; }
    OutLineSection *outLineSection() const { return m_outLineSection; }
    FontSection *fontSection() const { return m_fontSection; }
    OptionalSection *optionalSection() const { return m_optionalSection; }
    MultiObjSection *multiObjSection() const { return m_multiObjSection; }
    ComboxSection *comboxSection() const { return m_comboxSection; }
    CheckBoxSection *checkBoxSection() const { return m_checkBoxSection; }
    EditSection *editSection() const { return m_editSection; }
    FinancialEditSection *financialEditSection() const { return m_financialEditSection; }
    SeperateEditSection *seperateEditSection() const { return m_seperateEditSection; }
    LabelSection *labelSection() const { return m_labelSection; }
    DatetimeSection *datetimeSection() const { return m_datetimeSection; }
    PictureSection *pictureSection() const { return m_pictureSection; }
    BarcodeSection *barcodeSection() const { return m_barcodeSection; }
    DataBaseSection *dataBaseSection() const { return m_dataBaseSection; }

public slots:
    void updateObjIdList();
    void onCurrentObjCmbxTextChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createSections();
    void setUpScrollArea();
    QList<SectionPrototype *> sectionsOfType(int objType) const;

    QVBoxLayout *m_layout;
    QWidget *m_subWidget;
    QVBoxLayout *m_subLayout;
    QScrollArea *m_scrollArea;
    QComboBox *m_idCmbx;
    IdSection *m_idSection = nullptr;
    PositionSection *m_positionSection = nullptr;
    LinePositionSection *m_linePositionSection = nullptr;
    OutLineSection *m_outLineSection = nullptr;
    FontSection *m_fontSection = nullptr;
    DataBaseSection *m_dataBaseSection = nullptr;
    OptionalSection *m_optionalSection = nullptr;
    ComboxSection *m_comboxSection = nullptr;
    CheckBoxSection *m_checkBoxSection = nullptr;
    EditSection *m_editSection = nullptr;
    FinancialEditSection *m_financialEditSection = nullptr;
    SeperateEditSection *m_seperateEditSection = nullptr;
    LabelSection *m_labelSection = nullptr;
    DatetimeSection *m_datetimeSection = nullptr;
    PictureSection *m_pictureSection = nullptr;
    BarcodeSection *m_barcodeSection = nullptr;
    MultiObjSection *m_multiObjSection = nullptr;
    EmptyWidget *m_emptyWidget = nullptr;
    ControlManage *m_controlManage;
    // Weak: an object deleted elsewhere (the ticket emptied or reloaded)
    // must not be handed to the sections again.
    QPointer<ControlObjPrototype> m_currentObj;
    QList<SectionPrototype *> m_sections;
    int m_timerId = 0;
};

#endif // PROPERTYBAR_H
