#ifndef UIKITIMAGELIST_H
#define UIKITIMAGELIST_H

#include "WidgetryGlobal.h"

#include <QListWidget>

// A list of pictures shown as thumbnails of one size (each picture stretched
// to the icon size in force when it is added), without text.
class WIDGETRY_EXPORT UIKitImageList : public QListWidget
{
    Q_OBJECT

public:
    explicit UIKitImageList(QWidget *parent = nullptr);

    void setRemWidth(double w);
    void setIconRemSz(const double &w, const double &h);
    void addImage(const QString &path);

protected:
    void showEvent(QShowEvent *e) override;
};

#endif // UIKITIMAGELIST_H
