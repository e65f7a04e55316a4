#ifndef UIKITBUTTONGROUP_H
#define UIKITBUTTONGROUP_H

#include "Direction.h"
#include "WidgetryGlobal.h"

#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class UIKitButton;

// A row or column of checkable toggle buttons (ids 0, 1, 2 ... in the order of
// adding) under one QButtonGroup: single or multiple choice. In single choice
// with isUncheckable on, a second click on the chosen button clears the
// choice and emits buttonClicked(-1).
class WIDGETRY_EXPORT UIKitButtonGroup : public QWidget
{
    Q_OBJECT

public:
    enum Mode
    {
        SingleChoice = 0,
        MultipleChoice = 1
    };

    UIKitButtonGroup(Direction direction, double fontRemSz, const QSizeF &buttonRemSize,
                     UIKitButtonGroup::Mode mode, double remSpacing, QWidget *parent = nullptr);
    UIKitButtonGroup(Direction direction, int fontPxSz, const QSize &buttonPxSize,
                     UIKitButtonGroup::Mode mode, int pxSpacing, QWidget *parent = nullptr);

    UIKitButton *addIconButton(const QString &base);
    UIKitButton *addIconButton(const QIcon &icon);
    UIKitButton *addTextButton(const QString &text);

    void setRemSpacing(double spacing);
    void setPxSpacing(int spacing);
    bool isUncheckable() const { return m_isUncheckable; }
    void setIsUncheckable(bool on) { m_isUncheckable = on; }
    QSizeF iconRemSz() const;
    void setIconRemSz(const QSizeF &size);
    void setIconPxSz(const QSize &size);
    void setAlignment(Qt::Alignment alignment);
    int checkedId();
    void setCheckedId(int id);
    bool isNoButtonChecked();

signals:
    void buttonClicked(int id);

public slots:
    void onButtonClicked(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initLayout(Direction direction);
    void initButtonGroup();
    UIKitButton *appendButton(UIKitButton *button);

    QBoxLayout *boxLayout = nullptr; // not "layout": QWidget::layout() stays reachable
    Mode mode;
    QButtonGroup *buttonGroup = nullptr;
    QSize buttonSize{-1, -1};
    QSize iconSize{-1, -1};
    int fontPxSz = 1;
    int count = 0;
    bool m_isUncheckable = false;
    int lastClickedId = -1;
};

#endif // UIKITBUTTONGROUP_H
