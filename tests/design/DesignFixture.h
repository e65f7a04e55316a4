#ifndef DESIGNFIXTURE_H
#define DESIGNFIXTURE_H

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "DesignWorkSpace.h"
#include "GraphicsView.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "PropertyBar.h"
#include "TestFonts.h"
#include "UserInput.h"
#include "WorkSpace.h"
#include "canvas/WorkSpaceFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QUndoStack>
#include <QtTest>
#include <memory>

// The template "Slip" (200 x 100 mm) with a line, a rectangle, an edit box,
// an amount box, a check box, a label, a date and a table, opened on a shown
// design page.
// Prompt answers are installed for the fixture's whole life.
class DesignFixture : public WorkSpaceFixture
{
public:
    DesignFixture() { TestSupport::installFontSubstitutions(); }
    ~DesignFixture() { page.reset(); }

    static QList<TicketsDetail> slipRows()
    {
        return {stroked(row("Line_0", OBJ_LINE, QRectF(10, 10, 50, 0))),
                stroked(row("Rect_0", OBJ_RECT, QRectF(10, 20, 40, 20))),
                topLeft(row("Edit_0", OBJ_EDIT, QRectF(60, 20, 40, 10))),
                row("Money_0", OBJ_FINANCIAL_EDIT, QRectF(60, 40, 60, 12)),
                row("Check_0", OBJ_CHECKBOX, QRectF(130, 20, 8, 8)),
                row("Label_0", OBJ_LABEL, QRectF(130, 40, 30, 8)),
                row("Date_0", OBJ_DATETIME, QRectF(130, 60, 40, 8)),
                row("Table_0", OBJ_TABLE, QRectF(10, 60, 80, 30))};
    }

    // A solid black stroke 0.5 mm wide.
    static TicketsDetail stroked(TicketsDetail detail)
    {
        detail.setReserve1("1");
        detail.setReserve2("0.5");
        detail.setReserve3("0");
        return detail;
    }

    // An edit box's text at the top left.
    static TicketsDetail topLeft(TicketsDetail detail)
    {
        detail.setReserve4("0");
        detail.setReserve5("0");
        return detail;
    }

    // Opens the slip on a shown page; false when any step failed.
    bool openSlip(const QList<TicketsDetail> &rows = slipRows())
    {
        if (!opened || !addSlip(rows))
            return false;
        page.reset(new DesignWorkSpace);
        page->show();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page.get()))
            return false;
        // Shown, the page fits itself to its contents; its area in the
        // program gives it the room.
        page->resize(1700, 800);
        return reopen();
    }

    // Opens the slip again on the page; true once canvas and bar are shown
    // (a shown page shows widgets added to its layout from the event loop).
    bool reopen()
    {
        page->openTicket("Bank", "Slip");
        return page->workSpace() && page->propertyBar() &&
               QTest::qWaitFor([this] { return page->propertyBar()->isVisible(); });
    }

    ControlManage *manage() const { return page->controlManage(); }
    PropertyBar *bar() const { return page->propertyBar(); }
    QUndoStack *undoStack() const { return manage()->undoStack(); }
    ControlObjPrototype *obj(const QString &id) const { return manage()->objById(id); }

    // Only this object selected.
    ControlObjPrototype *select(const QString &id) const
    {
        manage()->clearSelection();
        ControlObjPrototype *o = obj(id);
        if (o)
            o->setSelected(true);
        // The shown sections lay out their editors.
        QCoreApplication::processEvents();
        return o;
    }

    // A click on a check box's box (a box without text is no wider).
    static void tick(QCheckBox *box)
    {
        const int middle = box->height() / 2;
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(middle, middle));
    }

    // A key on an editor that has the focus, as a user types it.
    static void typeKey(QWidget *editor, Qt::Key key)
    {
        editor->setFocus();
        QTest::keyClick(editor, key);
    }

    // The stored value of a column of the object's row.
    QString stored(const QString &column, const QString &widgetName) const
    {
        return rows("SELECT " + column +
                        " FROM TicketsDetail WHERE ticketName = 'Slip' AND widgetName = ?",
                    {widgetName})
            .value(0);
    }

    // Saves through the page; the outcome box is answered.
    bool save()
    {
        answers.enqueue(true);
        page->onSaveDesignWorkSpace();
        const PromptRequest last = answers.requests().last();
        return last.headline == QStringLiteral("Saved!");
    }

    // A press, moves and release of the left button on the canvas.
    void drag(const QPointF &fromScene, const QPointF &toScene) const
    {
        UserInput::drag(page->workSpace()->view(), fromScene, toScene);
    }

    PromptAnswerer answers;
    std::unique_ptr<DesignWorkSpace> page;
};

#endif // DESIGNFIXTURE_H
