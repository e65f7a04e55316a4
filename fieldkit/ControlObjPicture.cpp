/*
 * Picture object: it holds a decoded image and, as its content, the same image encoded as PNG
 * bytes. Every way of setting the picture (a file path, raw bytes or an image) ends in setImage,
 * which stores both and then recomputes where the image is drawn. scaleImageRect turns the fill
 * mode and the bounding rectangle into a target rectangle. drawPicture paints into that rectangle,
 * clipped to the object and rotated by the angle.
 */
#include "ControlObjPicture.h"

#include <QBuffer>
#include <QPainter>

ControlObjPicture::ControlObjPicture(QGraphicsItem *parent) : ControlObjPrototype(parent)
{
    m_objType = OBJ_PICTURE;
}

void ControlObjPicture::setFillMode(const Picture_Fill_Mode &mode)
{
    m_fillMode = mode;
    scaleImageRect();
    setIsModified(true);
}

void ControlObjPicture::setImage(const QImage &img)
{
    m_image = img;
    // Uses the base setter: this class's setContentData calls setImage, so calling it from here
    // would recurse.
    ControlObjPrototype::setContentData(QVariant(imageToByteArray(&img)));
    scaleImageRect();
    setIsModified(true);
}

bool ControlObjPicture::setImgPath(const QString &path)
{
    m_imgPath = path;
    setIsModified(true);
    if (path.isEmpty()) {
        setImage(QImage());
        return true;
    }
    const QImage img(path);
    // A file that gives no image leaves the image and the content unchanged, although the new path
    // is already stored.
    if (img.isNull())
        return false;
    setImage(img);
    return true;
}

void ControlObjPicture::restoreImgPath(const QString &path)
{
    m_imgPath = path;
}

void ControlObjPicture::setAngle(const double &angle)
{
    m_angle = angle;
    setIsModified(true);
}

void ControlObjPicture::setCanQuery(bool canQuery)
{
    m_canQuery = canQuery;
    setIsModified(true);
}

QByteArray ControlObjPicture::imageToByteArray(const QImage *img)
{
    QByteArray bytes;
    if (!img || img->isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A quality of -1 asks Qt for its default PNG compression.
    img->save(&buffer, "PNG", -1);
    return bytes;
}

void ControlObjPicture::renew()
{
    if (isResetAtRenew())
        ControlObjPicture::setContentData(presetData());
}

void ControlObjPicture::setBoundingRect(const QRectF &rect)
{
    ControlObjPrototype::setBoundingRect(rect);
    scaleImageRect();
}

void ControlObjPicture::setContentData(const QVariant &value)
{
    ControlObjPrototype::setContentData(value);
    // Whatever format the bytes came in, the content ends up as PNG.
    setImage(QImage::fromData(value.toByteArray()));
}

void ControlObjPicture::designPaint(QPainter *painter)
{
    drawPicture(painter);
    ControlObjPrototype::designPaint(painter);
}

void ControlObjPicture::inputPaint(QPainter *painter)
{
    drawPicture(painter);
    drawBorder(painter);
}

void ControlObjPicture::printPaint(QPainter *painter)
{
    if (isPrint())
        drawPicture(painter);
}

void ControlObjPicture::scaleImageRect()
{
    if (!m_image.isNull()) {
        const QRectF r = boundingRect();
        switch (m_fillMode) {
        case FILL_KEEP_ASPECT: {
            // Example: a 400 x 200 image in a 100 x 100 rectangle becomes 100 x 50, centred on the
            // rectangle's centre.
            const QSize size =
                m_image.size().scaled(qRound(r.width()), qRound(r.height()), Qt::KeepAspectRatio);
            m_targetRect = QRect(QPoint(0, 0), size);
            m_targetRect.moveCenter(
                QPoint(qRound(r.x() + r.width() / 2), qRound(r.y() + r.height() / 2)));
            break;
        }
        case FILL_STRETCH:
            m_targetRect =
                QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
            break;
        case FILL_ORIGINAL:
            m_targetRect = QRect(QPoint(qRound(r.x()), qRound(r.y())), m_image.size());
            break;
        default:
            break;
        }
    }
    // Repaints even when there is no image and the target rectangle is left unchanged.
    update();
}

void ControlObjPicture::drawPicture(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->save();
    // The clip replaces any clip already set on the painter, so a rotated image can't paint
    // outside the object's rectangle.
    painter->setClipRect(boundingRect(), Qt::ReplaceClip);
    painter->rotate(m_angle); // about the item origin, not the object's centre
    painter->drawImage(QRectF(m_targetRect), m_image, QRectF(m_image.rect()));
    painter->restore();
}
