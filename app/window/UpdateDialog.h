#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include "BaseInteractDlg.h"

class DownloadWorker;
class NewVersionChecker;
class QGraphicsOpacityEffect;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPropertyAnimation;
class QStackedWidget;
class QVBoxLayout;
class UIKitButton;
class UIKitCheckBox;

// Tells whether a newer version exists (a check on every show), shows its
// version and notes, and on the user's Download downloads the package into
// the application folder and starts it. Only a package whose size and
// checksum matched the announcement ever becomes "installer.exe"; closing
// the dialog aborts a running download.
class UpdateDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget *parent = nullptr);

public slots:
    void onErrorOccured(QString errMsg);
    void showCheckTips();
    void onNewVersionFound(const qint64 &fileSz, const QString &fileName,
                           const QString &changeInfo);
    void onNoNewVersionFound();
    void onClickedDontRemindCheckbx();
    void onClickedDownload();
    void onDownloadFinished();
    void onRejected();
    void onClickedInstallButton();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildHeader();
    void buildTipsPage();
    void buildVersionPage();
    void buildButtonRows(QVBoxLayout *layout);
    void setUpFadeIn();
    QGraphicsOpacityEffect *fadeEffect(QWidget *widget, QGraphicsOpacityEffect **member);
    void setTips(const QString &text, bool isError);
    void showDownloadProgress(qint64 bytesReceived);

    NewVersionChecker *m_checker = nullptr;
    DownloadWorker *m_downloader = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QGraphicsOpacityEffect *m_titleEffect = nullptr;
    QGraphicsOpacityEffect *m_versionEffect = nullptr;
    QPropertyAnimation *m_titleAnimation = nullptr;
    QPropertyAnimation *m_versionAnimation = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_tipsPage = nullptr;
    QLabel *m_tipsLabel = nullptr;
    QWidget *m_versionPage = nullptr;
    QGraphicsOpacityEffect *m_pageEffect = nullptr;
    QPropertyAnimation *m_pageAnimation = nullptr;
    QLabel *m_notesHeading = nullptr;
    QPlainTextEdit *m_releaseNotes = nullptr;
    QProgressBar *m_progressBar = nullptr;
    UIKitButton *m_installButton = nullptr;
    UIKitCheckBox *m_dontRemindBox = nullptr;
    UIKitButton *m_cancelButton = nullptr;
    UIKitButton *m_downloadButton = nullptr;
    QString m_packageFileName;
    qint64 m_packageSize = 0;
};

#endif // UPDATEDIALOG_H
