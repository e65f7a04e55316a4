/*
 * Keeps one colour, paints the button with it as the background, and writes the colour's name in
 * the RGB-inverse colour. A click offers PromptLayer::getColor. Every change passes through
 * setColor, which restyles the button and emits colorChanged.
 */
#include "ColorButton.h"

#include "PromptLayer.h"

ColorButton::ColorButton(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColorButton::onClicked);
}

void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    updateColorStyle();
    emit colorChanged();
}

void ColorButton::setRgb(uint rgb)
{
    setColor(QColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

void ColorButton::updateColorStyle()
{
    // Each channel is mirrored against 255, so (30,144,255) gives (225,111,0) for the text colour.
    const QColor inverse(255 - m_color.red(), 255 - m_color.green(), 255 - m_color.blue(), 255);
    setText(m_color.name());
    setStyleSheet(QStringLiteral("ColorButton{") + QString(37, QLatin1Char(' ')) +
                  QStringLiteral("background-color: %1;").arg(m_color.name()) +
                  QString(37, QLatin1Char(' ')) + QStringLiteral("color: %1;").arg(inverse.name()) +
                  QString(35, QLatin1Char(' ')) + QStringLiteral("}"));
}

void ColorButton::onClicked()
{
    // The dialog starts at white: the button's colour is not preset.
    const QColor chosen = PromptLayer::getColor(Qt::white, nullptr, QString());
    if (chosen.isValid())
        setColor(chosen);
}
