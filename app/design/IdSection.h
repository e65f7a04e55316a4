#ifndef IDSECTION_H
#define IDSECTION_H

#include "ControlManage.h"
#include "SectionPrototype.h"

// Shows the selected object's ID and renames the object when the edit is
// finished. A rename goes through the registry (which refuses names against
// the name rule, reserved words and any other object's ID ignoring case),
// whose reason the refusal names, and is no undo step.
class IdSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit IdSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;
    QLineEdit *idEdit() const { return m_idEdit; }

public slots:
    void onIdEditFinished();

private:
    QString refusalOf(ControlManage::RenameOutcome outcome, const QString &newId) const;

    QLineEdit *m_idEdit = nullptr;
};

#endif // IDSECTION_H
