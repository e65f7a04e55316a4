#ifndef SEARCHTICKETRESULTTOPTIP_H
#define SEARCHTICKETRESULTTOPTIP_H

#include <QWidget>

class QLabel;
class QPushButton;

// The "Search Result" header of a folder page's search view, with the
// not-found picture and text and a Back button.
class SearchTicketResultTopTip : public QWidget
{
    Q_OBJECT

public:
    explicit SearchTicketResultTopTip(QWidget *parent = nullptr);

    void setNotFound(bool notFound);
    QPushButton *backButton() const;

signals:
    void backClicked();

private:
    QLabel *m_notFoundPicture = nullptr;
    QLabel *m_notFoundText = nullptr;
    QPushButton *m_backButton = nullptr;
};

#endif // SEARCHTICKETRESULTTOPTIP_H
