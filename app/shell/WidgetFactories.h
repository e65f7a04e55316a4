#ifndef WIDGETFACTORIES_H
#define WIDGETFACTORIES_H

#include <QSize>
#include <QString>
#include <Qt>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// Plain Qt widgets, made without parent, with font hinting, fixed sizes and
// validators set; the caller's layout adopts them. A fixed width or height
// "if not 0" is applied only when its value, after any scaling, is not 0.

// Unscaled fixed width and height, each if not 0.
QLabel *createLabel(const QString &text, int width, int height);
// As createLabel, with scaled width and height.
QLabel *createScaledLabel(const QString &text, int width, int height);
// Scaled fixed width and height, each if not 0.
QPushButton *createPushButton(int width, int height, const QString &text);
// The program's cancelling (white) and confirming (blue) dialog buttons,
// wider where their caption needs more room than the design gives it.
QPushButton *createSecondaryButton(int width, int height, int px, const QString &text);
QPushButton *createPrimaryButton(int width, int height, int px, const QString &text);
// Scaled sizes; pattern (Latin-1, may be null) becomes a validator.
QLineEdit *createLineEdit(int width, int height, int px, const QString &placeholder,
                          const char *pattern);
// Scaled fixed size, always applied.
QToolButton *createToolButton(int width, int height, const QString &text,
                              Qt::ToolButtonStyle style);
// Unscaled fixed width and height, each if not 0; the pattern validates only
// an editable combo box.
QComboBox *createComboBox(int width, int height, bool editable, const char *pattern);
// Unscaled fixed size, always applied.
QDoubleSpinBox *createDoubleSpinBox(int width, int height, double minimum, double maximum);
QSpinBox *createSpinBox(int width, int height, int minimum, int maximum);

// The width and height a text takes (one line per '\n') in the font the
// widget's style sheet gives it.
QSize textRoomFor(QWidget *widget, const QString &text);
// A widget whose size the design fixes grows to what its text needs plus
// the given room for padding, borders and icon; never below the fixed size.
// Grows a fixed-size button to what its caption needs in its font.
void fitButtonToCaption(QPushButton *button);
void growFixedWidthToText(QWidget *widget, const QString &text, int extra = 0);
// Fixes a drop-down's open list to the box's size hint, or wider where an
// item needs more in the list's own font (with its margins and the room of a
// vertical scroll bar), so that the list shows every item whole.
void fixListWidthToItems(QComboBox *combo);
void growFixedHeightToText(QWidget *widget, const QString &text, int extra = 0);

// Keeps a framed window's title bar on the screen, so that it can be moved:
// before it is first shown a window knows no frame, and where it is almost as
// high as the screen Qt's guess can put the title bar above the screen's top.
// The frame of a window already shown stands for the one it will get. Call it
// from the window's showEvent, before the window is mapped.
void keepTitleBarOnScreen(QWidget *window);

#endif // WIDGETFACTORIES_H
