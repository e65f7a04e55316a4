/*
 * Lays out a left-aligned horizontal row of flat keyword buttons after a 43px lead, with a 30px
 * spacer after each button. setKeywords deletes the previous buttons together with their spacers,
 * then makes new ones. Each new button is sized from its text width, measured in one fixed font
 * and multiplied by the factor that styling the button sets. The buttons are collected in a
 * parentless button group that callers connect to, and the destructor deletes that group.
 */
#include "ShortcutsSearchWidget.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPushButton>
#include <cmath>

ShortcutsSearchWidget::ShortcutsSearchWidget(const int &, QWidget *parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_group(new QButtonGroup)
{
    m_layout->setAlignment(Qt::AlignLeft);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The lead spacing is the first layout item and stays through every setKeywords, which removes
    // only buttons and the spacer after each one.
    m_layout->addSpacing(43);
}

// The group has no parent (its buttons belong to the row).
ShortcutsSearchWidget::~ShortcutsSearchWidget()
{
    delete m_group;
}

void ShortcutsSearchWidget::setKeywords(const QStringList &keywords)
{
    // Widths are measured in this named font, not in the button's own font.
    const QFontMetricsF metrics(QFont(QStringLiteral("思源黑体 CN Medium")));
    for (QAbstractButton *old : m_group->buttons()) {
        m_group->removeButton(old);
        // The spacing that followed the button goes with it.
        const int index = m_layout->indexOf(old);
        // Taking the button's item shifts the later items down by one, so the same index then
        // gives the spacer that followed it. Deleting the layout items does not delete the widget,
        // which is deleted on its own below.
        if (index >= 0) {
            delete m_layout->takeAt(index);
            if (QLayoutItem *spacing = m_layout->takeAt(index))
                delete spacing;
        }
        delete old;
    }
    for (const QString &text : keywords) {
        const int width = qRound(metrics.boundingRect(text).width());
        auto *button = new QPushButton(text);
        // Styling runs before sizing because it sets m_sizeFactor. For example, if
        // scaledFontPx(14) returns 21, the factor is 1.5, and text 40px wide gives a 60x45 button.
        styleKeywordButton(button);
        button->setFixedSize(int(m_sizeFactor * width), int(m_sizeFactor * 30));
        m_group->addButton(button);
        m_layout->addWidget(button);
        m_layout->addSpacing(30);
    }
}

double ShortcutsSearchWidget::sizeFactor() const
{
    return m_sizeFactor;
}

QButtonGroup *ShortcutsSearchWidget::buttonGroup() const
{
    return m_group;
}

void ShortcutsSearchWidget::styleKeywordButton(QPushButton *button)
{
    const int px = scaledFontPx(14);
    // The factor is recomputed on every button, from the same scaled size of 14.
    m_sizeFactor = px / 14.0;
    button->setStyleSheet(
        button->styleSheet() + QStringLiteral("QPushButton{border: none;color: ") +
        QStringLiteral("#404040") + QStringLiteral(";font-size:") + QString::number(px) +
        QStringLiteral("px;}QPushButton:pressed{border-bottom: 1px solid ") +
        QStringLiteral("#0E75CC") +
        QStringLiteral(";border-top: none;border-left: none;border-right: "
                       "none;color:") +
        QStringLiteral("#0E75CC") + QStringLiteral(";}"));
    setFontHinting(button);
}
