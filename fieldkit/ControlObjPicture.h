#ifndef CONTROLOBJPICTURE_H
#define CONTROLOBJPICTURE_H

#include "ControlObjPrototype.h"
#include "FieldKitGlobal.h"

#include <QImage>

// How a picture fills its object, stored as int.
enum Picture_Fill_Mode : int
{
    FILL_KEEP_ASPECT = 0, // scaled to fit, aspect ratio kept, centred
    FILL_STRETCH = 1,     // stretched over the whole object
    FILL_ORIGINAL = 2     // the image's own size from the top-left corner
};

// An image on a ticket (logo, stamp, signature). Its content value is the
// image encoded as PNG bytes; the image and the content always change together
// through setImage().
class FIELDKIT_EXPORT ControlObjPicture : public ControlObjPrototype
{
public:
    explicit ControlObjPicture(QGraphicsItem *parent = nullptr);

    Picture_Fill_Mode fillMode() const { return m_fillMode; }
    QImage image() const { return m_image; }
    QString imgPath() const { return m_imgPath; }
    double angle() const { return m_angle; }
    bool canQuery() const { return m_canQuery; }
    // Where the image is drawn, in item coordinates.
    QRect targetRect() const { return m_targetRect; }

    void setFillMode(const Picture_Fill_Mode &mode);
    void setImage(const QImage &img);
    // The user's choice of a file: reads the image from disk. An empty path
    // removes the picture; a file that gives no image keeps the current one
    // and returns false so that the caller can tell the user.
    bool setImgPath(const QString &path);
    // Restores the path stored with a ticket without reading the file: the
    // stored bytes are the picture, even when the file has changed or is gone.
    void restoreImgPath(const QString &path);
    void setAngle(const double &angle);
    void setCanQuery(bool canQuery);

    static QByteArray imageToByteArray(const QImage *img);

    void renew() override;
    void setBoundingRect(const QRectF &rect) override;
    void setContentData(const QVariant &value) override;

    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;

private:
    void scaleImageRect();
    void drawPicture(QPainter *painter);

    Picture_Fill_Mode m_fillMode = FILL_KEEP_ASPECT;
    QImage m_image;
    QRect m_targetRect;
    QString m_imgPath;
    double m_angle = 0.0;
    bool m_canQuery = false;
};

#endif // CONTROLOBJPICTURE_H
