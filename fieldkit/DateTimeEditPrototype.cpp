/*
 * Shows date or time sections as QLabels inside a splitter, alternating fields at even positions
 * and separators at odd positions. Subclasses implement rebuild, which recreates the labels
 * through rebuildSections, and refresh, which fills the field texts through refreshSections.
 * rebuildAndRefresh runs both, and rebuildKeepingSizes also keeps the handle positions. Between
 * holdRebuilds and releaseRebuilds these calls only record which rebuild is due, and the release
 * runs it once. printSections paints the same labels onto a painter at their laid-out widths.
 */
#include "DateTimeEditPrototype.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSplitterHandle>
#include <utility>

DateTimeEditPrototype::DateTimeEditPrototype(QWidget *parent) : QSplitter(parent)
{
    // printSections adds this width after every section, so the printed gaps match the handles.
    setHandleWidth(2);
    // Stops a section from being dragged down to zero width.
    setChildrenCollapsible(false);
    setStyleSheet("DateTimeEditPrototype{background-color: rgba(255, 255, 255, "
                  "80);}DateTimeEditPrototype::handle{background: #66CC99;}");
}

void DateTimeEditPrototype::setDateTime(const QDateTime &value)
{
    m_dateTime = value;
}

void DateTimeEditPrototype::setSeperatorType(const Datetime_Seperator_Type &type)
{
    m_seperatorType = type;
}

void DateTimeEditPrototype::setIsShowSeperator(bool show)
{
    m_isShowSeperator = show;
}

void DateTimeEditPrototype::setEditFont(const QFont &font)
{
    m_editFont = font;
    for (int i = 0; i < count(); ++i) {
        auto *label = qobject_cast<QLabel *>(widget(i));
        if (!label)
            continue;
        label->setFont(m_editFont);
        // Odd positions are separators, whose fixed width has to follow the new font; fields
        // stretch on their own.
        if (i % 2 == 1)
            fitLabelWidth(label);
    }
}

void DateTimeEditPrototype::setHandlesEnabled(bool enabled)
{
    for (int i = 0; i < count(); ++i)
        handle(i)->setEnabled(enabled);
}

void DateTimeEditPrototype::clearSections()
{
    // Deleting a child takes it out of the splitter at once.
    while (count() > 0)
        delete widget(0);
}

void DateTimeEditPrototype::addSectionLabel()
{
    QLabel *label = newLabel(QString());
    // Each field takes spare width with the same stretch factor, so fields share it evenly.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(label);
    setStretchFactor(count() - 1, 1);
}

void DateTimeEditPrototype::addSeperatorLabel(const QString &text)
{
    QLabel *label = newLabel(text);
    label->setMargin(0);
    // Fixes the separator's width to its text advance, so it does not grow when the splitter
    // resizes; a label with empty text gets width 0.
    fitLabelWidth(label);
    addWidget(label);
}

void DateTimeEditPrototype::setSectionText(int position, const QString &text)
{
    // A position that is out of range or holds no label is ignored.
    if (auto *label = qobject_cast<QLabel *>(widget(position)))
        label->setText(text);
}

void DateTimeEditPrototype::fitLabelWidth(QLabel *label)
{
    label->setFixedWidth(QFontMetrics(m_editFont).horizontalAdvance(label->text()));
}

void DateTimeEditPrototype::printSections(QPainter *painter, const QRectF &rect)
{
    // Makes sure the labels have widths even when the widget has never been shown.
    layoutSections();
    painter->save();
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    painter->setFont(m_editFont);
    int x = qRound(rect.left());
    const int top = qRound(rect.top());
    const int height = qRound(rect.height());
    for (int i = 0; i < count(); ++i) {
        QWidget *section = widget(i);
        auto *label = qobject_cast<QLabel *>(section);
        // Fields are always drawn and separators only when shown, but hidden separators still
        // advance x, so the fields keep their positions either way.
        if (label && (m_isShowSeperator || i % 2 == 0))
            painter->drawText(QRect(x, top, label->width(), height), Qt::AlignCenter,
                              label->text());
        x += section->width() + handleWidth();
    }
    painter->restore();
}

void DateTimeEditPrototype::layoutSections()
{
    // A visible splitter has already laid out its children.
    if (isVisible())
        return;
    // Sends QSplitter a resize to its own size, which makes it place its children, so widths and
    // sizes() are filled without showing it.
    QResizeEvent event(size(), size());
    QSplitter::resizeEvent(&event);
}

void DateTimeEditPrototype::holdRebuilds()
{
    m_rebuildsHeld = true;
}

void DateTimeEditPrototype::releaseRebuilds()
{
    // The hold is cleared before the due rebuild runs, so the calls below act at once instead of
    // being recorded again; exchange also resets the due state to None.
    m_rebuildsHeld = false;
    const DueRebuild due = std::exchange(m_dueRebuild, DueRebuild::None);
    switch (due) {
    case DueRebuild::None:
        break;
    case DueRebuild::Fresh:
        rebuildAndRefresh();
        break;
    case DueRebuild::KeepingSizes:
        rebuildKeepingSizes();
        break;
    case DueRebuild::FreshKeepingSizes:
        // The labels a keeping rebuild would build again right after a fresh
        // one differ at most in the separators' texts: only the sizes it
        // reads and sets are left to do.
        rebuildAndRefresh();
        layoutSections();
        setSizes(sizes());
        break;
    }
}

void DateTimeEditPrototype::rebuildAndRefresh()
{
    // While held, this overwrites any due state with Fresh, so a keeping rebuild requested earlier
    // no longer keeps sizes.
    if (m_rebuildsHeld) {
        m_dueRebuild = DueRebuild::Fresh;
        return;
    }
    rebuild();
    refresh();
}

void DateTimeEditPrototype::rebuildKeepingSizes()
{
    if (m_rebuildsHeld) {
        // Raises the due state: None becomes KeepingSizes and Fresh becomes FreshKeepingSizes; a
        // state that already keeps sizes stays as it is.
        if (m_dueRebuild == DueRebuild::None)
            m_dueRebuild = DueRebuild::KeepingSizes;
        else if (m_dueRebuild == DueRebuild::Fresh)
            m_dueRebuild = DueRebuild::FreshKeepingSizes;
        return;
    }
    // Lays out first so that even a splitter that is not shown reports real widths. setSizes then
    // applies them by position, so each rebuilt label gets the width its predecessor had.
    layoutSections();
    const QList<int> designed = sizes();
    rebuildAndRefresh();
    setSizes(designed);
}

void DateTimeEditPrototype::rebuildSections(const QList<int> &partsInOrder,
                                            const QStringList &partWords,
                                            Datetime_Seperator_Type wordsType)
{
    clearSections();
    // Word types put a separator after every field, including the last one (e.g. 日 after the day);
    // hidden words become two spaces.
    if (m_seperatorType == wordsType) {
        for (int part : partsInOrder) {
            addSectionLabel();
            addSeperatorLabel(m_isShowSeperator ? partWords.value(part) : QStringLiteral("  "));
        }
        return;
    }
    // Symbol types put separators only between fields. An empty result, for other word types or
    // unknown values, leaves the splitter with no labels at all.
    const QString between = textBetweenFields();
    if (between.isEmpty())
        return;
    for (int k = 0; k < partsInOrder.size(); ++k) {
        if (k > 0)
            addSeperatorLabel(between);
        addSectionLabel();
    }
}

void DateTimeEditPrototype::refreshSections(const QStringList &partTexts,
                                            const QList<int> &partIndices)
{
    // Steps over field positions only, with position 2k holding field k. E.g. indices {2,1,0} for
    // DayMonthYear place the day text first; a field that no part maps to is cleared.
    for (int position = 0; position < count(); position += 2) {
        const int field = position / 2;
        const int part = partIndices.indexOf(field);
        setSectionText(position, part < 0 ? QString() : partTexts.value(part));
    }
}

QLabel *DateTimeEditPrototype::newLabel(const QString &text)
{
    // Created without a parent; addWidget later reparents it into the splitter.
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(m_editFont);
    return label;
}

// The text between two fields for the symbol separator types; empty for the
// word types and unknown values, which put nothing between fields.
QString DateTimeEditPrototype::textBetweenFields() const
{
    QString symbol;
    switch (m_seperatorType) {
    case SeperatorDash:
        symbol = QStringLiteral("-");
        break;
    case SeperatorSlash:
        symbol = QStringLiteral("/");
        break;
    case SeperatorColon:
        symbol = QStringLiteral(":");
        break;
    default:
        return QString();
    }
    // A hidden symbol is replaced by one space.
    return m_isShowSeperator ? symbol : QStringLiteral(" ");
}
