#ifndef OPTIONALSECTION_H
#define OPTIONALSECTION_H

#include "SectionPrototype.h"

// The seven yes/no flags of every object. Rows whose flag the object's kind
// does not keep in its stored row are hidden, so that no tick is offered
// that would vanish when the ticket is opened again.
class OptionalSection : public SectionPrototype
{
    Q_OBJECT

public:
    enum Row
    {
        PrintRow,
        LockRow,
        VisibleRow,
        EnableRow,
        RequiredRow,
        ReadOnlyRow,
        ResetRow
    };

    explicit OptionalSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;
    QCheckBox *checkBox(Row row) const;
    // Whether the row is offered for objects of the kind.
    static bool isRowShown(int objType, Row row);

public slots:
    void syncOptionalsFromObj();
    void onRequiredChckChanged();
    void onReadOnlyChckChanged();
    void onResetAtRenewChckChanged();
    void onPrintChckChanged();
    void onLockChckChanged();
    void onVisibleChckChanged();
    void onEnableChckChanged();

private:
    void applyRowVisibility();

    QCheckBox *m_requiredChck = nullptr;
    QCheckBox *m_readOnlyChck = nullptr;
    QCheckBox *m_resetAtRenewChck = nullptr;
    QCheckBox *m_printChck = nullptr;
    QCheckBox *m_lockChck = nullptr;
    QCheckBox *m_visibleChck = nullptr;
    QCheckBox *m_enableChck = nullptr;
};

#endif // OPTIONALSECTION_H
