#ifndef KINDSFIXTURE_H
#define KINDSFIXTURE_H

#include "DAOFactory.h"
#include "DesignFixture.h"
#include "InfoSummary.h"
#include "InfoTableService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The design slip with one object of every kind that has a section of its
// own (a second check box beside), and the info tables "Clients" (Name,
// Phone) and "Banks" (Code, Branch), opened on a shown design page.
class KindsFixture : public DesignFixture
{
public:
    static QList<TicketsDetail> kindRows()
    {
        TicketsDetail barcode = row("Bar_0", OBJ_BARCODE, QRectF(10, 40, 40, 22));
        barcode.setReserve3("20");
        barcode.setReserve12("1");
        barcode.setDefaultValue("Slip-1");
        TicketsDetail cells = row("Sep_0", OBJ_SEPERATE_EDIT, QRectF(60, 60, 60, 10));
        cells.setReserve3("6");
        cells.setReserve4("0");
        cells.setReserve7("5");
        return slipRows() +
               QList<TicketsDetail>{cells, row("Check_1", OBJ_CHECKBOX, QRectF(150, 20, 8, 8)),
                                    row("Combo_0", OBJ_COMBX, QRectF(150, 80, 30, 8)),
                                    row("Pic_0", OBJ_PICTURE, QRectF(100, 5, 30, 30)), barcode};
    }

    bool openKinds()
    {
        return opened && addInfoTable("Clients", 0, {"Name", "Phone"}) &&
               addInfoTable("Banks", 1, {"Code", "Branch"}) && openSlip(kindRows());
    }

    static bool addInfoTable(const QString &name, int position, const QStringList &columns)
    {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummary own;
        own.setInfoName(name);
        own.setColumnName(QStringLiteral("id"));
        own.setTableSort(position);
        if (!service->createInfoTable(own))
            return false;
        for (const QString &column : columns) {
            if (!service->addColumn(name, column))
                return false;
        }
        return true;
    }

    // The labels of the rows a section shows.
    static QStringList shownRows(SectionPrototype *section, int rowCount)
    {
        QStringList shown;
        for (int row = 0; row < rowCount; ++row) {
            if (section->rowLabel(row) && section->rowLabel(row)->isVisible())
                shown << section->rowLabel(row)->text();
        }
        return shown;
    }

    static QStringList items(QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // Keys typed into an editor that has the focus.
    static void type(QWidget *editor, const QString &text)
    {
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }
};

#endif // KINDSFIXTURE_H
