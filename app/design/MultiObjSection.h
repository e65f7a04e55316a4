#ifndef MULTIOBJSECTION_H
#define MULTIOBJSECTION_H

#include "SectionPrototype.h"

// Shown alone while two or more objects are selected: thirteen buttons, each
// forwarding one operation on the whole selection to the registry, which
// does the work and its undo steps. The section never holds an object.
class MultiObjSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit MultiObjSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    QPushButton *button(int row) const { return m_buttons.value(row); }

public slots:
    void onAlignLeft();
    void onAlignRight();
    void onAlignTop();
    void onAlignBottom();
    void onAlignHCenter();
    void onAlignVCenter();
    void onHorizontalDistribute();
    void onVerticalDistribute();
    void onWidthEqual();
    void onHeightEqual();
    void onWidthHeightEqual();
    void onLock();
    void onUnlock();

private:
    QList<QPushButton *> m_buttons;
};

#endif // MULTIOBJSECTION_H
