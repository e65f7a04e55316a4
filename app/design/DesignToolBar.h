#ifndef DESIGNTOOLBAR_H
#define DESIGNTOOLBAR_H

#include "FieldKitTypes.h"

#include <QToolBar>

class QActionGroup;

// The vertical bar of the twelve design tools, exactly one checked. Picking
// a tool reports its Tools value; the values do not follow the bar's order.
class DesignToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit DesignToolBar(QWidget *parent = nullptr);

    QAction *selectorAction() const { return m_selectorAction; }
    QList<QAction *> toolActions() const;

signals:
    void toolChanged(Tools tool);

public slots:
    void onTriggeredAction(QAction *action);
    // Checks the selector without reporting it.
    void backToSelector();

private:
    void fitCaptions();
    void addToolAction(QAction *&action, const QString &text, const QString &iconPath);

    QActionGroup *m_actionGroup = nullptr;
    QAction *m_selectorAction = nullptr;
    QAction *m_comboBoxAction = nullptr;
    QAction *m_rectAction = nullptr;
    QAction *m_lineAction = nullptr;
    QAction *m_checkBoxAction = nullptr;
    QAction *m_seperatorAction = nullptr;
    QAction *m_moneyAction = nullptr;
    QAction *m_datetimeAction = nullptr;
    QAction *m_editAction = nullptr;
    QAction *m_labelAction = nullptr;
    QAction *m_pictureAction = nullptr;
    QAction *m_barcodeAction = nullptr;
};

#endif // DESIGNTOOLBAR_H
