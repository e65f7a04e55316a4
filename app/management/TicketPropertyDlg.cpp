/*
 * Edits a copy of a TicketProperty held in m_property: setTicketProperty loads it into the
 * controls, each control's slot writes its part back, and ticketProperty returns the result. The
 * Picture and Fill Color choice decides which controls are enabled, and choosing or browsing a
 * background copies that picture into the icon. Ok checks the size, then drops whichever picture
 * the chosen mode does not keep before accepting. Cancel keeps the edits made so far in m_property
 * but leaves isAccepted as it was.
 */
#include "TicketPropertyDlg.h"

#include "MessageBoxes.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Scaled smoothly to the edge along the longer side (the width when wider
// than high).
QPixmap scaledToEdge(const QPixmap &picture, int edge)
{
    // A 400x200 picture becomes 300x150; a square or taller picture is scaled by its height,
    // keeping its aspect ratio either way.
    if (picture.width() > picture.height())
        return picture.scaledToWidth(edge, Qt::SmoothTransformation);
    return picture.scaledToHeight(edge, Qt::SmoothTransformation);
}

QDoubleSpinBox *sizeBox()
{
    auto *box = new QDoubleSpinBox;
    box->setSuffix(QStringLiteral("mm"));
    // The spin box maximum of 99.99 would be too small for ticket sizes; the minimum stays 0.
    box->setMaximum(1000);
    return box;
}

} // namespace

TicketPropertyDlg::TicketPropertyDlg(QWidget *parent) : QDialog(parent)
{
    // Widgets must exist before updateControls writes to them.
    buildWidgets();
    updateControls();
    connectButtons();
    // As large as the rows need before it is first shown: it is placed by
    // the size it has then.
    resize(QSize(530, 400).expandedTo(sizeHint()));
}

// Almost as high as a 768-pixel screen: its title bar is kept on it.
void TicketPropertyDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepTitleBarOnScreen(this);
}

void TicketPropertyDlg::buildWidgets()
{
    auto *layout = new QVBoxLayout(this);
    auto *topRow = new QHBoxLayout;
    topRow->addWidget(buildBackgroundGroup());
    topRow->addWidget(buildIconGroup());
    layout->addLayout(topRow);
    layout->addWidget(buildSizeGroup());

    auto *previewGroup = new QGroupBox(tr("Preview"));
    auto *previewLayout = new QVBoxLayout(previewGroup);
    // 300 by 300, the edge that updateBackgroundPreview scales the picture to.
    m_preview = createLabel(QString(), 300, 300);
    m_preview->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(m_preview, 0, Qt::AlignCenter);
    layout->addWidget(previewGroup);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignRight);
    m_okButton = createPushButton(80, 24, tr("Ok"));
    m_okButton->setDefault(true);
    m_cancelButton = createPushButton(80, 24, tr("Cancel"));
    fitButtonToCaption(m_okButton);
    fitButtonToCaption(m_cancelButton);
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(m_cancelButton);
    layout->addLayout(buttonRow);

    setWindowFlags(Qt::WindowCloseButtonHint);
    setFontHinting(this);
    // Tab moves from Ok to Cancel.
    setTabOrder(m_okButton, m_cancelButton);
}

QGroupBox *TicketPropertyDlg::buildBackgroundGroup()
{
    auto *group = new QGroupBox(tr("Background"));
    auto *layout = new QVBoxLayout(group);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->setAlignment(Qt::AlignLeft);
    m_pictureChoice = new QRadioButton(tr("Picture"));
    m_picturePath = createLineEdit(200, 24, 12, QString(), nullptr);
    m_browseButton = createPushButton(30, 24, QStringLiteral("..."));
    m_browseButton->setToolTip(tr("Browse Background Picture."));
    m_printCheckBox = new QCheckBox(tr("Print"));
    pictureRow->addWidget(m_pictureChoice);
    pictureRow->addWidget(m_picturePath);
    pictureRow->addWidget(m_browseButton);
    pictureRow->addWidget(m_printCheckBox);
    layout->addLayout(pictureRow);

    auto *fillRow = new QHBoxLayout;
    fillRow->setAlignment(Qt::AlignLeft);
    m_fillChoice = new QRadioButton(tr("Fill Color"));
    m_colorButton = createPushButton(80, 24, QString());
    // The button shows the colour's code, seven characters whatever colour.
    m_colorButton->setText(QStringLiteral("#DDDDDD"));
    fitButtonToCaption(m_colorButton);
    fillRow->addWidget(m_fillChoice);
    fillRow->addWidget(m_colorButton);
    layout->addLayout(fillRow);

    // One exclusive group, so checking one background choice unchecks the other.
    m_backgroundChoice = new QButtonGroup(this);
    m_backgroundChoice->setExclusive(true);
    m_backgroundChoice->addButton(m_pictureChoice);
    m_backgroundChoice->addButton(m_fillChoice);
    return group;
}

QGroupBox *TicketPropertyDlg::buildIconGroup()
{
    auto *group = new QGroupBox(tr("Icon"));
    auto *layout = new QVBoxLayout(group);
    // The icon is 150 pixels, the edge updateIconPreview scales to, inside a 160-pixel button.
    m_iconButton = createPushButton(160, 160, QString());
    m_iconButton->setIconSize(QSize(150, 150));
    m_iconButton->setToolTip(tr("Click to Browse Icon."));
    m_iconButton->setStyleSheet(QStringLiteral("QPushButton{Background-color: white;}"));
    m_deleteButton = createPushButton(80, 24, tr("Delete"));
    fitButtonToCaption(m_deleteButton);
    layout->addWidget(m_iconButton, 0, Qt::AlignHCenter);
    layout->addWidget(m_deleteButton, 0, Qt::AlignHCenter);
    return group;
}

QGroupBox *TicketPropertyDlg::buildSizeGroup()
{
    auto *group = new QGroupBox(tr("Size"));
    auto *layout = new QHBoxLayout(group);
    m_widthBox = sizeBox();
    m_heightBox = sizeBox();
    layout->addWidget(new QLabel(tr("Width:")));
    layout->addWidget(m_widthBox);
    layout->addSpacerItem(new QSpacerItem(20, 0));
    layout->addWidget(new QLabel(tr("Height:")));
    layout->addWidget(m_heightBox);
    return group;
}

void TicketPropertyDlg::connectButtons()
{
    connect(m_pictureChoice, &QRadioButton::clicked, this, &TicketPropertyDlg::onSelectedBgType);
    connect(m_fillChoice, &QRadioButton::clicked, this, &TicketPropertyDlg::onSelectedBgType);
    connect(m_browseButton, &QPushButton::clicked, this, &TicketPropertyDlg::onBrowseBgPixmap);
    connect(m_printCheckBox, &QCheckBox::clicked, this, &TicketPropertyDlg::onClickedPrintBgChkBx);
    connect(m_colorButton, &QPushButton::clicked, this, &TicketPropertyDlg::onPickBgColor);
    connect(m_iconButton, &QPushButton::clicked, this, &TicketPropertyDlg::onBrowseIconPixmap);
    connect(m_deleteButton, &QPushButton::clicked, this, &TicketPropertyDlg::onDeleteIcon);
    connect(m_okButton, &QPushButton::clicked, this, &TicketPropertyDlg::onClickedOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &TicketPropertyDlg::onClickedCancel);
}

void TicketPropertyDlg::setTicketProperty(const TicketProperty &property)
{
    // The whole state is replaced, then the controls and both previews are redrawn from it.
    m_property = property;
    updateControls();
    updateIconPreview();
    updateBackgroundPreview();
}

TicketProperty TicketPropertyDlg::ticketProperty() const
{
    return m_property;
}

void TicketPropertyDlg::updateControls()
{
    // For a ticket named "Bus" the title reads "Bus Property".
    setWindowTitle(tr("%1 Property").arg(m_property.ticketName));
    m_pictureChoice->setChecked(!m_property.isBlankBackground);
    m_fillChoice->setChecked(m_property.isBlankBackground);
    m_printCheckBox->setChecked(m_property.isPrintBackground);
    updateColorButton();
    // setValue clamps to the box's 0 to 1000 range: a stored width of 1200 shows as 1000, and Ok
    // then stores 1000.
    m_widthBox->setValue(m_property.ticketWidth);
    m_heightBox->setValue(m_property.ticketHeight);
    updateEnabledStates();
}

void TicketPropertyDlg::updateEnabledStates()
{
    // Picture mode enables the path, browse and print controls; fill mode enables the colour, icon
    // and delete buttons.
    const bool picture = !m_property.isBlankBackground;
    m_picturePath->setEnabled(picture);
    m_browseButton->setEnabled(picture);
    m_printCheckBox->setEnabled(picture);
    m_colorButton->setEnabled(!picture);
    m_deleteButton->setEnabled(!picture);
    m_iconButton->setEnabled(!picture);
}

void TicketPropertyDlg::updateColorButton()
{
    // fromRgb ignores the alpha byte, so the default 0xFFFFFF shows as white.
    setColorButtonStyle(m_colorButton, QColor::fromRgb(m_property.backgroundColor));
}

void TicketPropertyDlg::onSelectedBgType()
{
    // Read from the radio buttons after the click, since setChecked alone sends no clicked signal.
    m_property.isBlankBackground = m_fillChoice->isChecked();
    updateEnabledStates();
    if (m_property.isBlankBackground) {
        // Fill mode drops the icon; picture mode makes the icon a separate copy of the background
        // picture.
        onDeleteIcon();
    } else {
        m_property.iconPicture = m_property.backgroundPicture.copy();
        updateIconPreview();
    }
    updateBackgroundPreview();
}

QString TicketPropertyDlg::browsePictureFile()
{
    return PromptLayer::getOpenFileName(nullptr, tr("Browse Picture"), desktopLocation(),
                                        tr("Image(*.jpg *.jpeg *.png *.svg *.gif *.bmp)"));
}

void TicketPropertyDlg::onBrowseBgPixmap()
{
    const QString path = browsePictureFile();
    // The field is set before the check, so a cancelled browse empties it while the previous
    // picture stays.
    m_picturePath->setText(path);
    if (path.isEmpty())
        return;
    // A file that cannot be loaded gives a null pixmap: the preview is cleared and Ok later
    // refuses the empty background.
    m_property.backgroundPicture = QPixmap(path);
    updateBackgroundPreview();
    m_property.iconPicture = m_property.backgroundPicture.copy();
    updateIconPreview();
}

void TicketPropertyDlg::onBrowseIconPixmap()
{
    const QString path = browsePictureFile();
    // A cancelled browse keeps the current icon.
    if (path.isEmpty())
        return;
    m_property.iconPicture = QPixmap(path);
    updateIconPreview();
}

void TicketPropertyDlg::onDeleteIcon()
{
    // Both the button's icon and the stored picture are cleared.
    m_iconButton->setIcon(QIcon());
    m_property.iconPicture = QPixmap();
}

void TicketPropertyDlg::onClickedPrintBgChkBx()
{
    // The stored flag follows the check box only when it is clicked.
    m_property.isPrintBackground = m_printCheckBox->isChecked();
}

void TicketPropertyDlg::onPickBgColor()
{
    const QColor color = PromptLayer::getColor(QColor(), nullptr, QString());
    // An invalid colour leaves the stored colour unchanged.
    if (!color.isValid())
        return;
    // rgb always carries an opaque alpha: pure red is stored as 0xFFFF0000.
    m_property.backgroundColor = color.rgb();
    updateColorButton();
}

void TicketPropertyDlg::updateBackgroundPreview()
{
    // Fill mode, or picture mode with no picture loaded, shows an empty preview.
    if (m_property.isBlankBackground || m_property.backgroundPicture.isNull()) {
        m_preview->clear();
        return;
    }
    m_preview->setPixmap(scaledToEdge(m_property.backgroundPicture, 300));
}

// The disabled mode gets the picture too, so the icon keeps its colours
// while the button is disabled in picture mode.
void TicketPropertyDlg::updateIconPreview()
{
    // A null icon picture leaves the button's current icon; only onDeleteIcon clears it.
    if (m_property.iconPicture.isNull())
        return;
    const QPixmap icon = scaledToEdge(m_property.iconPicture, 150);
    QIcon buttonIcon;
    buttonIcon.addPixmap(icon, QIcon::Normal, QIcon::Off);
    buttonIcon.addPixmap(icon, QIcon::Disabled, QIcon::Off);
    m_iconButton->setIcon(buttonIcon);
}

void TicketPropertyDlg::showTips(const QString &headline)
{
    showMessageBox(headline, QString(), Tips, false, StandardBoxSize);
}

void TicketPropertyDlg::onClickedOk()
{
    // The sizes are read only here, not when the boxes change.
    m_property.ticketWidth = m_widthBox->value();
    m_property.ticketHeight = m_heightBox->value();
    // Both must be above zero; with the box minimum of 0, zero is the value refused.
    if (!(m_property.ticketWidth > 0 && m_property.ticketHeight > 0)) {
        showTips(tr("Invalid size value."));
        return;
    }
    // Fill mode keeps the colour and icon, drops the background picture and accepts.
    if (m_property.isBlankBackground) {
        m_property.backgroundPicture = QPixmap();
        m_property.isAccepted = true;
        accept();
        return;
    }
    // Picture mode keeps only the background picture, which must be loaded before the dialog
    // accepts.
    m_property.iconPicture = QPixmap();
    if (m_property.backgroundPicture.isNull()) {
        showTips(tr("Background image should not be empty."));
        return;
    }
    m_property.isAccepted = true;
    accept();
}

void TicketPropertyDlg::onClickedCancel()
{
    // m_property keeps every edit made before Cancel; only isAccepted stays unset.
    reject();
}

// Each accessor hands out one of the dialog's own widgets, which stay owned by the dialog.
QRadioButton *TicketPropertyDlg::pictureChoice() const
{
    return m_pictureChoice;
}
QRadioButton *TicketPropertyDlg::fillChoice() const
{
    return m_fillChoice;
}
QLineEdit *TicketPropertyDlg::picturePath() const
{
    return m_picturePath;
}
QPushButton *TicketPropertyDlg::browseButton() const
{
    return m_browseButton;
}
QCheckBox *TicketPropertyDlg::printCheckBox() const
{
    return m_printCheckBox;
}
QPushButton *TicketPropertyDlg::colorButton() const
{
    return m_colorButton;
}
QPushButton *TicketPropertyDlg::iconButton() const
{
    return m_iconButton;
}
QPushButton *TicketPropertyDlg::deleteButton() const
{
    return m_deleteButton;
}
QDoubleSpinBox *TicketPropertyDlg::widthBox() const
{
    return m_widthBox;
}
QDoubleSpinBox *TicketPropertyDlg::heightBox() const
{
    return m_heightBox;
}
QLabel *TicketPropertyDlg::preview() const
{
    return m_preview;
}
QPushButton *TicketPropertyDlg::okButton() const
{
    return m_okButton;
}
QPushButton *TicketPropertyDlg::cancelButton() const
{
    return m_cancelButton;
}
