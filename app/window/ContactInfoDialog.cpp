/*
 * Builds the Contact Us box: a scaled picture on the left and, on the right, a heading, a
 * telephone row and a web site row, each with a right-aligned caption, above a right-aligned Ok
 * button. A click on the link goes to the launcher, and Ok ends the dialog.
 */
#include "ContactInfoDialog.h"

#include "Launcher.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The maker's own data, not translated.
const char *const telephoneText = "+1 555 0142 7300  +1 555 0142 7301";
const char *const webAddress = "https://www.example.com/slipwright";

// The designed size, grown to what the shown text needs in the scaled font.
QLabel *rowLabel(const QString &text, int width, Qt::Alignment alignment, const QString &color,
                 const QString &shownText = QString())
{
    QLabel *label = createLabel(text, width, 24);
    label->setAlignment(alignment | Qt::AlignVCenter);
    setLabelStyle(label, 20, color);
    // A rich-text link is measured by its shown address, not by its markup, which would otherwise
    // widen the label.
    const QString measured = shownText.isEmpty() ? text : shownText;
    growFixedWidthToText(label, measured);
    growFixedHeightToText(label, measured);
    return label;
}

// Caption and value side by side, with the gap given per row: 3 for the telephone row, 5 for the
// web site row.
QHBoxLayout *row(int spacing, QLabel *caption, QLabel *value)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->addWidget(caption);
    layout->addWidget(value);
    return layout;
}
} // namespace

ContactInfoDialog::ContactInfoDialog(QWidget *parent) : BaseInteractDlg(QSize(720, 350), parent)
{
    auto *layout = new QHBoxLayout(contentWidget());
    layout->setContentsMargins(scaledPx(15), scaledPx(15), scaledPx(15), scaledPx(15));
    // Scaled like the dialog, so that on a small screen the picture leaves
    // the text lines their room.
    QLabel *picture = createScaledLabel(QString(), 140, 200);
    picture->setPixmap(QPixmap(QStringLiteral(":/Settings/Images/contact.svg")));
    picture->setScaledContents(true);
    layout->addWidget(picture);

    auto *lines = new QVBoxLayout;
    layout->addLayout(lines);
    QLabel *heading = createLabel(tr("Contact Us"), 400, 26);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelStyle(heading, 24, QStringLiteral("#404040"));
    growFixedHeightToText(heading, heading->text());
    lines->addWidget(heading);

    const QString grey = QStringLiteral("#8C8C8C");
    QLabel *telephone = rowLabel(QString::fromLatin1(telephoneText), 300, Qt::AlignLeft, grey);
    telephone->setTextFormat(Qt::PlainText);
    lines->addLayout(row(3, rowLabel(tr("Tel:"), 110, Qt::AlignRight, grey), telephone));

    const QUrl web(QString::fromLatin1(webAddress));
    const QString shown = web.toString(QUrl::RemoveScheme).mid(2);
    QLabel *link = rowLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(web.toString(), shown), 300,
                            Qt::AlignLeft, QStringLiteral("#108EE9"), shown);
    // RichText, so the anchor is drawn as a link instead of showing its tags.
    link->setTextFormat(Qt::RichText);
    // The address opens through the launcher rather than by the label itself.
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // linkActivated hands over the anchor's href, which is turned back into a QUrl for the
    // launcher.
    connect(link, &QLabel::linkActivated, this,
            [](const QString &address) { Launcher::openUrl(QUrl(address)); });
    lines->addLayout(row(5, rowLabel(tr("Web Site:"), 110, Qt::AlignRight, grey), link));

    QPushButton *ok = createPrimaryButton(90, 30, 14, tr("Ok"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(0);
    lines->addLayout(buttons);
    lines->setAlignment(buttons, Qt::AlignRight);
    // The checked flag that clicked carries becomes the result code passed to done().
    connect(ok, &QPushButton::clicked, this, &QDialog::done);
}
