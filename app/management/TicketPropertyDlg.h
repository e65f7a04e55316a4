/*
 * Declares a dialog that edits one TicketProperty record: setTicketProperty passes a record in,
 * and ticketProperty passes one back out. Public slots answer the dialog's buttons. Private
 * builders return the three group boxes, and the update helpers refresh the controls, the colour
 * button and the previews. Accessors expose each child widget except the button group.
 */
#ifndef TICKETPROPERTYDLG_H
#define TICKETPROPERTYDLG_H

#include "TicketProperty.h"

#include <QDialog>

// Forward declarations are enough here because the class holds these widgets only through
// pointers.
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The properties of a template that are not control objects: background
// picture or fill colour, whether the picture is printed, the button's
// icon and the page size in mm. Touches no database: the caller stores the
// accepted record.
class TicketPropertyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TicketPropertyDlg(QWidget *parent = nullptr);

    void setTicketProperty(const TicketProperty &property);
    TicketProperty ticketProperty() const;

    // Each accessor returns the matching member pointer, which is null until the dialog assigns
    // it.
    QRadioButton *pictureChoice() const;
    QRadioButton *fillChoice() const;
    QLineEdit *picturePath() const;
    QPushButton *browseButton() const;
    QCheckBox *printCheckBox() const;
    QPushButton *colorButton() const;
    QPushButton *iconButton() const;
    QPushButton *deleteButton() const;
    QDoubleSpinBox *widthBox() const;
    QDoubleSpinBox *heightBox() const;
    QLabel *preview() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

public slots:
    void onSelectedBgType();
    void onBrowseBgPixmap();
    void onBrowseIconPixmap();
    void onDeleteIcon();
    void onClickedPrintBgChkBx();
    void onPickBgColor();
    void onClickedOk();
    void onClickedCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWidgets();
    QGroupBox *buildBackgroundGroup();
    QGroupBox *buildIconGroup();
    QGroupBox *buildSizeGroup();
    void connectButtons();
    void updateControls();
    void updateEnabledStates();
    void updateColorButton();
    void updateIconPreview();
    void updateBackgroundPreview();
    QString browsePictureFile();
    void showTips(const QString &headline);

    // The record being edited is held by value, so the dialog keeps its own copy rather than a
    // reference to the caller's.
    TicketProperty m_property;
    // Every widget pointer starts null and is set only when the dialog builds its widgets.
    QButtonGroup *m_backgroundChoice = nullptr;
    QRadioButton *m_pictureChoice = nullptr;
    QLineEdit *m_picturePath = nullptr;
    QPushButton *m_browseButton = nullptr;
    QCheckBox *m_printCheckBox = nullptr;
    QRadioButton *m_fillChoice = nullptr;
    QPushButton *m_colorButton = nullptr;
    QPushButton *m_iconButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QDoubleSpinBox *m_widthBox = nullptr;
    QDoubleSpinBox *m_heightBox = nullptr;
    QLabel *m_preview = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

#endif // TICKETPROPERTYDLG_H
