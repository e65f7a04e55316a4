/*
 * Builds the About box's content: the logo on the left and, beside it, three text lines centred
 * vertically between two stretches.
 */
#include "AboutDialog.h"

#include "ApplicationInfo.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Makes one fixed-size line of text in the given colour and designed pixel size.
QLabel *textLine(const QString &text, int width, int px, const QString &color)
{
    QLabel *label = createLabel(text, width, 30);
    // Plain text, so the identifier shows as typed even if it holds characters that look like
    // markup.
    label->setTextFormat(Qt::PlainText);
    setLabelStyle(label, px, color);
    // The designed size, grown to what the text needs in the scaled font.
    growFixedWidthToText(label, text);
    growFixedHeightToText(label, text);
    return label;
}
} // namespace

AboutDialog::AboutDialog(QWidget *parent) : BaseInteractDlg(QSize(655, 300), parent)
{
    auto *layout = new QHBoxLayout(contentWidget());
    QLabel *logo = createLabel(QString(), 121, 121);
    logo->setPixmap(QPixmap(QStringLiteral(":/common/Images/logo.png")));
    logo->setScaledContents(true);
    layout->addWidget(logo);

    auto *lines = new QVBoxLayout;
    layout->addLayout(lines);
    lines->addStretch();
    lines->addWidget(textLine(tr("Version Info"), 300, 24, QStringLiteral("#404040")));
    lines->addWidget(textLine(QObject::tr("Slipwright"), 300, 20, QStringLiteral("#8C8C8C")));
    lines->addWidget(textLine(ApplicationInfo::identifier(), 330, 20, QStringLiteral("#8C8C8C")));
    lines->addStretch();
}
