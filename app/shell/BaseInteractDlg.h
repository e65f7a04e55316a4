#ifndef BASEINTERACTDLG_H
#define BASEINTERACTDLG_H

#include <QDialog>
#include <QSize>

// The frame of the program's own dialogs: a frameless, translucent dialog
// that shows a white rounded panel with a drop shadow, a title strip that
// moves the window and a close button (reject()). Subclasses and the message
// boxes set their layout on contentWidget(). Sizes are the panel's, in
// unscaled pixels, title strip included; the dialog is larger by a
// transparent margin for the shadow, and everything is scaled. Where the
// desktop cannot blend see-through windows (DesktopCompositing) the dialog
// is opaque, without shadow or margin: the panel fills it.
class BaseInteractDlg : public QDialog
{
    Q_OBJECT

public:
    explicit BaseInteractDlg(const QSize &centerSize, QWidget *parent = nullptr);

    QWidget *contentWidget() const;
    // A width or height of 0 leaves the dialog's own width or height as it
    // was; the panel takes the size as given.
    void setCenterSize(const QSize &size);
    // Widens the panel (and the dialog with it) by the given pixels, or to
    // its layout's least width where that is more (within the screen's
    // width), then makes it as high as its layout needs at that width. Never
    // shrinks it.
    void growCenter(int extraWidth);

private:
    void buildFrame();

    QWidget *m_centerWidget = nullptr;
    QWidget *m_contentWidget = nullptr;
    QSize m_centerSize;
};

#endif // BASEINTERACTDLG_H
