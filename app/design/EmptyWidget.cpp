#include "EmptyWidget.h"

#include "ShellGlobals.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

EmptyWidget::EmptyWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(scaledPx(250));
    auto *picture = new QLabel;
    picture->setFixedSize(scaledPx(250), scaledPx(203));
    picture->setScaledContents(true);
    picture->setStyleSheet(QStringLiteral("QLabel{background-color: white; border: none;}"));
    picture->setPixmap(QPixmap(QStringLiteral(":/WorkSpace/Images/emptyBarTop.png")));
    layout->addWidget(picture);
    layout->addStretch();
}
