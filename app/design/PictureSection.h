#ifndef PICTURESECTION_H
#define PICTURESECTION_H

#include "SectionPrototype.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The section of a picture: the image file it was taken from, how the image
// fills the object and its query flag. A chosen file is read at once and kept
// as PNG bytes; the file is not needed afterwards.
class PictureSection : public SectionPrototype
{
    Q_OBJECT

public:
    explicit PictureSection(const QString &title, QWidget *parent = nullptr);

    void setObj(ControlObjPrototype *obj) override;
    void blockEditorSignals(bool block) override;

    QLineEdit *pathEdit() const { return m_pathEdit; }
    QPushButton *browseBtn() const { return m_browseBtn; }
    QComboBox *fillModeCmbx() const { return m_fillModeCmbx; }
    QCheckBox *queryChckBx() const { return m_queryChckBx; }

public slots:
    void syncPicParamFromObj();
    void onClickedBrwsBtn();
    void onFillModeChanged();
    void onCanQueryChanged();

private:
    QLineEdit *m_pathEdit = nullptr;
    QPushButton *m_browseBtn = nullptr;
    QComboBox *m_fillModeCmbx = nullptr;
    QCheckBox *m_queryChckBx = nullptr;
};

#endif // PICTURESECTION_H
