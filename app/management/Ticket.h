#ifndef TICKET_H
#define TICKET_H

#include <QMetaType>
#include <QPixmap>
#include <QPushButton>

class QButtonGroup;
class QGraphicsDropShadowEffect;
class QGraphicsOpacityEffect;
class QLabel;
class QMenu;
class QPropertyAnimation;
class QVBoxLayout;
class SelectionMask;

// The action chosen on a ticket button, passed as int to the controller.
enum Ticket_Context_Option
{
    OpenTicket = 0,
    BatchPrintTicket = 1,
    DesignTicket = 2,
    QueryTicket = 3,
    CopyTicket = 4,
    CutTicket = 5,
    RenameTicket = 6,
    DeleteTicket = 7
};
Q_DECLARE_METATYPE(Ticket_Context_Option)

// The button of one template in a folder page or in the history panel: its
// thumbnail with the name under it. Every action on it becomes one
// ticketSignal(folder, ticket, option). The ticket name is the object name.
class Ticket : public QPushButton
{
    Q_OBJECT

public:
    Ticket(const QString &ticketName, const QString &folderName, const QPixmap &thumbnail,
           int isHistoryItem, QWidget *parent = nullptr);

    QString ticketName() const;
    void setTicketName(const QString &name);
    QString folderName() const;
    // The display does not change.
    void setFolderName(const QString &name);
    // The picture shown, already scaled; null when never given one.
    QPixmap thumbnail() const;
    // A null pixmap keeps the picture shown before.
    void setThumbnail(const QPixmap &pixmap);
    void setCutEffectEnabled(bool enabled);
    bool isHistoryItem() const;

    // The button's context menu, its entries carrying their option as data;
    // contextMenuEvent runs it.
    QMenu *createContextMenu();
    SelectionMask *selectionMask() const;
    QLabel *thumbnailLabel() const;

    // Leaves no ticket of an exclusive group checked, which the group itself
    // never allows.
    static void uncheckAll(QButtonGroup *group);

signals:
    void ticketSignal(const QString &folderName, const QString &ticketName,
                      Ticket_Context_Option option);

public slots:
    void onToggled(bool checked);
    void onClickedPrint();
    void onClickedDesign();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createAnimations();
    void lift(bool up);
    void selectAndEmit(Ticket_Context_Option option);

    QLabel *m_nameLabel = nullptr;
    QLabel *m_thumbnailLabel = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
    QGraphicsOpacityEffect *m_cutEffect = nullptr;
    QPropertyAnimation *m_liftAnimation = nullptr;
    QPropertyAnimation *m_dropAnimation = nullptr;
    QString m_folderName;
    SelectionMask *m_mask = nullptr;
    QVBoxLayout *m_maskLayout = nullptr;
    bool m_animationsCreated = false;
    bool m_isHistoryItem = false;
};

#endif // TICKET_H
