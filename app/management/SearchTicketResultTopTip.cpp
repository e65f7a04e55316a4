/*
 * Builds a centred header, with the translated "Search Result" title between two vertical
 * separator images, above a not-found picture, a caption and a Back button, all stacked in one
 * vertical layout. setNotFound shows or hides only the picture and caption together; the header
 * and Back button stay as they are. The button's clicked signal is forwarded as backClicked, and
 * backButton also hands out the same button to callers that want to connect to it directly.
 */
#include "SearchTicketResultTopTip.h"

#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each call makes a new label, because one widget cannot sit in a layout twice, and the header
// needs one on each side of the title.
QLabel *separatorLine()
{
    QLabel *line = createLabel(QString(), 100, 70);
    line->setPixmap(QPixmap(QStringLiteral(":/common/Images/vSeperateLine.svg")));
    return line;
}

// Only the font size goes through scaledFontPx. The colours and the 1px border stay fixed, turning
// a lighter blue on hover and a darker blue while pressed.
QString backButtonStyle()
{
    return QStringLiteral("QPushButton{font-size: ") + QString::number(scaledFontPx(16)) +
           QStringLiteral("px;color: #108EE9;background-color: #FFFFFF;border: 1px solid "
                          "#108EE9;border-radius: 3px;}QPushButton:hover{color: #49A9EE;border: "
                          "1px solid #49A9EE;}QPushButton:pressed{color: #0E77CA;border: 1px "
                          "solid #0E77CA;}");
}

} // namespace

SearchTicketResultTopTip::SearchTicketResultTopTip(QWidget *parent) : QWidget(parent)
{
    // The Maximum vertical policy keeps the widget from growing taller than its size hint when its
    // parent has spare height.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    header->addStretch();
    header->addWidget(separatorLine());
    QLabel *title = createLabel(tr("Search Result"), 200, 70);
    setLabelStyle(title, 34, QStringLiteral("#272727"));
    title->setAlignment(Qt::AlignCenter);
    header->addWidget(title);
    header->addWidget(separatorLine());
    header->addStretch();
    layout->addLayout(header);

    m_notFoundPicture = createLabel(QString(), 206, 265);
    m_notFoundPicture->setScaledContents(true);
    m_notFoundPicture->setPixmap(QPixmap(QStringLiteral(":/ticketFolder/Images/notFound.svg")));
    layout->addWidget(m_notFoundPicture, 0, Qt::AlignHCenter);

    m_notFoundText = createLabel(tr("Not Found!"), 200, 30);
    m_notFoundText->setAlignment(Qt::AlignHCenter);
    setLabelStyle(m_notFoundText, 19, QStringLiteral("#8C8C8C"));
    layout->addWidget(m_notFoundText, 0, Qt::AlignHCenter);
    layout->addSpacing(scaledPx(25));

    m_backButton = createPushButton(155, 40, tr("Back"));
    m_backButton->setStyleSheet(backButtonStyle());
    layout->addWidget(m_backButton, 0, Qt::AlignHCenter);
    layout->addSpacing(scaledPx(60));
    // The final stretch takes any leftover height below the button, so the content stays packed at
    // the top.
    layout->addStretch();

    connect(m_backButton, &QPushButton::clicked, this, &SearchTicketResultTopTip::backClicked);
}

void SearchTicketResultTopTip::setNotFound(bool notFound)
{
    m_notFoundPicture->setVisible(notFound);
    m_notFoundText->setVisible(notFound);
}

QPushButton *SearchTicketResultTopTip::backButton() const
{
    return m_backButton;
}
