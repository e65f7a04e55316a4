/*
 * Wraps an editable QComboBox in a proxy item so a text value can be chosen from options or typed
 * in input mode, while design and print modes paint the value and a drop-down triangle directly.
 * The value flows two ways. The box's currentTextChanged writes contentData through
 * syncContentData, and setContentData and renew push contentData back through syncComboxText with
 * the box's signals blocked so the write does not echo. The box's geometry, font and visibility
 * follow the object's bounding rect, font and paint mode. For a read-only object in input mode, an
 * event filter on the box and its line edit stops user changes.
 */
#include "ControlObjCombx.h"

#include "SvgResource.h"

#include <QComboBox>
#include <QCompleter>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QSvgRenderer>

namespace {

// Builds the box's style sheet: a 1px border in the given colour, radius 3 and padding 1; the runs
// of blanks are only whitespace inside the rule.
QString comboStyleSheet(const QString &borderColor)
{
    const QString blanks(29, QLatin1Char(' '));
    return QStringLiteral("QComboBox{") + blanks + QStringLiteral("border: 1px solid ") +
           borderColor + QStringLiteral(";") + blanks + QStringLiteral("border-radius: 3px;") +
           blanks + QStringLiteral("padding: 1px 1px 1px 1px;}");
}

QFont verticallyHinted(QFont font)
{
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

ControlObjCombx::ControlObjCombx(QGraphicsItem *parent) : ControlObjText(parent)
{
    m_objType = OBJ_COMBX;
    m_comboBox = new QComboBox;
    m_comboBox->setFont(verticallyHinted(m_comboBox->font()));
    m_comboBox->setEditable(true);
    QLineEdit *edit = m_comboBox->lineEdit();
    edit->setFont(verticallyHinted(edit->font()));
    // Zero margins let the text use the whole line edit.
    edit->setTextMargins(0, 0, 0, 0);
    m_comboBox->setDuplicatesEnabled(true);
    // Typed text is never added as a new option; duplicate option texts are kept as given.
    m_comboBox->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox->setFont(font());
    auto *view = new QListView;
    view->setStyleSheet(QStringLiteral("QAbstractItemView::item {height: 1.1em;}"));
    m_comboBox->setView(view);
    m_comboBox->setStyleSheet(comboStyleSheet(QStringLiteral("#1ba39c")));
    // Both are filtered, because keys and mouse events can reach the line edit and the box
    // separately.
    m_comboBox->installEventFilter(this);
    edit->installEventFilter(this);

    m_widgetPrxy = new QGraphicsProxyWidget(this);
    m_widgetPrxy->setWidget(m_comboBox);
    // A zero minimum lets the box shrink to very small rectangles; it stays hidden until input
    // mode.
    m_widgetPrxy->setMinimumSize(0, 0);
    m_widgetPrxy->setVisible(false);
    setFocusProxy(m_widgetPrxy);

    connect(m_comboBox, &QComboBox::currentTextChanged, this, [this] { syncContentData(); });
    // activated is emitted only for a user's choice, so currentIndexChanged is not sent for
    // programmatic changes.
    connect(m_comboBox, QOverload<int>::of(&QComboBox::activated), this,
            &ControlObjCombx::onCurrentIndexChanged);
}

ControlObjCombx::~ControlObjCombx()
{
    // Detaching first means deleting the proxy does not delete the combo box again.
    m_widgetPrxy->setWidget(nullptr);
    delete m_comboBox;
    delete m_widgetPrxy;
}

void ControlObjCombx::renew()
{
    if (!isResetAtRenew())
        return;
    // Restores the preset and then shows it in the box.
    ControlObjText::setContentData(presetData());
    syncComboxText();
}

void ControlObjCombx::setBoundingRect(const QRectF &rect)
{
    ControlObjText::setBoundingRect(rect);
    syncCombxGeometry();
}

void ControlObjCombx::setContentData(const QVariant &data)
{
    ControlObjText::setContentData(data);
    syncComboxText();
}

void ControlObjCombx::setPaintMode(const Paint_Mode &mode)
{
    ControlObjPrototype::setPaintMode(mode);
    showHideCombx();
}

void ControlObjCombx::setFont(const QFont &font)
{
    ControlObjText::setFont(font);
    syncCombxFont();
}

void ControlObjCombx::setOptionList(const QStringList &options)
{
    {
        // Blocking keeps clearing and refilling from sending currentTextChanged, which would
        // otherwise write the first option into the value.
        const QSignalBlocker blocker(m_comboBox);
        m_comboBox->clear();
        m_comboBox->addItems(options);
        // Owned by the line edit, which deletes the one it replaces.
        auto *completer = new QCompleter(options, m_comboBox->lineEdit());
        // Completion matches options that contain the typed text anywhere, not only at the start.
        completer->setFilterMode(Qt::MatchContains);
        m_comboBox->setCompleter(completer);
    }
    // Refilling moves the combo box to the first option; the value is not
    // changed by that, so show the value again rather than a stranger.
    syncComboxText();
    setIsModified(true);
}

QStringList ControlObjCombx::optionList() const
{
    QStringList options;
    for (int i = 0; i < m_comboBox->count(); ++i)
        options << m_comboBox->itemText(i);
    return options;
}

QString ControlObjCombx::textAt(int index) const
{
    // An index at or beyond the count gives an empty string.
    return index < m_comboBox->count() ? m_comboBox->itemText(index) : QString();
}

int ControlObjCombx::currentIndx() const
{
    return m_comboBox->currentIndex();
}

void ControlObjCombx::setCurrentIndx(int index)
{
    // Not blocked, so the resulting currentTextChanged updates the value through syncContentData.
    m_comboBox->setCurrentIndex(index);
}

QString ControlObjCombx::currentText() const
{
    return m_comboBox->currentText();
}

void ControlObjCombx::setCurrentText(const QString &text)
{
    m_comboBox->setCurrentText(text);
}

void ControlObjCombx::setIsOptionsFromDB(bool on)
{
    m_isOptionsFromDB = on;
    setIsModified(true);
}

void ControlObjCombx::setBorderColor(const QString &color)
{
    // Replaces the whole style sheet; only the border colour differs from the default.
    m_comboBox->setStyleSheet(comboStyleSheet(color));
}

void ControlObjCombx::onCurrentIndexChanged(int index)
{
    // Adds the option source's table and column so listeners know where the options came from.
    emit currentIndexChanged(index, tableDB(), columnDB());
}

void ControlObjCombx::syncContentData()
{
    // Written directly rather than through setContentData, so the value is not pushed back into
    // the box; the box then takes the object's font again before listeners are told.
    m_contentData = QVariant(m_comboBox->currentText());
    adjustTextStyle();
    m_comboBox->setFont(font());
    emit contentDataChanged();
}

void ControlObjCombx::syncComboxText()
{
    const QSignalBlocker blocker(m_comboBox);
    // Blocked so that showing the value does not fire currentTextChanged and write it back.
    m_comboBox->setCurrentText(contentData().toString());
}

void ControlObjCombx::syncCombxGeometry()
{
    // One pixel more on every side, whatever the border width.
    const QRectF r = boundingRect();
    // Example: a rect of (10.4, 20.6, 100, 30) places the box at (9, 20, 102, 32).
    m_widgetPrxy->setGeometry(QRectF(qRound(r.x()) - 1, qRound(r.y()) - 1, qRound(r.width()) + 2,
                                     qRound(r.height()) + 2));
}

void ControlObjCombx::syncCombxFont()
{
    m_comboBox->setFont(font());
    // The line edit is set separately because it was given its own font in the constructor.
    m_comboBox->lineEdit()->setFont(font());
}

void ControlObjCombx::showHideCombx()
{
    // Any other mode leaves visibility unchanged.
    if (paintMode() == PAINT_DESIGN || paintMode() == PAINT_PRINT)
        m_widgetPrxy->setVisible(false);
    else if (paintMode() == PAINT_INPUT)
        m_widgetPrxy->setVisible(true);
}

void ControlObjCombx::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    ControlObjText::hoverEnterEvent(event);
    onHoverEvent(true);
}

void ControlObjCombx::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    ControlObjText::hoverLeaveEvent(event);
    onHoverEvent(false);
}

void ControlObjCombx::onHoverEvent(bool entered)
{
    // Re-enabled when the pointer leaves, so a read-only box is disabled only while hovered.
    if (paintMode() == PAINT_INPUT && isReadOnly())
        m_comboBox->setEnabled(!entered); // so that a read-only list cannot be opened
}

// Disabling while hovered does not stop the keyboard (Tab into the box, then
// the arrow keys) or a wheel turned over it: a read-only combo box in input
// mode lets through only focus moves and copying.
bool ControlObjCombx::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the event before the box or line edit sees it.
    if (paintMode() == PAINT_INPUT && isReadOnly() && blocksUserChange(event))
        return true;
    return ControlObjText::eventFilter(watched, event);
}

bool ControlObjCombx::blocksUserChange(const QEvent *event) const
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Tab and Backtab move focus, and copy and select-all change nothing, so only these keys
        // pass.
        return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
               !key->matches(QKeySequence::Copy) && !key->matches(QKeySequence::SelectAll);
    }
    // Each of these could change the text or open the list.
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

void ControlObjCombx::designPaint(QPainter *painter)
{
    ControlObjPrototype::designPaint(painter);
    drawCombxFeature(painter);
    drawCombxText(painter);
}

void ControlObjCombx::inputPaint(QPainter *)
{
    // The embedded combo box draws itself.
}

void ControlObjCombx::printPaint(QPainter *painter)
{
    // Printing draws only the text, without the triangle, and nothing when the object is not
    // printed.
    if (isPrint())
        drawCombxText(painter);
}

void ControlObjCombx::drawCombxText(QPainter *painter)
{
    painter->save();
    // fontColor is read as a QRgb, drawn with a 1-unit pen.
    painter->setPen(QPen(QColor(QRgb(fontColor())), 1));
    painter->setFont(font());
    painter->drawText(boundingRect(), prefix() + contentData().toString(), textOption());
    painter->restore();
}

void ControlObjCombx::drawCombxFeature(QPainter *painter)
{
    const QRectF r = boundingRect();
    // A 10×10 square 1 unit inside the top-right corner, e.g. (69, 1) for a rect at (0, 0) that is
    // 80 wide.
    const QRectF square(r.x() + r.width() - 11, r.y() + 1, 10, 10);
    painter->save();
    painter->fillRect(square, Qt::white);
    // Rendered as vectors at the target size, so it stays sharp at any scale.
    svgResource(QStringLiteral(":/image/image/triangle.svg"))->render(painter, square);
    painter->restore();
}
