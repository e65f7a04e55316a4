#ifndef TEXTROOM_H
#define TEXTROOM_H

// Whether the texts of a shown widget tree fit the room their widgets give
// them: the font's metrics (descenders included) against the contents area
// the style computes, clipped by every ancestor up to the window or to the
// viewport of a scroll area (content there can be scrolled into view).
#include "PaintedTexts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

struct CutText
{
    QString widget; // class and object name
    QString text;
    QString why;
};

class TextRoom
{
public:
    static QList<CutText> cutTexts(QWidget *root)
    {
        QList<CutText> cut;
        QList<QWidget *> widgets{root};
        widgets += root->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (w->isVisibleTo(root) && w->isVisible() && !w->size().isEmpty())
                check(w, &cut);
        }
        return cut;
    }

    // The text as painted: mnemonic marks dropped, rich text made plain.
    static QString shownText(const QString &text, bool mnemonics)
    {
        QString plain = text;
        if (Qt::mightBeRichText(plain)) {
            QTextDocument document;
            document.setHtml(plain);
            plain = document.toPlainText();
        }
        if (mnemonics) {
            plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            plain.remove(QLatin1Char('&'));
            plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        }
        return plain;
    }

private:
    // The least room a push button leaves on either side of its caption.
    static constexpr int captionGap = 1;

    static void check(QWidget *w, QList<CutText> *cut)
    {
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, cut);
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            checkIndicatorButton(radio, QStyle::SE_RadioButtonContents, cut);
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            checkIndicatorButton(check, QStyle::SE_CheckBoxContents, cut);
        else if (auto *push = qobject_cast<QPushButton *>(w))
            checkPushButton(push, cut);
        else if (auto *tool = qobject_cast<QToolButton *>(w))
            checkToolButton(tool, cut);
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            checkTabBar(tabs, cut);
        else if (auto *header = qobject_cast<QHeaderView *>(w))
            checkHeader(header, cut);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            checkLineEdit(edit, cut);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            checkComboBox(combo, cut);
    }

    static QString name(const QWidget *w)
    {
        return QString::fromLatin1(w->metaObject()->className()) +
               (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName());
    }

    // The part of the widget's own rectangle that its ancestors leave shown.
    static QRect shownRect(const QWidget *w)
    {
        QRect shown = w->rect();
        const QWidget *child = w;
        for (const QWidget *parent = w->parentWidget(); parent && !child->isWindow();
             parent = parent->parentWidget()) {
            auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
            if (area && area->viewport() == parent)
                break;
            const QPoint offset = w->mapTo(parent, QPoint(0, 0));
            shown &= parent->rect().translated(-offset);
            child = parent;
        }
        return shown;
    }

    // Whether the glyphs of the text, laid out in the room as Qt lays them
    // out (lines centred, or at the top or bottom), keep inside it up and
    // down: the ink of the first and last line, descenders included.
    static QString inkOutside(const QFontMetrics &fm, const QString &text, const QRect &room,
                              Qt::Alignment alignment)
    {
        const QStringList parts = text.split(QLatin1Char('\n'));
        const int block = parts.size() * fm.height() + (parts.size() - 1) * fm.leading();
        int top = room.top() + (room.height() - block) / 2;
        if (alignment & Qt::AlignTop)
            top = room.top();
        else if (alignment & Qt::AlignBottom)
            top = room.bottom() + 1 - block;
        const int inkTop = top + fm.ascent() + fm.tightBoundingRect(parts.first()).top();
        const int inkBottom = top + (parts.size() - 1) * fm.lineSpacing() + fm.ascent() +
                              fm.tightBoundingRect(parts.last()).bottom();
        if (inkTop >= room.top() && inkBottom <= room.bottom())
            return QString();
        return QStringLiteral("ink from %1 to %2 px, room from %3 to %4")
            .arg(inkTop)
            .arg(inkBottom)
            .arg(room.top())
            .arg(room.bottom());
    }

    // Where the text lies across the room as aligned there (at the left,
    // centred or at the right), against the part of the room that is shown.
    static QString spanOutside(int width, const QRect &room, const QRect &shown,
                               Qt::Alignment alignment)
    {
        int left = room.left();
        if (alignment & Qt::AlignHCenter)
            left += (room.width() - width) / 2;
        else if (alignment & Qt::AlignRight)
            left = room.right() + 1 - width;
        const int right = left + width - 1;
        if (left >= shown.left() && right <= shown.right())
            return QString();
        return QStringLiteral("text from %1 to %2 px, shown from %3 to %4")
            .arg(left)
            .arg(right)
            .arg(shown.left())
            .arg(shown.right());
    }

    // The text's advance width against the room's, its ink against the
    // room's height; the room clipped by the ancestors.
    static void compare(QWidget *w, const QString &text, int neededWidth, const QRect &room,
                        const QFontMetrics &fm, Qt::Alignment alignment, QList<CutText> *cut)
    {
        if (text.trimmed().isEmpty())
            return;
        const QRect shown = room & shownRect(w);
        QString why;
        if (text.contains(QChar(0x2026)))
            why = QStringLiteral("elided");
        else if (neededWidth > shown.width())
            why = QStringLiteral("needs %1 px wide, has %2").arg(neededWidth).arg(shown.width());
        else
            why = spanOutside(neededWidth, room, shown, alignment);
        if (why.isEmpty())
            why = inkOutside(fm, text, shown, alignment);
        if (!why.isEmpty())
            cut->append({name(w), text, why});
    }

    static QSize lines(const QFontMetrics &fm, const QString &text)
    {
        int width = 0;
        const QStringList parts = text.split(QLatin1Char('\n'));
        // Spaces that end a line take no room on screen.
        for (QString part : parts) {
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            width = qMax(width, fm.horizontalAdvance(part));
        }
        return QSize(width, parts.size() * fm.height() + (parts.size() - 1) * fm.leading());
    }

    static void checkLabel(QLabel *label, QList<CutText> *cut)
    {
        if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return;
        const QString text = shownText(label->text(), false);
        const QFontMetrics fm(label->font());
        const int m = label->margin();
        const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
        if (!label->wordWrap()) {
            compare(label, text, lines(fm, text).width(), room, fm, label->alignment(), cut);
            return;
        }
        // A wrapping label is measured by its own layout: it breaks a line
        // that is exactly as wide as the font's advance says, and a line
        // that has the room must not be broken (a lone last word or "ん。").
        const int frame = label->height() - room.height();
        const int height = label->heightForWidth(label->width()) - frame;
        if (lines(fm, text).width() <= room.width()) {
            if (height > label->heightForWidth(100000) - frame)
                cut->append({name(label), text, QStringLiteral("wraps a line that has the room")});
            else
                compare(label, text, lines(fm, text).width(), room, fm, label->alignment(), cut);
            return;
        }
        const QRect shown = room & shownRect(label);
        if (height > shown.height())
            cut->append(
                {name(label), text,
                 QStringLiteral("wraps to %1 px high, has %2").arg(height).arg(shown.height())});
    }

    static void checkIndicatorButton(QAbstractButton *button, QStyle::SubElement contents,
                                     QList<CutText> *cut)
    {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(contents, &opt, button);
        const QString text = shownText(button->text(), true);
        const QFontMetrics fm(button->font());
        int needed = lines(fm, text).width();
        if (!opt.icon.isNull())
            needed += opt.iconSize.width() + 4;
        compare(button, text, needed, room, fm, Qt::AlignVCenter, cut);
    }

    static void checkPushButton(QPushButton *button, QList<CutText> *cut)
    {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        if (button->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        const QString text = shownText(button->text(), true);
        const QFontMetrics fm(button->font());
        int needed = lines(fm, text).width();
        if (!opt.icon.isNull())
            needed += opt.icon.actualSize(opt.iconSize).width() + 4;
        // A caption that touches both edges of its button reads as cut.
        if (!button->isFlat())
            needed += 2 * captionGap;
        compare(button, text, needed, room, fm, Qt::AlignVCenter, cut);
    }

    static void checkToolButton(QToolButton *button, QList<CutText> *cut)
    {
        const bool noIcon = button->icon().isNull();
        Qt::ToolButtonStyle style = button->toolButtonStyle();
        if (style == Qt::ToolButtonIconOnly && !noIcon)
            return;
        if (noIcon)
            style = Qt::ToolButtonTextOnly;
        QStyleOptionToolButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        opt.toolButtonStyle = style;
        opt.subControls = QStyle::SC_ToolButton;
        QRect room = button->style()->subControlRect(QStyle::CC_ToolButton, &opt,
                                                     QStyle::SC_ToolButton, button);
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, button);
        room.adjust(frame, frame, -frame, -frame);
        const QString text = shownText(button->text(), true);
        const QFontMetrics fm(button->font());
        int needed = lines(fm, text).width();
        const QSize icon = noIcon ? QSize() : button->icon().actualSize(opt.iconSize);
        // Where the common style puts the caption beside or under the icon.
        if (style == Qt::ToolButtonTextUnderIcon)
            room.adjust(0, icon.height() + 3, 0, -1);
        else if (style == Qt::ToolButtonTextBesideIcon)
            needed += icon.width() + 4;
        // A drop-down arrow sits in the bottom right corner, over the
        // caption's last line: the centred caption keeps clear of it.
        if (style == Qt::ToolButtonTextUnderIcon && button->menu() &&
            button->popupMode() != QToolButton::MenuButtonPopup) {
            const int arrow =
                button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
            room.adjust(arrow, 0, -arrow, 0);
        }
        compare(button, text, needed, room, fm, Qt::AlignVCenter, cut);
    }

    static void checkTabBar(QTabBar *bar, QList<CutText> *cut)
    {
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab opt;
            opt.initFrom(bar);
            opt.rect = bar->tabRect(i);
            opt.text = bar->tabText(i);
            opt.icon = bar->tabIcon(i);
            opt.iconSize = bar->iconSize();
            opt.shape = bar->shape();
            opt.documentMode = bar->documentMode();
            if (opt.rect.isEmpty())
                continue;
            QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            // The close button sits in the tab, beside the text.
            if (QWidget *side = bar->tabButton(i, QTabBar::RightSide)) {
                if (side->isVisible())
                    room.setRight(qMin(room.right(), side->geometry().left() - 1));
            }
            const QString text = shownText(bar->tabText(i), true);
            if (!(room & shownRect(bar)).isEmpty())
                compare(bar, text, lines(fm, text).width(), room, fm, Qt::AlignVCenter, cut);
        }
    }

    static void checkHeader(QHeaderView *header, QList<CutText> *cut)
    {
        if (!header->model())
            return;
        const QFontMetrics fm(header->font());
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
                continue;
            // A section scrolled out of view is measured as it shows when
            // scrolled into view; a header given no room across shows none.
            const int size = header->sectionSize(logical);
            const bool across = header->orientation() == Qt::Horizontal;
            if (header->viewport()->rect().isEmpty())
                return;
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.rect = across ? QRect(0, 0, size, header->viewport()->height())
                              : QRect(0, 0, header->viewport()->width(), size);
            opt.section = logical;
            opt.orientation = header->orientation();
            if (across)
                opt.state |= QStyle::State_Horizontal;
            opt.text = header->model()
                           ->headerData(logical, header->orientation(), Qt::DisplayRole)
                           .toString();
            opt.textAlignment = header->defaultAlignment();
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? QStyleOptionHeader::SortDown
                                        : QStyleOptionHeader::SortUp;
            const QRect room =
                header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
            const QString text = shownText(opt.text, false);
            if (text.trimmed().isEmpty())
                continue;
            QString why;
            if (lines(fm, text).width() > room.width())
                why = QStringLiteral("needs %1 px wide, has %2")
                          .arg(lines(fm, text).width())
                          .arg(room.width());
            else
                why = inkOutside(fm, text, room, opt.textAlignment);
            if (!why.isEmpty())
                cut->append({name(header), text, why});
        }
    }

    // The text area of a line edit as QLineEdit lays it out.
    static QRect lineEditRoom(QLineEdit *edit)
    {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame()
                            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit)
                            : 0;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        room = room.marginsRemoved(edit->textMargins());
        // A widget laid over the field (a search button inside it) takes its
        // side of the room; the field's own action icons are in the margins.
        for (QWidget *child :
             edit->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect over = child->geometry();
            if (!child->isVisibleTo(edit) || !over.intersects(room) ||
                child->inherits("QLineEditIconButton"))
                continue;
            if (over.center().x() > room.center().x())
                room.setRight(qMin(room.right(), over.left() - 1));
            else
                room.setLeft(qMax(room.left(), over.right() + 1));
        }
        return room.adjusted(2, 1, -2, -1);
    }

    static void checkLineEdit(QLineEdit *edit, QList<CutText> *cut)
    {
        if (qobject_cast<QComboBox *>(edit->parentWidget()) &&
            !qobject_cast<QComboBox *>(edit->parentWidget())->isEditable())
            return;
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (edit->echoMode() != QLineEdit::Normal)
            return;
        const QFontMetrics fm(edit->font());
        compare(edit, text, fm.horizontalAdvance(text), lineEditRoom(edit), fm, Qt::AlignVCenter,
                cut);
    }

    // Every item whole in the open list: its text in the list's own font,
    // with the margins the item view leaves on either side of a text.
    static void checkComboList(QComboBox *combo, QList<CutText> *cut)
    {
        if (combo->count() == 0)
            return;
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        const QRect viewport = view->viewport()->rect();
        const QFontMetrics fm(view->font());
        const int margin =
            view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (int i = 0; i < combo->count(); ++i) {
            const QModelIndex index =
                combo->model()->index(i, combo->modelColumn(), combo->rootModelIndex());
            const QRect item = view->visualRect(index);
            const QString text = combo->itemText(i);
            int needed = fm.horizontalAdvance(text) + 2 * margin;
            if (!combo->itemIcon(i).isNull())
                needed += combo->iconSize().width() + 4;
            const int room =
                qMin(item.right(), viewport.right()) - qMax(item.left(), viewport.left()) + 1;
            if (!text.trimmed().isEmpty() && needed > room)
                cut->append({name(combo) + QStringLiteral(" (open list)"), text,
                             QStringLiteral("needs %1 px wide, has %2").arg(needed).arg(room)});
        }
        combo->hidePopup();
    }

    // Every item the user can choose, as the closed box paints it and in the
    // open list. The closed box is measured by its painting, not by the
    // style's field: a style sheet rule may size the box and leave the label
    // to the base style, whose field is narrower.
    static void checkComboBox(QComboBox *combo, QList<CutText> *cut)
    {
        checkComboList(combo, cut);
        if (combo->isEditable())
            return;
        const int current = combo->currentIndex();
        const QSignalBlocker quiet(combo);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            checkClosedLabel(combo, combo->itemText(i), cut);
        }
        combo->setCurrentIndex(current);
    }

    static void checkClosedLabel(QComboBox *combo, const QString &text, QList<CutText> *cut)
    {
        if (text.trimmed().isEmpty())
            return;
        const QList<PaintedText> painted = PaintedTexts::of(combo);
        if (painted.size() != 1 || painted.first().text != text) {
            const QString shown = painted.isEmpty()
                                      ? QStringLiteral("nothing")
                                      : QLatin1Char('"') + painted.first().text + QLatin1Char('"');
            cut->append({name(combo), text, QStringLiteral("painted as ") + shown});
            return;
        }
        const PaintedText &label = painted.first();
        const int left = qFloor(label.drawn.left());
        if (label.drawn.left() < label.clip.left()) {
            cut->append({name(combo), text, QStringLiteral("starts left of its room")});
            return;
        }
        // The room from where the text starts to where the clip ends. The
        // advance is rounded as the font's metrics (and the box's size hint)
        // round it: a fraction of a pixel past the room holds no ink.
        const QRect room(left, qCeil(label.clip.top()), qFloor(label.clip.right()) - left,
                         qFloor(label.clip.bottom()) - qCeil(label.clip.top()));
        compare(combo, text, qRound(label.drawn.width()), room, QFontMetrics(combo->font()),
                Qt::AlignVCenter, cut);
    }
};

#endif // TEXTROOM_H
