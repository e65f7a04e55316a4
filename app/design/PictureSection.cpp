/*
 * Edits a picture object's image file, fill mode and query flag; other kinds leave the section
 * without an object. The Path box only displays the object's path: a new image comes from the
 * browse button, which reads the file and pushes one command carrying both the old and new paths
 * and image bytes. Fill mode and query changes each push one command with the old and new value.
 */
#include "PictureSection.h"

#include "ControlManage.h"
#include "ControlObjPicture.h"
#include "MessageBoxes.h"
#include "PicCanQueryCommand.h"
#include "PicFillModeCommand.h"
#include "PicImgPathCommand.h"
#include "PromptLayer.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {
ControlObjPicture *pictureOf(ControlObjPrototype *obj)
{
    // No type check: obj() holds a picture or null here, and a null pointer stays null through the
    // cast.
    return static_cast<ControlObjPicture *>(obj);
}

// The image of a regular, readable file; null for anything else.
QImage readImage(const QString &path)
{
    const QFileInfo info(path);
    // Directories, missing and unreadable files give a null image before any decoding is tried; a
    // file that cannot be decoded gives one too.
    if (!info.isFile() || !info.isReadable())
        return QImage();
    return QImage(path);
}
} // namespace

PictureSection::PictureSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    auto *pathLayout = new QHBoxLayout;
    pathLayout->setContentsMargins(0, 0, 0, 0);
    // No signal of the path edit is connected, so typing in it changes nothing on the object.
    m_pathEdit = createLineEdit(80, 24, 0, QString(), nullptr);
    m_browseBtn = createPushButton(24, 24, QString());
    setWhiteIconButtonStyle(m_browseBtn, QStringLiteral(":/Login/Images/browse.svg"));
    pathLayout->addWidget(m_pathEdit);
    pathLayout->addWidget(m_browseBtn);
    addLayoutRow(tr("Path"), pathLayout);
    addComboBoxRow(tr("Fill Mode"), m_fillModeCmbx);
    addCheckBoxRow(tr("Query"), m_queryChckBx);
    // The item index is used as the Picture_Fill_Mode value both when filling and when pushing a
    // change.
    m_fillModeCmbx->addItems({tr("Keep aspect ratio"), tr("Stretch"), tr("Original Size")});
    connect(m_browseBtn, &QPushButton::clicked, this, &PictureSection::onClickedBrwsBtn);
    connect(m_fillModeCmbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PictureSection::onFillModeChanged);
    connect(m_queryChckBx, &QCheckBox::toggled, this, &PictureSection::onCanQueryChanged);
}

void PictureSection::setObj(ControlObjPrototype *obj)
{
    const bool served = obj && obj->objType() == OBJ_PICTURE;
    SectionPrototype::setObj(served ? obj : nullptr);
    if (served)
        syncPicParamFromObj();
}

void PictureSection::blockEditorSignals(bool block)
{
    // The path edit is left out since nothing listens to it.
    m_fillModeCmbx->blockSignals(block);
    m_queryChckBx->blockSignals(block);
}

void PictureSection::syncPicParamFromObj()
{
    ControlObjPicture *picture = pictureOf(obj());
    if (!picture)
        return;
    blockEditorSignals(true);
    m_pathEdit->setText(picture->imgPath());
    m_fillModeCmbx->setCurrentIndex(int(picture->fillMode()));
    m_queryChckBx->setChecked(picture->canQuery());
    blockEditorSignals(false);
}

void PictureSection::onClickedBrwsBtn()
{
    // The dialog opens at the desktop before any check; an empty path, as from a cancelled dialog,
    // changes nothing.
    const QString path = PromptLayer::getOpenFileName(
        nullptr, tr("Browse Picture"),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        tr("Images (*.png *.svg *.bmp *.jpg *.jpeg)"));
    ControlObjPicture *picture = pictureOf(obj());
    if (path.isEmpty() || !picture || !controlManage())
        return;
    // The command carries both images as bytes: undo and redo never read a
    // file, which may be gone by then.
    const QImage image = readImage(path);
    if (image.isNull()) {
        showMessageBox(tr("Not a readable picture!"), path, Tips, false, StandardBoxSize);
        return;
    }
    // Old bytes come from the object's stored content, new bytes from the image just read.
    controlManage()->pushUndoCommand(new PicImgPathCommand(
        picture, picture->imgPath(), path, picture->contentData().toByteArray(),
        ControlObjPicture::imageToByteArray(&image)));
    // The step does not refill the section; the Path box shows the file now.
    syncPicParamFromObj();
}

void PictureSection::onFillModeChanged()
{
    ControlObjPicture *picture = pictureOf(obj());
    // A cleared combo box (index -1) pushes nothing.
    if (!picture || !controlManage() || m_fillModeCmbx->currentIndex() < 0)
        return;
    controlManage()->pushUndoCommand(new PicFillModeCommand(
        picture, picture->fillMode(), Picture_Fill_Mode(m_fillModeCmbx->currentIndex())));
}

void PictureSection::onCanQueryChanged()
{
    ControlObjPicture *picture = pictureOf(obj());
    if (!picture || !controlManage())
        return;
    controlManage()->pushUndoCommand(
        new PicCanQueryCommand(picture, picture->canQuery(), m_queryChckBx->isChecked()));
}
