#ifndef STYLEHELPERS_H
#define STYLEHELPERS_H

#include <QString>

class QAbstractButton;
class QColor;
class QIcon;
class QWidget;

// The program styles its widgets in code. Each function builds one style
// sheet from fixed pieces, the program's colours and screen-scaled sizes and
// sets it on the widget, replacing its sheet, except appendLineEditFontSize,
// which appends to it. Each says whether its sizes are scaled.

// Vertical hinting on a copy of the widget's font.
void setFontHinting(QWidget *w);
// Mode 0 or 1 set an unscaled font size (1 also a top margin); other modes
// leave the widget alone.
void setLabelFontSize(QWidget *w, int px, int mode);
void setLabelStyle(QWidget *w, const int &px, const QString &color);
void appendLineEditFontSize(QWidget *w, int px);
// The font size goes through scaledPx, not scaledFontPx.
void setFlatButtonStyle(QWidget *w, const int &px, const QString &textColor,
                        const QString &backgroundColor);
// Shows c as the background, labelled with the name of its inverse colour in
// that colour.
void setColorButtonStyle(QAbstractButton *b, const QColor &c);
void setWhiteIconButtonStyle(QAbstractButton *b, const QString &iconPath);
// A borderless button drawn by one image per state; paddings unscaled.
void setImageButtonStyle(QWidget *w, const QString &normalImage, const QString &hoverImage,
                         const QString &pressedImage, int verticalPadding, int horizontalPadding);
void setOutlinedIconButtonStyle(QWidget *w, const QString &normalImage, const QString &hoverImage,
                                const QString &pressedImage, int px);
// Scroll bars without arrow buttons; width unscaled.
void setVScrollBarStyle(QWidget *w, int width, const QString &background, const QString &handle,
                        const QString &border, const QString &handleHover);
void setHScrollBarStyle(QWidget *w, int width, const QString &background, const QString &handle,
                        const QString &border, const QString &handleHover);
void setToolButtonColorStyle(QWidget *w, int px, const QString &color, const QString &background);
void setComboBoxStyle(QWidget *w);
void setMenuBarStyle(QWidget *w);
void setRadioButtonStyle(QWidget *w);
// Adds each file for one mode of the icon, for both states.
void fillIconModes(QIcon &icon, const QString &normal, const QString &disabled,
                   const QString &active, const QString &selected);
void addDropShadow(QWidget *w);

#endif // STYLEHELPERS_H
