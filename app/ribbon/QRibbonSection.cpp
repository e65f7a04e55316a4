/*
 * Lays out one ribbon group: a grid of buttons above a centred grey title, with a 3-pixel vertical
 * line at the right. Buttons go into the grid at a cursor (m_row, m_column, m_savedRow) that
 * addLargeWidget, addSmallWidget, nextRow and beginColumn move. Each added button first gets its
 * size policy, an icon size taken from a design-size table, and a caption fit.
 */
#include "QRibbonSection.h"

#include "QRibbonScale.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Design sizes of a button and of the icon it gets, per size kind; both are
// scaled for the screen as the ribbon controls scale their fixed sizes.
struct IconRule
{
    // The size kind the rule applies to. The button size must match exactly once scaled, and the
    // button then gets the scaled icon size.
    int kind;
    QSize button;
    QSize icon;
};

// The first matching rule wins. A button whose fixed size matches no rule keeps its icon size, so
// its fixed size must be set before it is added.
const IconRule iconRules[] = {
    {0, QSize(105, 44), QSize(25, 25)},
    {1, QSize(86, 86), QSize(42, 42)},
    {1, QSize(76, 86), QSize(35, 35)},
    {1, QSize(62, 86), QSize(42, 42)},
};

} // namespace

QRibbonSection::QRibbonSection(QWidget *parent, const QString &title, const bool &whiteSeparator)
    : QWidget(parent), m_whiteSeparator(whiteSeparator)
{
    setupSection(title);
}

QRibbonSection::~QRibbonSection() = default;

void QRibbonSection::setupSection(const QString &title)
{
    setFixedHeight(scaledPx(121));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 0, 2, 0);
    outer->setSpacing(2);

    auto *separator = new QFrame(this);
    separator->setFrameStyle(QFrame::VLine | QFrame::Plain);
    separator->setFixedWidth(3);
    separator->setContentsMargins(0, 3, 0, 5);
    separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A white line blends into the ribbon's white background, while the grey one shows.
    separator->setStyleSheet(separator->styleSheet() + (m_whiteSeparator
                                                            ? "QFrame { color: #FFFFFF; }"
                                                            : "QFrame { color: #ECECEC; }"));

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *buttonArea = new QWidget(this);
    m_gridLayout = new QGridLayout(buttonArea);
    m_gridLayout->setContentsMargins(2, 0, 2, 0);
    m_gridLayout->setSpacing(2);

    auto *titleArea = new QWidget(this);
    auto *titleLayout = new QHBoxLayout(titleArea);
    titleLayout->setContentsMargins(0, 5, 0, 0);

    auto *titleLabel = new QLabel(title, this);
    setFontHinting(titleLabel);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(titleLabel->styleSheet() + "QLabel{color: " + "#8C8C8C" +
                              ";font-size:" + QString::number(scaledFontPx(14)) + "px ;}");

    titleLayout->addWidget(titleLabel, 1);
    column->addWidget(buttonArea, 1);
    column->addWidget(titleArea, 0);
    outer->addLayout(column, 1);
    outer->addWidget(separator, 1);
}

int QRibbonSection::usedColumns() const
{
    // QGridLayout reports one column even while it is empty.
    return m_gridLayout->count() == 0 ? 0 : m_gridLayout->columnCount();
}

void QRibbonSection::addLargeWidget(QAbstractButton *button, int sizeKind)
{
    adjustButton(button, sizeKind);
    const int column = usedColumns();
    // Worked trace on an empty grid: a large button goes to row 0, columns 0-1, and the cursor
    // moves to column 2. A small button with span 1 lands at (0,2), and the cursor moves to 3.
    // nextRow then sets row 1 and column 3 - 1 = 2, so the next small button sits under the first
    // one.
    m_savedRow = m_row;
    m_row = 0;
    m_gridLayout->addWidget(button, 0, column, 2, 2);
    m_column = column + 2;
}

void QRibbonSection::addSmallWidget(QAbstractButton *button, int sizeKind, int columnSpan)
{
    adjustButton(button, sizeKind);
    m_gridLayout->addWidget(button, m_row, m_column, 1, columnSpan);
    m_column += columnSpan;
}

void QRibbonSection::nextRow()
{
    ++m_savedRow;
    m_row = m_savedRow;
    m_column = usedColumns() - 1;
}

void QRibbonSection::beginColumn()
{
    m_column = usedColumns();
    m_savedRow = m_row;
    m_row = 0;
}

void QRibbonSection::adjustButton(QAbstractButton *button, int sizeKind)
{
    // Only kinds 0 and 1 expand and get an icon size from the table; other kinds keep their own
    // policy and icon size.
    if (sizeKind == 0 || sizeKind == 1) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        for (const IconRule &rule : iconRules) {
            if (rule.kind == sizeKind && button->size() == ribbonScaledSize(rule.button)) {
                button->setIconSize(ribbonScaledSize(rule.icon));
                break;
            }
        }
    }
    // This runs last because it reads the icon size set above and may shrink it for a two-line
    // caption.
    fitRibbonCaption(button);
}
