#ifndef SHORTCUTSSEARCHWIDGET_H
#define SHORTCUTSSEARCHWIDGET_H

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;

// A row of flat keyword buttons, each as wide as its text, underlined in
// blue while pressed. The row has no behaviour of its own: a page that wants
// the clicks connects to the buttons (buttonGroup) itself.
class ShortcutsSearchWidget : public QWidget
{
    Q_OBJECT

public:
    // The style is accepted and not used.
    explicit ShortcutsSearchWidget(const int &style, QWidget *parent = nullptr);
    ~ShortcutsSearchWidget() override;

    // Replaces the buttons by one per text, in order.
    void setKeywords(const QStringList &keywords);
    // 1.0 until the first button was styled, then scaledFontPx(14) / 14.
    double sizeFactor() const;
    QButtonGroup *buttonGroup() const;

private:
    void styleKeywordButton(QPushButton *button);

    QHBoxLayout *m_layout = nullptr;
    QButtonGroup *m_group = nullptr;
    double m_sizeFactor = 1.0;
};

#endif // SHORTCUTSSEARCHWIDGET_H
