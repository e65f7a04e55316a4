#ifndef INPUTSEARCHWIDGET_H
#define INPUTSEARCHWIDGET_H

#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

// A search field: a line edit with a blue search button drawn inside its
// right end. Only the button emits dosSearch; callers that want Return
// connect to the line edit's returnPressed themselves. Style 0 sits in the
// corner of the folder tabs, 1 on the client-information browser, 2 on the
// print-record query view.
class InputSearchWidget : public QWidget
{
    Q_OBJECT

public:
    InputSearchWidget(const int &style, const QString &placeholder, const QString &buttonText,
                      QWidget *parent = nullptr);

    QLineEdit *lineEdit() const;

signals:
    void dosSearch(bool isPrecise = false, const QString &searchContent = QString());

public slots:
    void onClickedSearch(bool isClicked = false);

private:
    QHBoxLayout *m_layout = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QHBoxLayout *m_innerLayout = nullptr;
    QPushButton *m_button = nullptr;
    QString m_placeholder;
};

#endif // INPUTSEARCHWIDGET_H
