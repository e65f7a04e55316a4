#ifndef UIKITEXPANDABLE_H
#define UIKITEXPANDABLE_H

#include "WidgetryGlobal.h"

#include <QWidget>

class QPropertyAnimation;
class QSpacerItem;
class QVBoxLayout;
class UIKitButton;
class UIKitContainer;
class UIKitLabel;

// A panel with a grey title bar (title and arrow button) above a content
// frame whose height opens and closes with an animation. A press anywhere on
// the title bar toggles it; the caller fills the content through the add
// operations. The animation drives the frame through the property
// m_remExpandHeight, between 0 and the full height in rem.
class WIDGETRY_EXPORT UIKitExpandable : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double m_remExpandHeight READ remExpandHeight WRITE setRemExpandHeight NOTIFY
                   remExpandHeightChanged)

public:
    UIKitExpandable(const QString &title, double remExpandHeight, QWidget *parent = nullptr);

    void expand();
    void unexpand();
    double remExpandHeight() const { return m_remExpandHeight; }
    void setRemExpandHeight(double h);
    void updateExpandedHeight(double h);
    void initAnimationStates();
    void setRemWidth(double w);
    void setTitle(const QString &t);
    void setSpacing(double rem);
    void addWidget(QWidget *w);
    void addLayout(QLayout *l);
    void addSpacerItem(QSpacerItem *s);

signals:
    void remExpandHeightChanged();
    void animationStarted();
    void animationFinished();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void buildTitleBar(const QString &title);
    void buildContent();
    void runAnimation(bool opening);

    QVBoxLayout *mainLayout = nullptr;
    UIKitContainer *titleBar = nullptr;
    UIKitLabel *titleLabel = nullptr;
    UIKitButton *expandButton = nullptr;
    UIKitContainer *contentFrame = nullptr;
    UIKitContainer *contentContainer = nullptr;
    QPropertyAnimation *expandAnimation = nullptr;
    double m_remExpandHeight = 0;
    double animationStartRem = 0;
    double animationEndRem = 0;
    bool isExpanded = true;
};

#endif // UIKITEXPANDABLE_H
