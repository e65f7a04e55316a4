#ifndef SECTIONPROTOTYPE_H
#define SECTIONPROTOTYPE_H

#include "ControlObjPrototype.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

class ColorButton;
class ControlManage;
class UndoCommandPrototype;
class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The base of every property-bar section: a white, titled panel that folds
// up with the button in its title line, over a two-column form (label,
// editor). It holds the object the section shows and the ticket's registry,
// through whose undo stack every edit goes.
//
// The object is held weakly: a section never keeps an object that died (a
// deleted or closed ticket), and a subclass drops it whenever it is handed
// none or a kind it does not serve. Filling the editors from the object runs
// with their signals blocked, so filling never pushes a command.
class SectionPrototype : public QWidget
{
    Q_OBJECT

public:
    explicit SectionPrototype(const QString &title, QWidget *parent = nullptr);

    virtual void setObj(ControlObjPrototype *obj);
    ControlObjPrototype *obj() const { return m_obj; }
    void setControlManage(ControlManage *manage) { m_controlManage = manage; }
    ControlManage *controlManage() const { return m_controlManage; }
    virtual void blockEditorSignals(bool block);

    bool isExpanded() const { return m_isExpanded; }
    QPushButton *expandButton() const { return m_expandBtn; }
    QString title() const;
    QLabel *rowLabel(int row) const;
    // The style sheet of the property bar's drop-down boxes. The padding
    // matters: with it the sheet paints the current item in the field that
    // the box's size gives room for; a rule with a border alone leaves the
    // item to the base style, whose narrower field cut the end of an item.
    static QString comboBoxSheet();

signals:
    void focusOut();

public slots:
    void onExpandToggled();
    void focusOutEvent(QFocusEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void addLineEditRow(const QString &text, QLineEdit *&edit);
    void addSpinBoxRow(const QString &text, QSpinBox *&spinBox);
    void addDoubleSpinBoxRow(const QString &text, QDoubleSpinBox *&spinBox);
    void addComboBoxRow(const QString &text, QComboBox *&comboBox);
    void addCheckBoxRow(const QString &text, QCheckBox *&checkBox);
    void addColorButtonRow(const QString &text, ColorButton *&button);
    void addPushButtonRow(const QString &text, QPushButton *&button);
    void addLayoutRow(const QString &text, QLayout *layout);
    // A row for an editor made by the section itself.
    void addWidgetRow(const QString &text, QWidget *editor);
    // Shows or hides a form row: its label and its editor.
    void setRowVisible(int row, bool visible);
    // Holds the object when the section serves it (else none) and refills the
    // editors through sync now and whenever the object's bounds change, as
    // the mouse moves or resizes it.
    void setObjFollowingBounds(ControlObjPrototype *obj, bool served,
                               const std::function<void()> &sync);
    // The edit that a number box of the section is in, for
    // UndoCommandPrototype::joinEdit (0 for none). A typed value reaches the
    // section on Return or when the box loses the focus, and the arrows and
    // the wheel step it at once; an edit lasts until Return or the loss of
    // focus, so all its steps fold into one undo step.
    int editOf(QAbstractSpinBox *box) const { return m_edits.value(box); }
    // Pushes the command as a step of the box's edit.
    void pushEditStep(QAbstractSpinBox *box, UndoCommandPrototype *command);

private:
    void appendRow(const QString &text, QWidget *editor);
    QLabel *rowLabelFor(const QString &text) const;
    void trackEdits(QAbstractSpinBox *box);

    QHash<QAbstractSpinBox *, int> m_edits;

    QMetaObject::Connection m_boundsConnection;

    QLabel *m_titleLabel;
    QPushButton *m_expandBtn;
    QVBoxLayout *m_layout;
    QWidget *m_body;
    QFormLayout *m_formLayout;
    int m_labelGap = 0;
    bool m_isExpanded = true;
    ControlManage *m_controlManage = nullptr;
    QPointer<ControlObjPrototype> m_obj;
};

#endif // SECTIONPROTOTYPE_H
