/*
 * Builds a borderless list in icon mode whose items have a rounded grey outline, turn blue when
 * selected and get a blue border on hover. Sizes given in rem go through LenConverter. addImage
 * scales each picture to the icon size in force at that moment, so setIconRemSz must come before
 * the images it should shape.
 */
#include "UIKitImageList.h"

#include "LenConverter.h"
#include "ThinScrollBarStyle.h"

#include <QScrollBar>

UIKitImageList::UIKitImageList(QWidget *parent) : QListWidget(parent)
{
    // Ctrl and Shift clicks extend the selection; a plain click selects one item.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setStyleSheet("UIKitImageList { border: none; outline: 0px; }UIKitImageList::item {outline: "
                  "0px;border-radius: 3px;border: 1px solid #d3d3d3;}UIKitImageList::item:selected "
                  "{background: #108ee9;}UIKitImageList::item:hover {border-color: #108ee9;}");
    verticalScrollBar()->setStyleSheet(ThinScrollBarStyle::sheet(ThinScrollBarStyle::AllSides));
    setViewMode(QListView::IconMode);
    // Static movement keeps items from being dragged around the grid; Adjust lays them out again
    // whenever the list is resized.
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
}

void UIKitImageList::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitImageList::setIconRemSz(const double &w, const double &h)
{
    setIconSize(QSize(LenConverter::remToPx(w), LenConverter::remToPx(h)));
}

// A file that cannot be read still gets its item, without a picture.
void UIKitImageList::addImage(const QString &path)
{
    auto *item = new QListWidgetItem(this, QListWidgetItem::Type);
    const QImage image(path);
    if (image.isNull())
        return;
    // IgnoreAspectRatio stretches: a 200x100 picture with a 64x64 icon size becomes 64x64.
    const QImage scaled = image.scaled(iconSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    item->setIcon(QIcon(QPixmap::fromImage(scaled)));
}

void UIKitImageList::showEvent(QShowEvent *e)
{
    QListWidget::showEvent(e);
    // Row -1 leaves no current item each time the list is shown.
    setCurrentRow(-1);
}
