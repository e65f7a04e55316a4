/*
 * Checks for a newer version each time the dialog is shown, reports the outcome, and lets the user
 * download and start the update package. While the check runs, the tips page shows "Checking ...".
 * The checker's signals either put a message on that page (red for errors) or switch to the
 * version page and fade in the title, version and notes. Download hands appDirPath and the package
 * file name to the worker and tracks progress on a bar. When the download finishes, the
 * installer's size on disk is compared with the announced size before the installer is launched.
 * m_packageSize and m_packageFileName are set only by onNewVersionFound, so a version must have
 * been found before Download, progress and the finish check give meaningful results.
 */
#include "UpdateDialog.h"

#include "ApplicationInfo.h"
#include "ApplicationSettings.h"
#include "DownloadWorker.h"
#include "Launcher.h"
#include "MessageBoxes.h"
#include "NewVersionChecker.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "UIKitButton.h"
#include "UIKitCheckBox.h"
#include "UpdateManifest.h"
#include "WidgetFactories.h"

#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <limits>

namespace {

// The radius of the panel's rounded corners (BaseInteractDlg), in pixels.
const int panelCornerRadius = 6;

// Lengths and font sizes scale with the panel, as in the other dialogs: in
// rem units the page outgrew the panel on a small screen, its version ran
// off the picture's band and its buttons over the notes.
int d(int designPx)
{
    // Every spacing, margin and fixed height in the layouts goes through this, so the whole page
    // scales by the same factor.
    return scaledPx(designPx);
}

// Returns the scaled font size as text, to be spliced into a style sheet right before "px".
QString f(int designPx)
{
    return QString::number(scaledFontPx(designPx));
}

// The same path is size-checked in onDownloadFinished and launched in onClickedInstallButton.
QString installerPath()
{
    return appDirPath + QStringLiteral("/") + QStringLiteral("installer.exe");
}

// The bar's range is an int: larger packages are counted in kibibytes.
qint64 barUnits(qint64 bytes, qint64 packageSize)
{
    // Range and value both pass the package size, so they stay in the same unit. For example, a
    // 3,000,000,000-byte package exceeds 2,147,483,647, so the range becomes 2,929,687 and
    // 1,500,000,000 bytes received shows as 1,464,843. A smaller package keeps plain bytes.
    return packageSize > std::numeric_limits<int>::max() ? bytes / 1024 : bytes;
}

} // namespace

// The checker and downloader are children of the dialog, so they are deleted with it.
UpdateDialog::UpdateDialog(QWidget *parent) : BaseInteractDlg(QSize(688, 520), parent)
{
    m_checker = new NewVersionChecker(this);
    m_downloader = new DownloadWorker(this);

    m_contentLayout = new QVBoxLayout(contentWidget());
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    // The name matches the selector in the sheet below, so the background picture is drawn on this
    // widget only and not inherited by its children.
    contentWidget()->setObjectName(QStringLiteral("optionsWidget"));
    // The picture stops short of the panel's bottom edge and rounded corners,
    // so that the panel draws them as it draws its other edges.
    contentWidget()->setStyleSheet(
        QStringLiteral("QWidget#optionsWidget{border-image: url(:/Settings/Images/updateBg.png);"
                       "margin-bottom: %1px;}")
            .arg(panelCornerRadius));

    buildHeader();
    // The pages take the panel's height below the header: the notes box
    // gives way, so that the buttons keep below it, above the panel's edge.
    m_pages = new QStackedWidget;
    m_contentLayout->addWidget(m_pages, 1);
    // The pages must exist before setUpFadeIn, which puts its effects on the version page and on
    // the header's labels.
    buildTipsPage();
    buildVersionPage();
    setUpFadeIn();

    // Errors from both the check and the download end in the same slot, which returns to the tips
    // page.
    connect(m_checker, &NewVersionChecker::error, this, &UpdateDialog::onErrorOccured);
    connect(m_checker, &NewVersionChecker::newVersionFound, this, &UpdateDialog::onNewVersionFound);
    connect(m_checker, &NewVersionChecker::newVersionNotFound, this,
            &UpdateDialog::onNoNewVersionFound);
    connect(m_downloader, &DownloadWorker::error, this, &UpdateDialog::onErrorOccured);
    connect(m_downloader, &DownloadWorker::downloadFinished, this,
            &UpdateDialog::onDownloadFinished);
    // Closing the dialog, including through Cancel, goes through rejection, so any close reaches
    // onRejected.
    connect(this, &QDialog::rejected, this, &UpdateDialog::onRejected);
}

void UpdateDialog::buildHeader()
{
    // Shared by the title and version labels so that both use the same white and size.
    const QString whiteTitle =
        QStringLiteral("QLabel{color: white;font-size: ") + f(38) + QStringLiteral("px;}");
    m_contentLayout->addSpacing(d(37));
    auto *titleRow = new QHBoxLayout;
    titleRow->addSpacing(d(30));
    m_titleLabel = new QLabel(QStringLiteral("New Version Found"));
    setFontHinting(m_titleLabel);
    m_titleLabel->setStyleSheet(whiteTitle);
    titleRow->addWidget(m_titleLabel);
    m_contentLayout->addLayout(titleRow);
    m_contentLayout->addSpacing(d(16));

    auto *versionRow = new QHBoxLayout;
    versionRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    versionRow->addSpacing(d(30));
    m_versionLabel = new QLabel;
    setFontHinting(m_versionLabel);
    m_versionLabel->setStyleSheet(whiteTitle);
    versionRow->addWidget(m_versionLabel);
    m_contentLayout->addLayout(versionRow);
    m_contentLayout->addSpacing(d(98));
}

void UpdateDialog::buildTipsPage()
{
    m_tipsPage = new QWidget;
    auto *layout = new QVBoxLayout(m_tipsPage);
    // The tips take the page's width within its margins and wrap there.
    layout->setContentsMargins(d(30), 0, d(30), 0);
    m_tipsLabel = new QLabel;
    m_tipsLabel->setWordWrap(true);
    setFontHinting(m_tipsLabel);
    // Keeps room for a two-line message, such as the one about the update address, even while the
    // page is squeezed.
    m_tipsLabel->setMinimumHeight(d(100));
    m_tipsLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_tipsLabel);
    m_pages->addWidget(m_tipsPage);
}

void UpdateDialog::buildVersionPage()
{
    m_versionPage = new QWidget;
    auto *layout = new QVBoxLayout(m_versionPage);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *headingRow = new QHBoxLayout;
    headingRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headingRow->addSpacing(d(30));
    m_notesHeading = new QLabel(tr("Version Info:"));
    setFontHinting(m_notesHeading);
    m_notesHeading->setStyleSheet(QStringLiteral("QLabel{color: #595959;font-size: ") + f(18) +
                                  QStringLiteral("px;}"));
    headingRow->addWidget(m_notesHeading);
    layout->addLayout(headingRow);
    layout->addSpacing(d(11));

    auto *notesRow = new QHBoxLayout;
    notesRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notesRow->addSpacing(d(30));
    m_releaseNotes = new QPlainTextEdit;
    m_releaseNotes->setReadOnly(true);
    setFontHinting(m_releaseNotes);
    // The notes box is the row that stretches and shrinks, and it shrinks no further than this.
    m_releaseNotes->setMinimumHeight(d(60));
    m_releaseNotes->setStyleSheet(
        QStringLiteral("QPlainTextEdit {border: none;color: #909090;background: #f0f5f8;}"));
    m_releaseNotes->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{ border: none;background: #00000000;margin: 0px;padding: "
        "0px;width: 0.83em;}QScrollBar::handle:vertical{min-height: 20px;background: "
        "#ffffff;border: 1px solid #d3d3d3;}QScrollBar::handle:vertical:hover{background: "
        "#f7f7f7;}QScrollBar::handle:vertical:pressed{background: "
        "#e8e8e8;}QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical, "
        "QScrollBar::add-page:vertical, QScrollBar::add-line:vertical, "
        "QScrollBar::sub-line:vertical,QScrollBar::sub-page:vertical {width: 0px;height: 0px;}"));
    notesRow->addWidget(m_releaseNotes);
    notesRow->addSpacing(d(30));
    layout->addLayout(notesRow, 1);
    layout->addSpacing(d(20));

    buildButtonRows(layout);
    layout->addSpacing(d(16));
    m_pages->addWidget(m_versionPage);
}

void UpdateDialog::buildButtonRows(QVBoxLayout *layout)
{
    auto *progressRow = new QHBoxLayout;
    progressRow->setSpacing(0);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->addSpacing(d(30));
    m_progressBar = new QProgressBar;
    // The bar and the Install button share this row and both start hidden. Download shows the bar,
    // and a finished, size-checked download swaps it for the button.
    m_progressBar->hide();
    m_progressBar->setFixedHeight(d(16));
    setFontHinting(m_progressBar);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar {border: none;color: white;text-align: center;border-radius: "
        "5px;background-color: #108ee9;}QProgressBar::chunk {background-color: #d9edfc;width: "
        "10px;}"));
    progressRow->addWidget(m_progressBar, 0, Qt::AlignVCenter);
    m_installButton = new UIKitButton(tr("Install"), UIKitButton::Filled);
    m_installButton->hide();
    progressRow->addWidget(m_installButton, 0, Qt::AlignCenter);
    progressRow->addSpacing(d(30));
    layout->addLayout(progressRow);

    auto *controlRow = new QHBoxLayout;
    controlRow->setSpacing(0);
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    controlRow->addSpacing(d(30));
    m_dontRemindBox = new UIKitCheckBox(tr("Do not remind at next time."));
    controlRow->addWidget(m_dontRemindBox);
    // The expanding spacer pushes Cancel and Download to the right of the check box.
    controlRow->addItem(
        new QSpacerItem(10, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    m_cancelButton = new UIKitButton(tr("Cancel"), UIKitButton::Outlined);
    setFontHinting(m_cancelButton);
    controlRow->addWidget(m_cancelButton);
    controlRow->addSpacing(d(20));
    m_downloadButton = new UIKitButton(tr("Download"), UIKitButton::Filled);
    setFontHinting(m_downloadButton);
    controlRow->addWidget(m_downloadButton);
    controlRow->addSpacing(d(16));
    layout->addLayout(controlRow);

    // A caption longer than the designed width (a translation) widens its
    // button: the frame and padding of the button's sheet and a pixel on
    // either side of the caption.
    for (UIKitButton *button : {m_installButton, m_cancelButton, m_downloadButton}) {
        button->setFontRemSz(1.17);
        button->setRemSize(7.5, 2.5);
        growFixedWidthToText(button, button->text(), 8);
    }
    // Cancel closes the dialog, which also aborts a running download through onRejected.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_downloadButton, &QPushButton::clicked, this, &UpdateDialog::onClickedDownload);
    // Only a user's click stores the choice, because clicked is not emitted when the state is set
    // from code.
    connect(m_dontRemindBox, &QCheckBox::clicked, this, &UpdateDialog::onClickedDontRemindCheckbx);
    connect(m_installButton, &QPushButton::clicked, this, &UpdateDialog::onClickedInstallButton);
}

// The effect starts fully transparent, so the widget stays invisible until its animation runs. The
// widget takes ownership of the effect. The effect is also written to *member, and the lambda
// clears it at full opacity.
QGraphicsOpacityEffect *UpdateDialog::fadeEffect(QWidget *widget, QGraphicsOpacityEffect **member)
{
    auto *effect = new QGraphicsOpacityEffect;
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    *member = effect;
    // Once fully shown the widget draws without the effect again.
    // Removing deletes the effect, so it waits until the effect's own signal
    // has returned.
    connect(effect, &QGraphicsOpacityEffect::opacityChanged, this, [widget, member](qreal opacity) {
        // Clearing *member first means the removal is queued only once, even if opacity 1 is
        // reported again.
        if (opacity == 1.0 && *member) {
            *member = nullptr;
            // Queued on the widget, so the removal runs from the event loop after the emitting
            // call has returned.
            QMetaObject::invokeMethod(
                widget, [widget] { widget->setGraphicsEffect(nullptr); }, Qt::QueuedConnection);
        }
    });
    return effect;
}

void UpdateDialog::setUpFadeIn()
{
    auto makeAnimation = [](QGraphicsOpacityEffect *target, QObject *parent, int ms) {
        auto *animation = new QPropertyAnimation(target, QByteArrayLiteral("opacity"), parent);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setDuration(ms);
        return animation;
    };
    // The page fades in over 1000 ms and the title and version over 500 ms. The page's animation
    // is owned by the page, and the other two by the dialog.
    m_pageAnimation = makeAnimation(fadeEffect(m_versionPage, &m_pageEffect), m_versionPage, 1000);
    m_titleAnimation = makeAnimation(fadeEffect(m_titleLabel, &m_titleEffect), this, 500);
    m_versionAnimation = makeAnimation(fadeEffect(m_versionLabel, &m_versionEffect), this, 500);
}

void UpdateDialog::showEvent(QShowEvent *event)
{
    // Every show starts a fresh check and resets to the tips page, replacing whatever a previous
    // check displayed.
    m_checker->checkNewVersion(ApplicationInfo::identifier());
    m_pages->setCurrentWidget(m_tipsPage);
    showCheckTips();
    // Placed like the program's other dialogs.
    BaseInteractDlg::showEvent(event);
}

void UpdateDialog::setTips(const QString &text, bool isError)
{
    m_tipsLabel->setText(text);
    // Red for errors and grey otherwise. Each call rebuilds the whole sheet, so it also resets the
    // font size.
    m_tipsLabel->setStyleSheet(QStringLiteral("QLabel{color: ") +
                               (isError ? QStringLiteral("#f22b3d") : QStringLiteral("#595959")) +
                               QStringLiteral(";font-size: ") + f(18) + QStringLiteral("px;}"));
}

void UpdateDialog::showCheckTips()
{
    setTips(tr("Checking ..."), false);
}

void UpdateDialog::onNoNewVersionFound()
{
    // Without an address nobody was asked: that says nothing of the version.
    if (UpdateManifest::configuredUrl().isEmpty()) {
        setTips(tr("No update address is set, so no newer version was looked for.\nIt is set in "
                   "\"Settings.ini\", group \"AppUpdate\", key \"manifestUrl\"."),
                false);
        return;
    }
    setTips(tr("It's the latest version."), false);
}

void UpdateDialog::onErrorOccured(QString errMsg)
{
    // Only this fixed text is replaced by its translation. Any other message is shown as given.
    if (errMsg == QLatin1String("Operation canceled"))
        errMsg = tr("Operation canceled");
    m_pages->setCurrentWidget(m_tipsPage);
    setTips(errMsg, true);
}

void UpdateDialog::onNewVersionFound(const qint64 &fileSz, const QString &fileName,
                                     const QString &changeInfo)
{
    m_packageSize = fileSz;
    m_packageFileName = fileName;
    m_pages->setCurrentWidget(m_versionPage);
    // An animation keeps track of its target, and the target's effect is deleted once the widget
    // is fully shown. So this skips animations already played, and the fade runs only on the first
    // version found.
    for (QPropertyAnimation *animation : {m_titleAnimation, m_versionAnimation, m_pageAnimation}) {
        if (animation->targetObject())
            animation->start();
    }
    // Shows what follows the last '-' of the file name. For example, "App-Setup-2.4.1.exe" shows
    // "2.4.1.exe", and a name without '-' is shown whole.
    m_versionLabel->setText(fileName.split(QLatin1Char('-')).last());
    m_releaseNotes->setPlainText(changeInfo);
}

void UpdateDialog::onClickedDownload()
{
    m_dontRemindBox->hide();
    m_cancelButton->hide();
    m_downloadButton->hide();
    m_progressBar->show();
    m_progressBar->setRange(0, int(barUnits(m_packageSize, m_packageSize)));
    // UniqueConnection keeps a repeated Download from connecting the progress slot twice.
    connect(m_downloader, &DownloadWorker::downloadProgress, this,
            &UpdateDialog::showDownloadProgress, Qt::UniqueConnection);
    m_downloader->startDownload(appDirPath, m_packageFileName);
}

void UpdateDialog::showDownloadProgress(qint64 bytesReceived)
{
    m_progressBar->setValue(int(barUnits(bytesReceived, m_packageSize)));
}

void UpdateDialog::onDownloadFinished()
{
    // A missing file counts as size 0, so it also fails this check. On failure the bar stays
    // visible and the Install button stays hidden.
    if (QFileInfo(installerPath()).size() != m_packageSize) {
        showMessageBox(tr("Update Package is broken."), tr("Please check network connection."),
                       Warning, false, StandardBoxSize);
        return;
    }
    m_progressBar->hide();
    m_installButton->show();
    // The installer starts right away. The button remains so the user can start it again.
    onClickedInstallButton();
}

void UpdateDialog::onClickedInstallButton()
{
    // Starts the installer with no arguments and the application folder as its working directory,
    // independent of this process.
    Launcher::startDetached(installerPath(), QStringList(), appDirPath);
}

void UpdateDialog::onClickedDontRemindCheckbx()
{
    const bool dontRemind = m_dontRemindBox->isChecked();
    {
        // The choice is stored in the settings and also copied to the process-wide
        // dontShowUpdateInfo, so both the saved value and the running program follow the box.
        ApplicationSettings settings;
        settings.setDontShowUpdateInfo(dontRemind);
    }
    dontShowUpdateInfo = dontRemind;
}

void UpdateDialog::onRejected()
{
    m_downloader->abortDownload();
}
