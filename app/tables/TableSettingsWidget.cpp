/*
 * Builds the third step of the batch import wizard and hands its choices back as plain values. The
 * constructor stacks four rows in one vertical layout: the file name with a close mark, the
 * Append/Cover pair, the All/Part choice with First and To boxes, and the matching table. Callers
 * fill it through the setters and read the choices back through the getters. Ids come from the two
 * button groups, row numbers from the spin boxes, and names from the combo boxes sitting in the
 * table's second column.
 */
#include "TableSettingsWidget.h"

#include "QRibbonScale.h"
#include "QRibbonSpinBox.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Base gap between rows and controls, scaled with the screen; rows indent by twice it, and the To
// box sits four times it after First.
int spacing()
{
    return scaledPx(10);
}

// The two halves of one segmented control: only the outer corners round.
QString methodButtonSheet(const QString &corners)
{
    // %1 takes the scaled font size and %2 the corner rules; a checked half turns blue with white
    // text, so the exclusive group shows the chosen method.
    return QStringLiteral("QToolButton{font-size:%1px;background-color:#FFFFFF;color:#717171;"
                          "border:1px solid #D9D9D9;%2}"
                          "QToolButton:checked{background-color:#108EE9;color:#FFFFFF;}")
        .arg(scaledFontPx(12))
        .arg(corners);
}

// Fixed at the designed 69 by 28, scaled; checkable so that the button group can hold one of the
// pair down.
QToolButton *methodButton(const QString &text, const QString &corners)
{
    auto *button = new QToolButton;
    button->setFixedSize(ribbonScaledSize(QSize(69, 28)));
    setFontHinting(button);
    button->setCheckable(true);
    button->setText(text);
    button->setStyleSheet(methodButtonSheet(corners));
    return button;
}

QLabel *rowLabel(const QString &text)
{
    auto *label = new QLabel(text);
    setLabelStyle(label, 12, QStringLiteral("#666666"));
    setFontHinting(label);
    return label;
}

QRadioButton *contentButton(const QString &text)
{
    auto *button = new QRadioButton(text);
    setFontHinting(button);
    setRadioButtonStyle(button);
    return button;
}

// Row numbers are whole numbers.
QRibbonSpinBox *rowBox()
{
    // Starts with minimum 0; setRowCount later narrows the range to the sheet's rows.
    auto *box = new QRibbonSpinBox(QSize(72, 28));
    box->setDecimals(0);
    box->setMinimum(0);
    return box;
}

QString headerSheet(int fontPx, const QString &color, const QString &background)
{
    // Each section draws only its right and bottom border, so neighbouring sections share one
    // line; %1 is the scaled padding, %2 the font size, %3 and %4 the text and background colours.
    return QStringLiteral("QHeaderView::section{padding:%1px;margin:0px;font-size:%2px;"
                          "color:%3;border:1px solid #EEEEEE;border-top:none;border-left:none;"
                          "background-color:%4;}")
        .arg(scaledPx(6))
        .arg(scaledFontPx(fontPx))
        .arg(color, background);
}

} // namespace

TableSettingsWidget::TableSettingsWidget(QWidget *parent) : QWidget(parent)
{
    // Each build method appends its row to m_mainLayout, so the rows appear in the order they are
    // built, with the spacings between them.
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addSpacing(spacing());
    buildFileNameRow();
    m_mainLayout->addSpacing(spacing());
    buildMethodRow();
    buildContentRow();
    m_mainLayout->addSpacing(spacing());
    buildMatchingView();
    m_tableRow = new QHBoxLayout;
    // Indented by the same twice-spacing as the method and content rows, so the table lines up
    // under their labels.
    m_tableRow->addSpacing(2 * spacing());
    m_tableRow->addWidget(m_matchingView);
    m_mainLayout->addLayout(m_tableRow);
    m_mainLayout->addSpacing(2 * spacing());
}

void TableSettingsWidget::buildFileNameRow()
{
    m_fileNameLabel = new QLabel;
    m_fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_fileNameLabel->setStyleSheet(
        QStringLiteral("QLabel{color:#108EE9;font-size:%1px;}").arg(scaledFontPx(14)));
    setFontHinting(m_fileNameLabel);

    // The side goes through scaledPx here and once more in createPushButton.
    QPushButton *closeMark = createPushButton(scaledPx(21), scaledPx(21), QString());
    closeMark->setObjectName(QStringLiteral("closeFileButton"));
    setImageButtonStyle(closeMark, QStringLiteral(":/common/Images/close_grey.svg"),
                        QStringLiteral(":/common/Images/close.svg"),
                        QStringLiteral(":/common/Images/close.svg"), 0, 0);
    // The widget only forwards the click as closeFileAndBack; closing the file and going back is
    // left to whoever connects to it.
    connect(closeMark, &QPushButton::clicked, this, &TableSettingsWidget::closeFileAndBack);

    m_fileNameRow = new QHBoxLayout;
    m_fileNameRow->setAlignment(Qt::AlignCenter);
    m_fileNameRow->addWidget(m_fileNameLabel);
    m_fileNameRow->addWidget(closeMark);
    m_mainLayout->addLayout(m_fileNameRow);
}

void TableSettingsWidget::buildMethodRow()
{
    m_methodLabel = rowLabel(tr("Import Method:"));
    // Only Append drops its right border, so the edge the two buttons share is drawn once, by
    // Cover.
    m_appendButton =
        methodButton(tr("Append"), QStringLiteral("border-right:none;border-top-left-radius:4px;"
                                                  "border-bottom-left-radius:4px;"));
    m_appendButton->setObjectName(QStringLiteral("appendButton"));
    // Append (id 0) is the default, so importMethod returns 0 until Cover is pressed.
    m_appendButton->setChecked(true);
    m_coverButton = methodButton(
        tr("Cover"), QStringLiteral("border-top-right-radius:4px;border-bottom-right-radius:4px;"));
    m_coverButton->setObjectName(QStringLiteral("coverButton"));
    // Exclusive, so pressing one half releases the other; with Append checked from the start,
    // checkedId gives 0 or 1.
    m_methodGroup = new QButtonGroup(this);
    m_methodGroup->setExclusive(true);
    m_methodGroup->addButton(m_appendButton, 0);
    m_methodGroup->addButton(m_coverButton, 1);

    m_methodRow = new QHBoxLayout;
    // No spacing between widgets, so the two halves touch and read as one control; the other gaps
    // are added explicitly.
    m_methodRow->setSpacing(0);
    m_methodRow->addSpacing(2 * spacing());
    m_methodRow->addWidget(m_methodLabel);
    m_methodRow->addSpacing(spacing());
    m_methodRow->addWidget(m_appendButton);
    m_methodRow->addWidget(m_coverButton);
    m_methodRow->addStretch();
    m_mainLayout->addLayout(m_methodRow);
}

void TableSettingsWidget::buildContentRow()
{
    m_contentLabel = rowLabel(tr("Import Content:"));
    m_allButton = contentButton(tr("All"));
    m_allButton->setObjectName(QStringLiteral("allButton"));
    // All (id 0) starts checked, so importContent returns 0 by default.
    m_allButton->setChecked(true);
    m_partButton = contentButton(tr("Part"));
    m_partButton->setObjectName(QStringLiteral("partButton"));
    m_contentGroup = new QButtonGroup(this);
    m_contentGroup->setExclusive(true);
    m_contentGroup->addButton(m_allButton, 0);
    m_contentGroup->addButton(m_partButton, 1);
    m_firstLabel = rowLabel(tr("First"));
    m_firstBox = rowBox();
    m_firstBox->setObjectName(QStringLiteral("firstBox"));
    // First starts on row 1, the first data row.
    m_firstBox->setValue(1);
    m_toLabel = rowLabel(tr("To"));
    m_toBox = rowBox();
    m_toBox->setObjectName(QStringLiteral("toBox"));

    m_contentRow = new QHBoxLayout;
    m_contentRow->addSpacing(2 * spacing());
    m_contentRow->addWidget(m_contentLabel);
    m_contentRow->addSpacing(spacing());
    m_contentRow->addWidget(m_allButton);
    m_contentRow->addSpacing(2 * spacing());
    m_contentRow->addWidget(m_partButton);
    m_contentRow->addSpacing(2 * spacing());
    m_contentRow->addWidget(m_firstLabel);
    m_contentRow->addWidget(m_firstBox);
    m_contentRow->addSpacing(4 * spacing());
    m_contentRow->addWidget(m_toLabel);
    m_contentRow->addWidget(m_toBox);
    m_contentRow->addStretch();
    m_mainLayout->addLayout(m_contentRow);
}

void TableSettingsWidget::buildMatchingView()
{
    m_matchingView = new QTableView;
    m_matchingView->setObjectName(QStringLiteral("matchingView"));
    m_matchingView->setSortingEnabled(false);
    m_matchingView->setFixedWidth(scaledPx(589));
    // Cells are never edited directly; choices are made in the combo boxes set as index widgets,
    // and whole rows are selected.
    m_matchingView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_matchingView->setSelectionBehavior(QAbstractItemView::SelectRows);
    setFontHinting(m_matchingView);
    setFontHinting(m_matchingView->horizontalHeader());
    setFontHinting(m_matchingView->verticalHeader());
    // Column headers get the designed 14px text on a grey background, the row numbers 12px on
    // white.
    m_matchingView->horizontalHeader()->setStyleSheet(
        headerSheet(14, QStringLiteral("#333333"), QStringLiteral("#FAFAFA")));
    // The designed height, or what the header's text and padding need.
    m_matchingView->horizontalHeader()->setFixedHeight(qMax(
        scaledPx(32), textRoomFor(m_matchingView->horizontalHeader(), tr("Table Name")).height() +
                          2 * scaledPx(6) + 2));
    m_matchingView->verticalHeader()->setStyleSheet(
        headerSheet(12, QStringLiteral("#666666"), QStringLiteral("#FFFFFF")));
    m_matchingView->setStyleSheet(
        QStringLiteral("QTableCornerButton::section{border:1px solid #EEEEEE;border-top:none;"
                       "border-left:none;background-color:#FAFAFA;}"
                       "QTableView{color:#666666;font-size:%1px;border:1px solid #EEEEEE;}")
            .arg(scaledFontPx(12)));

    // Starts with no rows and two columns; setColumns adds one row per table column.
    m_matchingModel = new QStandardItemModel(0, 2, this);
    m_matchingModel->setHorizontalHeaderLabels({tr("Table Name"), tr("Worksheet Listing")});
    m_matchingView->setModel(m_matchingModel);
    // 239 plus 290 is 529 of the view's fixed 589, before the stretch below lets column 1 take
    // what is left.
    m_matchingView->setColumnWidth(0, scaledPx(239));
    m_matchingView->setColumnWidth(1, scaledPx(290));
    // The second column takes what the row numbers leave, so nothing lies
    // beyond the view's width to scroll to.
    m_matchingView->horizontalHeader()->setStretchLastSection(true);
    m_matchingView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TableSettingsWidget::setFileName(const QString &fileName)
{
    m_fileNameLabel->setText(fileName);
}

// A table column starts on the first sheet column of exactly its name (case
// and spaces count); without one its combo starts empty, not on "<No>".
void TableSettingsWidget::setColumns(const QStringList &worksheetColumns,
                                     const QStringList &tableColumns)
{
    for (int row = 0; row < tableColumns.size(); ++row) {
        auto *item = new QStandardItem(tableColumns.at(row));
        auto *combo = new QComboBox;
        setComboBoxStyle(combo);
        // In the size of the page's other texts, not the ribbon's.
        combo->setStyleSheet(combo->styleSheet() +
                             QStringLiteral("QComboBox{font-size:%1px;}").arg(scaledFontPx(12)));
        setFontHinting(combo);
        combo->addItems(worksheetColumns);
        // indexOf returns -1 when no sheet column has the table column's exact name, and index -1
        // leaves the combo with no current item.
        combo->setCurrentIndex(worksheetColumns.indexOf(tableColumns.at(row)));
        m_matchingModel->setItem(row, 0, item);
        // The view takes ownership of the combo; columnMatches finds it again through indexWidget
        // at the same index.
        m_matchingView->setIndexWidget(m_matchingModel->index(row, 1), combo);
        item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
}

// Rows count from 1, so once the sheet has rows neither box goes below 1:
// a Part range can then never begin before the first data row.
void TableSettingsWidget::setRowCount(int n)
{
    // Example: n = 0 gives the range 0..0 and both boxes 0; n = 120 gives 1..120, with First
    // staying at 1 unless changed and To moved to 120, so the default Part range covers every row.
    const int minimum = n > 0 ? 1 : 0;
    m_firstBox->setRange(minimum, n);
    m_toBox->setRange(minimum, n);
    m_toBox->setValue(n);
}

int TableSettingsWidget::importMethod() const
{
    // Returns the id that addButton gave the checked button: 0 for Append, 1 for Cover.
    return m_methodGroup->checkedId();
}

int TableSettingsWidget::importContent() const
{
    return m_contentGroup->checkedId();
}

int TableSettingsWidget::firstRow() const
{
    // rowBox sets no decimals, so the cast keeps the whole number the box shows.
    return static_cast<int>(m_firstBox->value());
}

int TableSettingsWidget::lastRow() const
{
    return static_cast<int>(m_toBox->value());
}

QList<QMap<int, QString>> TableSettingsWidget::columnMatches() const
{
    QList<QMap<int, QString>> matches;
    // One entry per table column, keyed by its row; a row with no combo, or a combo with no
    // current item, gives an empty name.
    for (int row = 0; row < m_matchingModel->rowCount(); ++row) {
        const auto *combo =
            qobject_cast<QComboBox *>(m_matchingView->indexWidget(m_matchingModel->index(row, 1)));
        QMap<int, QString> entry;
        entry.insert(row, combo ? combo->currentText() : QString());
        matches << entry;
    }
    return matches;
}
